<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 the KAPU developers</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  Version 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>About KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Left button drag</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Draw with pen/brush</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Right button drag</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Stretchy straight line</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <source>１～０</source>
        <translation>1–0</translation>
    </message>
    <message>
        <source>Q～P</source>
        <translation>Q–P</translation>
    </message>
    <message>
        <source>A～；</source>
        <translation>A–;</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Z–/</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>Circles, top row</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Squares, 2nd row</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Circles, 3rd row</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Squares, bottom row</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Line colour</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Blue</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Red</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Purple</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Green</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Light blue</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Yellow</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  White</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Black</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Line and mode</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Thinner</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Thicker</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Pen/brush</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Flip-book</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Space, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Clear the picture</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1–F4  Save</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5–F8  Load</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>How to Play</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+BS</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Pictures also go to Pictures/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Leaving the child lock (for grown-ups)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Keyboard: hold Ctrl and Shift and type q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Touch: hold the top-left and bottom-right corners for 3 s, then tap Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>How to &amp;Play...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Help...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;About KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Open Pictures Folder</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Play no sounds: no sound device is opened. Drawing and stamping are as usual.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>For hands that cannot hold a button while moving: a left click puts the pen down and the next left click lifts it; the right button likewise anchors and fixes the straight line.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>The folder the pictures are kept in as PNG files (usually KAPU in the Pictures folder). none: keep no PNG files.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>KAPU（ノルカポ）は、小さな子どものためのおえかきおもちゃです。マウスで絵をかき、キーボードをピアノのように弾き、
絵を４枚までとっておけます（起動したフォルダーの KAPU1.BMP ～ KAPU4.BMP）。
とっておいた絵と、終わったときの絵は、PNG でも「ピクチャ」フォルダーの KAPU に残ります。

こどもロック（--lock）: ウィンドウが画面いっぱいに広がり、キーボードとマウスをひとりじめするので、
デスクトップのショートカットはきかず、子どもが何を押しても、どこをクリックしても、プログラムは終わりません。
終わるには、Ctrl と Shift を押したまま q, u, i, t と順に押します。
タッチスクリーンだけのときは、画面の左上と右下の角（それぞれ端から 2 cm ほど）を2本の指で同時に押さえたまま
3秒待ち（指のまわりに輪が満ちます）、出てきた文字のタイルを 20 秒以内に Q, U, I, T の順にタップします。</source>
        <translation>KAPU, a drawing toy for very young children: draw with the mouse, play the keyboard like a
piano, and keep four pictures (KAPU1.BMP .. KAPU4.BMP in the folder it is started from).
Saved pictures, and the picture on the canvas at the end, are also kept as PNG files in KAPU in the Pictures folder.

Child lock (--lock): the window fills the screen and holds the keyboard and the mouse, so that the
desktop&apos;s shortcuts do not act and nothing a child types or clicks ends the program. To leave it, hold
Ctrl and Shift together and type q, u, i, t.
With a touchscreen only: hold the screen&apos;s top-left and bottom-right corners (about 2 cm in from the edges)
with two fingers at once for 3 seconds (a ring fills round each), then tap the letter tiles Q, U, I, T in that
order within 20 seconds.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Start in child lock. To leave it, hold Ctrl and Shift and type q, u, i, t. Or hold the top-left and bottom-right corners with two fingers for 3 s and tap the tiles Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>No printer was found. Set up a printer, then try again.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>色調</source>
        <translation>Colour tone</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Vivid</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Soft</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Canvas size</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Flip-book</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: cannot open its window: no graphical desktop could be reached (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); start KAPU from the desktop&apos;s menu or from a terminal on the desktop</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>green</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>light blue</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>black</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>flip-book picture %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>brush</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>pen</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>width %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>at (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Could not keep the picture in %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>OLE initialization failed. Make sure that the OLE libraries are the correct version.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Change the settings
Settings</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Show how to play
How to Play</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Open the help
Help</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Show the program, its version and copyright
About</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Quit the program
Exit</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Print the picture
Print</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Open the folder the pictures are kept in
Pictures folder</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: child lock: the desktop declined or withdrew passing every key to the program, so its shortcuts act again until the window is active again</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: child lock: the desktop offers no way to pass every key to the program, so its own shortcuts, if it has any, are not blocked</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: child lock: the desktop does not let the program hold the keyboard and the mouse, so its shortcuts (Alt+Tab, Alt+F4, the Super key) are not blocked</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Child lock is off: switch to another window and back, then choose Allow when asked; or choose &quot;KAPU (child lock)&quot; on the login screen</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Child lock is off: this desktop cannot stop its shortcuts. Choose &quot;KAPU (child lock)&quot; on the login screen</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Child lock cannot be checked (X11): start without -platform xcb, or choose &quot;KAPU (child lock)&quot; on the login screen</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: child lock: running as X11 under a Wayland desktop, so whether the desktop&apos;s shortcuts are stopped cannot be checked</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: child lock: on this desktop, hand gestures (a drag from the screen&apos;s edge, a three-finger swipe) can leave the lock. The login session “KAPU (child lock)” has no gestures</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>On this desktop hand gestures (three-finger swipes and the like) can leave the child lock. The login session “KAPU (child lock)” has none</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>Child lock is off: the Windows key, Alt+Tab and the other shortcuts cannot be stopped</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: child lock: the keyboard hook could not be installed, so the Windows shortcuts (the Windows key, Alt+Tab, Alt+F4) are not blocked</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Del, Windows key+L and the power button cannot be stopped by any program</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Windows 11&apos;s three- and four-finger touch gestures can leave the lock (turn them off in Settings, “Bluetooth &amp; devices”, “Touch”)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: child lock: Windows 11&apos;s three- and four-finger touch gestures can leave the lock. Turn them off in Settings, “Bluetooth &amp; devices”, “Touch”</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Too many mistakes: try again in %1 s</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>For the grown-up: to leave the child lock, tap Q U I T in this order</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>For grown-ups: to leave, hold the top-left and bottom-right corners with two fingers for 3 s, then tap Q U I T (or hold Ctrl+Shift and type q u i t)</translation>
    </message>
</context>
</TS>

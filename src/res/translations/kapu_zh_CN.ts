<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 KAPU 开发者</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  版本 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>关于 KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>按住鼠标左键拖动</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>用画笔/喷刷画画</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>按住鼠标右键拖动</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>画直线</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>键盘</translation>
    </message>
    <message>
        <source>１～０</source>
        <translation>1～0</translation>
    </message>
    <message>
        <source>Q～P</source>
        <translation>Q～P</translation>
    </message>
    <message>
        <source>A～；</source>
        <translation>A～;</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Z～/</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>在最上排画圆</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>在第二排画方块</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>在第三排画圆</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>在最下排画方块</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>画画</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  蓝</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  红</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  紫</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  绿</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  浅蓝</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  黄</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  白</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  黑</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>线条切换</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    变细</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  变粗</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  画笔/喷刷</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  画画/动画</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>空格, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>清除画面</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>图画</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1～F4  保存</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5～F8  读取</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>玩法</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>图画也存在 图片/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>退出儿童锁（给大人）</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>键盘：按住 Ctrl 和 Shift，依次按 q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>触摸：用两根手指按住左上角和右下角 3 秒，再点 Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>设置(&amp;S)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>玩法(&amp;A)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>帮助(&amp;H)...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>关于 KAPU(&amp;V)...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>打开图画文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>不发出声音，也不打开声音设备。画画和印章照常可用。</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>为还不能按住按键移动鼠标的小手准备：左键单击落笔，再次左键单击抬笔。右键也一样：单击定下直线的起点，再单击画出直线。</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>以 PNG 文件保存图画的文件夹（通常是“图片”文件夹中的 KAPU）。none：不保存 PNG 文件。</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>文件夹</translation>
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
        <translation>KAPU 是给小朋友的画画玩具：用鼠标画画，把键盘当钢琴弹，
最多保存四张画（启动时所在文件夹里的 KAPU1.BMP ～ KAPU4.BMP）。
保存的图画和结束时画布上的图画，也会以 PNG 保存在“图片”文件夹的 KAPU 中。

儿童锁（--lock）：窗口占满整个屏幕，独占键盘和鼠标，
桌面的快捷键不起作用，孩子按什么键、点哪里都不会关闭程序。
要退出，请按住 Ctrl 和 Shift，依次按 q, u, i, t。
只有触摸屏时：用两根手指同时按住屏幕左上角和右下角（各离边缘约 2 厘米）3 秒（手指周围的圆环会填满），
然后在 20 秒内依次点出现的字母块 Q、U、I、T。</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>以儿童锁模式启动。要退出，请按住 Ctrl 和 Shift，依次按 q, u, i, t。或者用两根手指按住左上角和右下角 3 秒，再依次点字母块 Q、U、I、T。</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>没有找到打印机。请先设置打印机，然后再试一次。</translation>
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
        <translation>色调</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>鲜艳</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>普通</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>柔和</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>背景色</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>画布大小</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>动画</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>快</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: 无法打开窗口：无法连接到图形桌面（DISPLAY=&quot;%1&quot;，WAYLAND_DISPLAY=&quot;%2&quot;）。请从桌面菜单或桌面上的终端启动 KAPU</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>红</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>浅蓝</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>白</source>
        <translation>白</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>黑</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>动画 图片%1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>喷刷</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>粗细 %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>位置(%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>无法将图画保存到 %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>OLE 初始化失败。请确认 OLE 库的版本正确。</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>更改设置
设置</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>显示玩法
玩法</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>显示帮助
帮助</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>显示程序信息、版本和版权
关于</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>退出程序
退出</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>打印这幅图画
打印</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>打开保存图画的文件夹
图画文件夹</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: 儿童锁：桌面拒绝或停止把所有按键交给程序，在窗口再次激活之前，桌面的快捷键会起作用</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: 儿童锁：桌面没有把所有按键交给程序的机制，桌面自己的快捷键（如果有）无法被阻止</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: 儿童锁：桌面不把键盘和鼠标交给程序，桌面的快捷键（Alt+Tab、Alt+F4、Super 键）无法被阻止</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>儿童锁未生效：切换到其他窗口再切回来，桌面询问时选择“允许”；或在登录界面选择“KAPU (child lock)”</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>儿童锁未生效：此桌面无法停止它的快捷键。请在登录界面选择“KAPU (child lock)”</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>无法确认儿童锁是否生效 (X11)：请不带 -platform xcb 启动，或在登录界面选择“KAPU (child lock)”</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: 儿童锁：程序在 Wayland 桌面上以 X11 方式运行，无法确认桌面的快捷键是否已停止</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu：儿童锁：在此桌面上，手势（从屏幕边缘拖动、三指滑动）可以离开儿童锁。登录界面的会话“KAPU (child lock)”没有手势</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>在此桌面上，手势（三指滑动等）可以离开儿童锁。登录界面的“KAPU (child lock)”没有手势</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>儿童锁未生效：无法阻止 Windows 键、Alt+Tab 等快捷键</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: 儿童锁：无法安装键盘钩子，Windows 的快捷键（Windows 键、Alt+Tab、Alt+F4）无法被阻止</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Del、Windows 键+L 和电源按钮，任何程序都无法阻止</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Windows 11 的三指、四指触摸手势可以离开儿童锁（可在“设置”→“蓝牙和其他设备”→“触摸”中关闭）</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: 儿童锁：Windows 11 的三指、四指触摸手势可以离开儿童锁。可在“设置”→“蓝牙和其他设备”→“触摸”中关闭</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>错误太多：请 %1 秒后再试</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>给大人：要退出儿童锁，请依次点 Q U I T</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>给大人：要退出，请用两根手指按住左上角和右下角 3 秒，再依次点 Q U I T（或按住 Ctrl+Shift 依次按 q u i t）</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 KAPU 開發者</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  版本 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>關於 KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>按住滑鼠左鍵拖曳</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>用畫筆/噴刷畫畫</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>按住滑鼠右鍵拖曳</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>畫直線</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>鍵盤</translation>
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
        <translation>在最上排畫圓</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>在第二排畫方塊</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>在第三排畫圓</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>在最下排畫方塊</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>畫畫</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>線條顏色</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  藍</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  紅</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  紫</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  綠</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  淺藍</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  黃</translation>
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
        <translation>線條切換</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    變細</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  變粗</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  畫筆/噴刷</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  畫畫/動畫</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>空白鍵, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>清除畫面</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>圖畫</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1～F4  儲存</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5～F8  讀取</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>復原</translation>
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
        <translation>圖畫也存在 圖片/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>離開兒童鎖（給大人）</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>鍵盤：按住 Ctrl 和 Shift，依序按 q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>觸控：用兩根手指按住左上角和右下角 3 秒，再點 Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>離開(&amp;X)</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>設定(&amp;S)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>玩法(&amp;A)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>說明(&amp;H)...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>關於 KAPU(&amp;V)...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>開啟圖畫資料夾(&amp;O)</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>列印(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>不發出聲音，也不開啟音效裝置。畫畫和印章照常可用。</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>給還不能按住按鍵移動滑鼠的小手：按一下左鍵落筆，再按一下左鍵提筆。右鍵也一樣：按一下決定直線的起點，再按一下畫出直線。</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>以 PNG 檔保存圖畫的資料夾（通常是「圖片」資料夾中的 KAPU）。none：不保存 PNG 檔。</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>資料夾</translation>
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
        <translation>KAPU 是給小朋友的畫畫玩具：用滑鼠畫畫，把鍵盤當鋼琴彈，
最多保存四張畫（啟動時所在資料夾裡的 KAPU1.BMP ～ KAPU4.BMP）。
保存的圖畫和結束時畫布上的圖畫，也會以 PNG 保存在「圖片」資料夾的 KAPU 中。

兒童鎖（--lock）：視窗佔滿整個螢幕，獨占鍵盤和滑鼠，
桌面的快速鍵不起作用，孩子按什麼鍵、點哪裡都不會關閉程式。
要結束，請按住 Ctrl 和 Shift，依序按 q, u, i, t。
只有觸控螢幕時：用兩根手指同時按住螢幕左上角和右下角（各離邊緣約 2 公分）3 秒（手指周圍的圓環會填滿），
然後在 20 秒內依序點出現的字母方塊 Q、U、I、T。</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>以兒童鎖模式啟動。要結束，請按住 Ctrl 和 Shift，依序按 q, u, i, t。或者用兩根手指按住左上角和右下角 3 秒，再依序點字母方塊 Q、U、I、T。</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>找不到印表機。請先設定印表機，然後再試一次。</translation>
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
        <translation>色調</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>鮮豔</translation>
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
        <translation>畫布大小</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>動畫</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>檔名</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: 無法開啟視窗：無法連線到圖形桌面（DISPLAY=&quot;%1&quot;，WAYLAND_DISPLAY=&quot;%2&quot;）。請從桌面選單或桌面上的終端機啟動 KAPU</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>藍</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>紅</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>綠</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>淺藍</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>黃</translation>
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
        <translation>動畫 圖片%1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>噴刷</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>畫筆</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>粗細 %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>位置(%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>無法將圖畫保存到 %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>OLE 初始化失敗。請確認 OLE 程式庫的版本正確。</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>變更設定
設定</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>顯示玩法
玩法</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>開啟說明
說明</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>顯示程式資訊、版本和版權
關於</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>離開程式
離開</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>列印這幅圖畫
列印</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>開啟保存圖畫的資料夾
圖畫資料夾</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: 兒童鎖：桌面拒絕或停止把所有按鍵交給程式，在視窗再次啟用之前，桌面的快速鍵會起作用</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: 兒童鎖：桌面沒有把所有按鍵交給程式的機制，桌面自己的快速鍵（如果有）無法被阻擋</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: 兒童鎖：桌面不把鍵盤和滑鼠交給程式，桌面的快速鍵（Alt+Tab、Alt+F4、Super 鍵）無法被阻擋</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>兒童鎖未生效：切換到其他視窗再切回來，桌面詢問時選擇「允許」；或在登入畫面選擇「KAPU (child lock)」</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>兒童鎖未生效：這個桌面無法停止它的快速鍵。請在登入畫面選擇「KAPU (child lock)」</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>無法確認兒童鎖是否生效 (X11)：請不加 -platform xcb 啟動，或在登入畫面選擇「KAPU (child lock)」</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: 兒童鎖：程式在 Wayland 桌面上以 X11 方式執行，無法確認桌面的快速鍵是否已停止</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu：兒童鎖：在這個桌面上，手勢（從螢幕邊緣拖曳、三指滑動）可以離開兒童鎖。登入畫面的工作階段「KAPU (child lock)」沒有手勢</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>在這個桌面上，手勢（三指滑動等）可以離開兒童鎖。登入畫面的「KAPU (child lock)」沒有手勢</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>兒童鎖未生效：無法阻擋 Windows 鍵、Alt+Tab 等快速鍵</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: 兒童鎖：無法安裝鍵盤攔截程序，Windows 的快速鍵（Windows 鍵、Alt+Tab、Alt+F4）無法被阻擋</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Del、Windows 鍵+L 和電源按鈕，任何程式都無法阻擋</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Windows 11 的三指、四指觸控手勢可以離開兒童鎖（可在「設定」→「藍牙與裝置」→「觸控」中關閉）</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: 兒童鎖：Windows 11 的三指、四指觸控手勢可以離開兒童鎖。可在「設定」→「藍牙與裝置」→「觸控」中關閉</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>錯誤太多：請 %1 秒後再試</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>給大人：要離開兒童鎖，請依序點 Q U I T</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>給大人：要離開，請用兩根手指按住左上角和右下角 3 秒，再依序點 Q U I T（或按住 Ctrl+Shift 依序按 q u i t）</translation>
    </message>
</context>
</TS>

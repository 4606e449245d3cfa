<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 KAPU 개발자들</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  버전 2.0 베타 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>KAPU 정보</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>마우스 왼쪽 버튼 끌기</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>펜/브러시로 그리기</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>마우스 오른쪽 버튼 끌기</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>직선 그리기</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>키보드</translation>
    </message>
    <message>
        <source>１～０</source>
        <translation>1~0</translation>
    </message>
    <message>
        <source>Q～P</source>
        <translation>Q~P</translation>
    </message>
    <message>
        <source>A～；</source>
        <translation>A~;</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Z~/</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>맨 윗줄에 동그라미</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>둘째 줄에 네모</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>셋째 줄에 동그라미</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>맨 아랫줄에 네모</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>그리기</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>선 색</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  파랑</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  빨강</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  보라</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  초록</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  하늘색</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  노랑</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  흰색</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  검정</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>선 바꾸기</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    가늘게</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  굵게</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  펜/브러시</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  그리기/애니메이션</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>스페이스, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>그림 지우기</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1~F4  저장</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5~F8  불러오기</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>되돌리기</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>노는 방법</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>그림은 사진/KAPU에도 남습니다</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>어린이 잠금 나가기 (어른용)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>키보드: Ctrl과 Shift를 누른 채 q u i t 입력</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>터치: 왼쪽 위와 오른쪽 아래 모서리를 두 손가락으로 3초 누른 뒤 Q U I T 누르기</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>끝내기(&amp;X)</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>설정(&amp;S)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>노는 방법(&amp;A)...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>도움말(&amp;H)...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>KAPU 정보(&amp;V)...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>그림 폴더 열기(&amp;O)</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>인쇄(&amp;P)...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>소리를 내지 않습니다. 사운드 장치를 열지 않습니다. 그림 그리기와 도장은 평소대로입니다.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>버튼을 누른 채로 움직이지 못하는 작은 손을 위해: 왼쪽 클릭으로 펜을 내리고, 다시 왼쪽 클릭하면 펜을 듭니다. 오른쪽 버튼도 마찬가지로 클릭으로 직선의 시작점을 정하고, 다음 클릭으로 긋습니다.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>그림을 PNG 파일로 보관할 폴더(보통 사진 폴더의 KAPU). none: PNG 파일을 남기지 않습니다.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>폴더</translation>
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
        <translation>KAPU는 어린아이를 위한 그림 그리기 장난감입니다. 마우스로 그림을 그리고, 키보드를 피아노처럼 치고,
그림을 네 장까지 보관할 수 있습니다(실행한 폴더의 KAPU1.BMP ~ KAPU4.BMP).
보관한 그림과 끝날 때의 그림은 사진 폴더의 KAPU에도 PNG로 남습니다.

어린이 잠금(--lock): 창이 화면을 가득 채우고 키보드와 마우스를 독차지하므로, 바탕 화면의
단축키가 듣지 않고, 아이가 무엇을 누르거나 어디를 클릭해도 프로그램이 끝나지 않습니다.
끝내려면 Ctrl과 Shift를 누른 채로 q, u, i, t를 차례로 누르세요.
터치스크린만 있을 때: 화면의 왼쪽 위와 오른쪽 아래 모서리(가장자리에서 약 2cm)를 두 손가락으로 동시에
3초 동안 누르고(손가락 둘레에 고리가 찹니다), 나타난 글자 타일을 20초 안에 Q, U, I, T 순서로 누릅니다.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>어린이 잠금으로 시작합니다. 끝내려면 Ctrl과 Shift를 누른 채로 q, u, i, t를 누르세요. 또는 왼쪽 위와 오른쪽 아래 모서리를 두 손가락으로 3초 누른 뒤 Q, U, I, T 타일을 누르세요.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>프린터를 찾을 수 없습니다. 프린터를 설정한 뒤 다시 해 보세요.</translation>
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
        <translation>색조</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>선명함</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>배경색</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>회색</translation>
    </message>
    <message>
        <source>白</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>캔버스 크기</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>애니메이션</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>파일 이름</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>표시 속도</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>느림</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>설정</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: 창을 열 수 없습니다. 그래픽 데스크톱에 연결할 수 없습니다(DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). KAPU를 데스크톱 메뉴나 데스크톱의 터미널에서 실행하세요</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>하늘색</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>白</source>
        <translation>흰색</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>검정</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>애니메이션 그림%1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>브러시</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>펜</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>굵기 %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>위치(%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>그림을 %1에 보관하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>OLE를 초기화하지 못했습니다. OLE 라이브러리 버전이 올바른지 확인하세요.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>준비</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>설정을 바꿉니다
설정</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>노는 방법을 보여 줍니다
노는 방법</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>도움말을 엽니다
도움말</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>프로그램 정보, 버전, 저작권을 보여 줍니다
KAPU 정보</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>프로그램을 끝냅니다
끝내기</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>그림을 인쇄합니다
인쇄</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>그림을 보관한 폴더를 엽니다
그림 폴더</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: 어린이 잠금: 데스크톱이 모든 키를 프로그램에 넘기기를 거절했거나 그만두었으므로, 창이 다시 활성화될 때까지 데스크톱의 단축키가 듣습니다</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: 어린이 잠금: 데스크톱에 모든 키를 프로그램에 넘기는 방법이 없으므로, 데스크톱 자체의 단축키가 있다면 막을 수 없습니다</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: 어린이 잠금: 데스크톱이 키보드와 마우스를 넘겨주지 않으므로, 데스크톱의 단축키(Alt+Tab, Alt+F4, Super 키)를 막을 수 없습니다</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>어린이 잠금이 작동하지 않습니다: 다른 창으로 갔다가 돌아와서, 물어보면 &quot;허용&quot;을 고르세요. 또는 로그인 화면에서 &quot;KAPU (child lock)&quot;을(를) 고르세요</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>어린이 잠금이 작동하지 않습니다: 이 데스크톱은 단축키를 멈출 수 없습니다. 로그인 화면에서 &quot;KAPU (child lock)&quot;을(를) 고르세요</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>어린이 잠금이 작동하는지 확인할 수 없습니다 (X11): -platform xcb 없이 시작하거나, 로그인 화면에서 &quot;KAPU (child lock)&quot;을(를) 고르세요</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: 어린이 잠금: Wayland 데스크톱에서 X11로 실행 중이므로, 데스크톱의 단축키가 멈췄는지 확인할 수 없습니다</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: 어린이 잠금: 이 데스크톱에서는 손 제스처(화면 가장자리에서 끌기, 세 손가락 쓸기)로 잠금에서 나갈 수 있습니다. 로그인 화면의 세션 &quot;KAPU (child lock)&quot;에는 제스처가 없습니다</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>이 데스크톱에서는 손 제스처(세 손가락 쓸기 등)로 어린이 잠금에서 나갈 수 있습니다. 로그인 화면의 &quot;KAPU (child lock)&quot;에는 제스처가 없습니다</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>어린이 잠금이 작동하지 않습니다: Windows 키, Alt+Tab 등의 단축키를 막을 수 없습니다</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: 어린이 잠금: 키보드 후크를 설치할 수 없으므로, Windows의 단축키(Windows 키, Alt+Tab, Alt+F4)를 막을 수 없습니다</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Del, Windows 키+L, 전원 버튼은 어떤 프로그램도 막을 수 없습니다</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Windows 11의 세 손가락·네 손가락 터치 제스처로 잠금에서 나갈 수 있습니다(설정의 &quot;Bluetooth 및 장치&quot; → &quot;터치&quot;에서 끌 수 있습니다)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: 어린이 잠금: Windows 11의 세 손가락·네 손가락 터치 제스처로 잠금에서 나갈 수 있습니다. 설정의 &quot;Bluetooth 및 장치&quot; → &quot;터치&quot;에서 끌 수 있습니다</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>잘못 누른 횟수가 많습니다: %1초 뒤에 다시 해 보세요</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>어른께: 어린이 잠금을 나가려면 Q U I T 순서로 누르세요</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>어른께: 나가려면 왼쪽 위와 오른쪽 아래 모서리를 두 손가락으로 3초 누른 뒤 Q U I T를 누르세요 (또는 Ctrl+Shift를 누른 채 q u i t)</translation>
    </message>
</context>
</TS>

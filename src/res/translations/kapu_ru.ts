<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 разработчики KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  версия 2.0 бета 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>О программе KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Тянуть левой кнопкой</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Рисовать ручкой/кистью</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Тянуть правой кнопкой</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Прямая линия</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Клавиатура</translation>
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
        <translation>Круги, верхний ряд</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Квадраты, 2-й ряд</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Круги, 3-й ряд</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Квадраты, нижний ряд</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Рисование</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Цвет линии</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Синий</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Красный</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Фиолетовый</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Зелёный</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Голубой</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Жёлтый</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Белый</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Чёрный</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Линия и режим</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Тоньше</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Толще</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Ручка/кисть</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Анимация</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Пробел, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Очистить рисунок</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Рисунки</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1–F4  Сохранить</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5–F8  Открыть</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Как играть</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Рисунки также в Изображения/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Выход из детской блокировки (для взрослых)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Клавиатура: удерживая Ctrl и Shift, наберите q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Касание: держите 3 с углы слева вверху и справа внизу, затем Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Как играть...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Справка...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;О программе KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Открыть папку рисунков</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Печать...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Без звука: звуковое устройство не открывается. Рисование и штампы работают как обычно.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Для маленьких рук, которые не могут двигать мышь с нажатой кнопкой: щелчок левой кнопкой опускает ручку, следующий щелчок левой кнопкой поднимает её; так же правая кнопка: щелчок задаёт начало прямой линии, следующий её проводит.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>Папка, где рисунки хранятся в файлах PNG (обычно KAPU в папке «Изображения»). none: не сохранять PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>папка</translation>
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
        <translation>KAPU — игрушка для рисования для самых маленьких: рисовать мышью, играть на клавиатуре, как на
пианино, и хранить четыре рисунка (KAPU1.BMP .. KAPU4.BMP в папке, из которой программа запущена).
Сохранённые рисунки и рисунок на холсте в конце также сохраняются в PNG в папке KAPU в «Изображениях».

Детская блокировка (--lock): окно занимает весь экран и забирает себе клавиатуру и мышь, поэтому
сочетания клавиш рабочего стола не действуют, и что бы ребёнок ни нажимал, программа не закроется.
Чтобы выйти, удерживайте Ctrl и Shift и наберите q, u, i, t.
Только с сенсорным экраном: держите двумя пальцами одновременно левый верхний и правый нижний углы экрана
(примерно в 2 см от краёв) 3 секунды (вокруг каждого пальца заполняется кольцо), затем за 20 секунд
коснитесь букв Q, U, I, T по порядку.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Запустить с детской блокировкой. Чтобы выйти, удерживайте Ctrl и Shift и наберите q, u, i, t. Или держите двумя пальцами 3 с левый верхний и правый нижний углы и коснитесь букв Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>Принтер не найден. Настройте принтер и попробуйте ещё раз.</translation>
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
        <translation>Цвета</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Ярко</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Нормально</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Мягко</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Чёрный</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Серый</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Белый</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Размер холста</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Анимация</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Настройки</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: не удаётся открыть окно: нет связи с графическим рабочим столом (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); запустите KAPU из меню рабочего стола или из терминала на рабочем столе</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>синий</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>красный</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>фиолетовый</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>зелёный</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>голубой</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>жёлтый</translation>
    </message>
    <message>
        <source>白</source>
        <translation>белый</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>чёрный</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>анимация, кадр %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>кисть</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>ручка</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>толщина %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>позиция (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Не удалось сохранить рисунок в %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>Не удалось инициализировать OLE. Убедитесь, что библиотеки OLE нужной версии.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Изменить настройки
Настройки</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Показать, как играть
Как играть</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Открыть справку
Справка</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Показать сведения о программе, версию и авторские права
О программе</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Выйти из программы
Выход</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Напечатать рисунок
Печать</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Открыть папку, где хранятся рисунки
Папка рисунков</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: детская блокировка: рабочий стол отказался или перестал передавать программе все клавиши, поэтому его сочетания клавиш снова действуют, пока окно снова не станет активным</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: детская блокировка: рабочий стол не умеет передавать программе все клавиши, поэтому его собственные сочетания клавиш, если они есть, не блокируются</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: детская блокировка: рабочий стол не отдаёт программе клавиатуру и мышь, поэтому его сочетания клавиш (Alt+Tab, Alt+F4, клавиша Super) не блокируются</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Детская блокировка не действует: перейдите в другое окно и вернитесь, затем выберите «Разрешить», когда спросят; или выберите «KAPU (child lock)» на экране входа</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Детская блокировка не действует: этот рабочий стол не может остановить свои сочетания клавиш. Выберите «KAPU (child lock)» на экране входа</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Нельзя проверить детскую блокировку (X11): запустите без -platform xcb или выберите «KAPU (child lock)» на экране входа</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: детская блокировка: программа работает как X11 на рабочем столе Wayland, поэтому нельзя проверить, остановлены ли его сочетания клавиш</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: детская блокировка: на этом рабочем столе жесты руки (протягивание от края экрана, смахивание тремя пальцами) могут вывести из блокировки. В сеансе «KAPU (child lock)» на экране входа жестов нет</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>На этом рабочем столе жесты руки (смахивание тремя пальцами и т. п.) могут вывести из детской блокировки. В сеансе «KAPU (child lock)» на экране входа их нет</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>Детская блокировка не действует: клавишу Windows, Alt+Tab и другие сочетания клавиш нельзя остановить</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: детская блокировка: не удалось установить перехватчик клавиатуры, поэтому сочетания клавиш Windows (клавиша Windows, Alt+Tab, Alt+F4) не блокируются</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Del, Windows+L и кнопку питания не может остановить ни одна программа</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Сенсорные жесты Windows 11 тремя и четырьмя пальцами могут вывести из блокировки (отключите их в «Параметрах», «Bluetooth и устройства», «Сенсорный ввод»)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: детская блокировка: сенсорные жесты Windows 11 тремя и четырьмя пальцами могут вывести из блокировки. Отключите их в «Параметрах», «Bluetooth и устройства», «Сенсорный ввод»</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Слишком много ошибок: попробуйте снова через %1 с</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Для взрослого: чтобы выйти из детской блокировки, коснитесь Q U I T по порядку</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Для взрослых: чтобы выйти, держите двумя пальцами 3 с левый верхний и правый нижний углы, затем коснитесь Q U I T (или, удерживая Ctrl+Shift, наберите q u i t)</translation>
    </message>
</context>
</TS>

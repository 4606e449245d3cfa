<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 twórcy KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  wersja 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>O programie KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Lewy przycisk, przeciąganie</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Rysowanie piórem/pędzlem</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Prawy przycisk, przeciąganie</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Prosta linia</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Klawiatura</translation>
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
        <translation>Koła, górny rząd</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Kwadraty, 2. rząd</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Koła, 3. rząd</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Kwadraty, dolny rząd</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Kolor linii</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Niebieski</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Czerwony</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Fioletowy</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Zielony</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Błękitny</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Żółty</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Biały</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Czarny</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Linia i tryb</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Cieńsza</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Grubsza</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Pióro/pędzel</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Animacja</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Spacja, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Wyczyść rysunek</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Rysunki</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1–F4  Zapisz</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5–F8  Otwórz</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Jak się bawić</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Rysunki także w Obrazy/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Wyjście z blokady dziecięcej (dla dorosłych)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Klawiatura: przytrzymaj Ctrl i Shift i wpisz q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Dotyk: przytrzymaj 3 s rogi lewy górny i prawy dolny, potem dotknij Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Ustawienia...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Jak się bawić...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>Po&amp;moc...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;O programie KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Otwórz folder rysunków</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Bez dźwięku: żadne urządzenie dźwiękowe nie jest otwierane. Rysowanie i stemple działają jak zwykle.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Dla małych rączek, które nie potrafią ruszać myszą z wciśniętym przyciskiem: kliknięcie lewym przyciskiem opuszcza pióro, następne kliknięcie lewym je podnosi; tak samo prawy przycisk: kliknięcie wyznacza początek prostej linii, następne ją rysuje.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>Folder, w którym rysunki są zachowywane jako pliki PNG (zwykle KAPU w folderze Obrazy). none: bez plików PNG.</translation>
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
        <translation>KAPU to zabawka do rysowania dla najmłodszych: rysowanie myszą, granie na klawiaturze jak na
pianinie i cztery zapamiętane rysunki (KAPU1.BMP .. KAPU4.BMP w folderze, z którego go uruchomiono).
Zachowane rysunki i rysunek z końca zabawy trafiają też jako pliki PNG do KAPU w folderze Obrazy.

Blokada dziecięca (--lock): okno wypełnia ekran i zatrzymuje klawiaturę i mysz dla siebie, więc skróty
pulpitu nie działają, a nic, co dziecko wpisze lub kliknie, nie zamyka programu. Aby wyjść, przytrzymaj
Ctrl i Shift i wpisz q, u, i, t.
Tylko z ekranem dotykowym: przytrzymaj dwoma palcami naraz lewy górny i prawy dolny róg ekranu
(ok. 2 cm od krawędzi) przez 3 sekundy (wokół każdego palca wypełnia się pierścień), potem w ciągu 20 sekund
dotknij liter Q, U, I, T w tej kolejności.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Uruchom z blokadą dziecięcą. Aby wyjść, przytrzymaj Ctrl i Shift i wpisz q, u, i, t. Albo przytrzymaj dwoma palcami przez 3 s lewy górny i prawy dolny róg i dotknij liter Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>Nie znaleziono drukarki. Skonfiguruj drukarkę i spróbuj ponownie.</translation>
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
        <translation>Barwy</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Jaskrawe</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Łagodne</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Czarne</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Szare</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Białe</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Rozmiar płótna</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animacja</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Szybkie</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Wolne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: nie można otworzyć okna: brak połączenia z graficznym pulpitem (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); uruchom KAPU z menu pulpitu lub z terminala na pulpicie</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>fioletowy</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>błękitny</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>白</source>
        <translation>biały</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>animacja, obraz %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>pędzel</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>pióro</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>grubość %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>pozycja (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Nie udało się zachować rysunku w %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>Nie udało się zainicjować OLE. Sprawdź, czy biblioteki OLE mają właściwą wersję.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Zmień ustawienia
Ustawienia</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Pokaż, jak się bawić
Jak się bawić</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Otwórz pomoc
Pomoc</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Pokaż program, jego wersję i prawa autorskie
O programie</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Zakończ program
Zakończ</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Wydrukuj rysunek
Drukuj</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Otwórz folder, w którym są zachowane rysunki
Folder rysunków</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: blokada dziecięca: pulpit odmówił lub przestał przekazywać programowi wszystkie klawisze, więc jego skróty znów działają, dopóki okno znów nie stanie się aktywne</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: blokada dziecięca: pulpit nie umożliwia przekazania programowi wszystkich klawiszy, więc jego własne skróty, jeśli je ma, nie są blokowane</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: blokada dziecięca: pulpit nie pozwala programowi zatrzymać klawiatury i myszy, więc jego skróty (Alt+Tab, Alt+F4, klawisz Super) nie są blokowane</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Blokada dziecięca nie działa: przejdź do innego okna i wróć, a potem wybierz „Zezwól”, gdy pulpit zapyta; albo wybierz „KAPU (child lock)” na ekranie logowania</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Blokada dziecięca nie działa: ten pulpit nie potrafi wstrzymać swoich skrótów. Wybierz „KAPU (child lock)” na ekranie logowania</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Nie można sprawdzić blokady dziecięcej (X11): uruchom bez -platform xcb albo wybierz „KAPU (child lock)” na ekranie logowania</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: blokada dziecięca: program działa jako X11 na pulpicie Wayland, więc nie można sprawdzić, czy skróty pulpitu są wstrzymane</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: blokada dziecięca: na tym pulpicie gesty dłoni (przeciągnięcie od krawędzi ekranu, przesunięcie trzema palcami) mogą wyjść z blokady. Sesja „KAPU (child lock)” z ekranu logowania nie ma gestów</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>Na tym pulpicie gesty dłoni (przesunięcie trzema palcami i podobne) mogą wyjść z blokady dziecięcej. Sesja „KAPU (child lock)” z ekranu logowania ich nie ma</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>Blokada dziecięca nie działa: klawisza Windows, Alt+Tab i innych skrótów nie da się wstrzymać</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: blokada dziecięca: nie udało się założyć haka klawiatury, więc skróty Windows (klawisz Windows, Alt+Tab, Alt+F4) nie są blokowane</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Del, klawisza Windows+L ani przycisku zasilania nie zatrzyma żaden program</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Gesty dotykowe Windows 11 trzema i czterema palcami mogą wyjść z blokady (wyłącz je w Ustawieniach, „Bluetooth i urządzenia”, „Dotyk”)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: blokada dziecięca: gesty dotykowe Windows 11 trzema i czterema palcami mogą wyjść z blokady. Wyłącz je w Ustawieniach, „Bluetooth i urządzenia”, „Dotyk”</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Zbyt wiele błędów: spróbuj ponownie za %1 s</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Dla dorosłego: aby wyjść z blokady dziecięcej, dotknij Q U I T po kolei</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Dla dorosłych: aby wyjść, przytrzymaj dwoma palcami przez 3 s lewy górny i prawy dolny róg, potem dotknij Q U I T (albo przytrzymaj Ctrl+Shift i wpisz q u i t)</translation>
    </message>
</context>
</TS>

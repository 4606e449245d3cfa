<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 gli sviluppatori di KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  versione 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>Informazioni su KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Trascina, tasto sinistro</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Disegna con penna/pennello</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Trascina, tasto destro</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Traccia una linea retta</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Tastiera</translation>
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
        <translation>A–Ò</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Z–-</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>Cerchi, fila in alto</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Quadrati, 2ª fila</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Cerchi, 3ª fila</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Quadrati, fila in basso</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Disegno</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Colore della linea</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Blu</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Rosso</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Viola</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Verde</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Azzurro</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Giallo</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Bianco</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Nero</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Linea e modo</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Più sottile</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Più spessa</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Penna/pennello</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Animazione</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Spazio, Canc</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Cancella il disegno</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Disegni</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Maiusc+F1–F4  Salva</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Maiusc+F5–F8  Apri</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Come si gioca</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Disegni anche in Immagini/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Uscire dal blocco bambini (per adulti)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Tastiera: tenere premuti Ctrl e Maiusc e digitare q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Touch: tenere 3 s gli angoli alto sinistra e basso destra, poi toccare Q U I T</translation>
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
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Come si gioca...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Aiuto...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;Informazioni su KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Apri la cartella dei disegni</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Nessun suono: non viene aperto alcun dispositivo audio. Disegnare e timbrare funzionano come sempre.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Per le manine che non riescono a muovere il mouse tenendo premuto un tasto: un clic sinistro appoggia la penna e il clic sinistro successivo la solleva; allo stesso modo un clic destro fissa l&apos;inizio della linea retta e il successivo la traccia.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>La cartella in cui i disegni sono conservati come file PNG (di solito KAPU nella cartella Immagini). none: nessun file PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>cartella</translation>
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
        <translation>KAPU è un giocattolo da disegno per bambini piccoli: disegnare con il mouse, suonare la tastiera come
un pianoforte e tenere quattro disegni (KAPU1.BMP .. KAPU4.BMP nella cartella da cui è avviato).
I disegni conservati, e quello rimasto alla fine, vanno anche in PNG in KAPU nella cartella Immagini.

Blocco bambini (--lock): la finestra riempie lo schermo e tiene per sé tastiera e mouse, così le
scorciatoie del desktop non funzionano e nulla di ciò che un bambino digita o clicca chiude il programma.
Per uscire, tenere premuti Ctrl e Maiusc e digitare q, u, i, t.
Solo con touchscreen: tenere con due dita insieme gli angoli in alto a sinistra e in basso a destra
(a circa 2 cm dai bordi) per 3 secondi (attorno a ogni dito si riempie un anello), poi toccare entro 20 secondi
le lettere Q, U, I, T in quest&apos;ordine.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Avvia con il blocco bambini. Per uscire, tenere premuti Ctrl e Maiusc e digitare q, u, i, t. Oppure tenere 3 s con due dita gli angoli in alto a sinistra e in basso a destra e toccare le lettere Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>Nessuna stampante trovata. Configura una stampante e riprova.</translation>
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
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Vivace</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Tenue</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Dimensione tela</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animazione</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Impostazioni</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: impossibile aprire la finestra: nessun desktop grafico raggiungibile (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); avviare KAPU dal menu del desktop o da un terminale sul desktop</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>viola</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>azzurro</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>白</source>
        <translation>bianco</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>animazione, immagine %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>pennello</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>penna</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>spessore %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>posizione (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Impossibile conservare il disegno in %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>Inizializzazione di OLE non riuscita. Verificare che le librerie OLE siano della versione corretta.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Cambia le impostazioni
Impostazioni</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Mostra come si gioca
Come si gioca</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Apri l&apos;aiuto
Aiuto</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Mostra il programma, la versione e il copyright
Informazioni</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Esci dal programma
Esci</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Stampa il disegno
Stampa</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Apri la cartella in cui sono conservati i disegni
Cartella dei disegni</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: blocco bambini: il desktop ha rifiutato o smesso di passare tutti i tasti al programma, quindi le sue scorciatoie funzionano di nuovo finché la finestra non torna attiva</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: blocco bambini: il desktop non offre un modo per passare tutti i tasti al programma, quindi le sue scorciatoie, se ne ha, non sono bloccate</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: blocco bambini: il desktop non lascia al programma tastiera e mouse, quindi le sue scorciatoie (Alt+Tab, Alt+F4, il tasto Super) non sono bloccate</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Il blocco bambini non è attivo: passare a un&apos;altra finestra e tornare, poi scegliere «Consenti» quando richiesto; oppure scegliere «KAPU (child lock)» nella schermata di accesso</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Il blocco bambini non è attivo: questo desktop non può fermare le sue scorciatoie. Scegliere «KAPU (child lock)» nella schermata di accesso</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Impossibile verificare il blocco bambini (X11): avviare senza -platform xcb, oppure scegliere «KAPU (child lock)» nella schermata di accesso</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: blocco bambini: il programma funziona come X11 in un desktop Wayland, quindi non si può verificare se le scorciatoie del desktop sono fermate</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: blocco bambini: su questo desktop i gesti della mano (un trascinamento dal bordo dello schermo, uno scorrimento con tre dita) possono uscire dal blocco. La sessione «KAPU (child lock)» della schermata di accesso non ha gesti</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>Su questo desktop i gesti della mano (scorrimenti con tre dita e simili) possono uscire dal blocco bambini. La sessione «KAPU (child lock)» della schermata di accesso non ne ha</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>Il blocco bambini non è attivo: il tasto Windows, Alt+Tab e le altre scorciatoie non si possono fermare</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: blocco bambini: non è stato possibile installare l&apos;hook della tastiera, quindi le scorciatoie di Windows (il tasto Windows, Alt+Tab, Alt+F4) non sono bloccate</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Nessun programma può fermare Ctrl+Alt+Canc, tasto Windows+L e il pulsante di accensione</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>I movimenti tocco a tre e quattro dita di Windows 11 possono uscire dal blocco (disattivarli in Impostazioni, «Bluetooth e dispositivi», «Tocco»)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: blocco bambini: i movimenti tocco a tre e quattro dita di Windows 11 possono uscire dal blocco. Disattivarli in Impostazioni, «Bluetooth e dispositivi», «Tocco»</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Troppi errori: riprova tra %1 s</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Per l&apos;adulto: per uscire dal blocco bambini, tocca Q U I T in quest&apos;ordine</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Per gli adulti: per uscire, tenere 3 s con due dita gli angoli in alto a sinistra e in basso a destra, poi toccare Q U I T (o tenere Ctrl+Maiusc e digitare q u i t)</translation>
    </message>
</context>
</TS>

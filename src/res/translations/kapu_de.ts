<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 die KAPU-Entwickler</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  Version 2.0 Beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>Über KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Mit linker Maustaste ziehen</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Malen mit Stift/Pinsel</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Mit rechter Maustaste ziehen</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Gerade Linie ziehen</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Tastatur</translation>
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
        <translation>A–Ö</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Y–-</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>Kreise, oberste Reihe</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Quadrate, 2. Reihe</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Kreise, 3. Reihe</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Quadrate, unterste Reihe</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Linienfarbe</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Blau</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Rot</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Lila</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Grün</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Hellblau</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Gelb</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Weiß</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Schwarz</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Linie und Modus</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Dünner</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Dicker</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Stift/Pinsel</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Daumenkino</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Leertaste, Entf</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Malfläche leeren</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Umschalt+F1–F4  Speichern</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Umschalt+F5–F8  Laden</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Strg+Z, Alt+Rücktaste</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Bilder auch in Bilder/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Kindersperre verlassen (für Erwachsene)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Tastatur: Strg und Umschalt halten, q u i t tippen</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Touch: Ecken oben links und unten rechts 3 s halten, dann Q U I T tippen</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Spielanleitung...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>Ü&amp;ber KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>Bilder&amp;ordner öffnen</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Drucken...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Keine Töne: Es wird kein Audiogerät geöffnet. Malen und Stempeln gehen wie immer.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Für kleine Hände, die beim Bewegen keine Taste halten können: Ein Linksklick setzt den Stift auf, der nächste Linksklick hebt ihn ab. Die rechte Taste ebenso: ein Klick setzt den Anfang der geraden Linie, der nächste zieht sie.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>Der Ordner, in dem die Bilder als PNG-Dateien aufgehoben werden (sonst KAPU im Ordner Bilder). none: keine PNG-Dateien.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>Ordner</translation>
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
        <translation>KAPU ist ein Malspielzeug für kleine Kinder: mit der Maus malen, auf der Tastatur wie auf einem
Klavier spielen und vier Bilder aufheben (KAPU1.BMP .. KAPU4.BMP im Ordner, aus dem es gestartet wurde).
Aufgehobene Bilder und das Bild am Ende werden außerdem als PNG-Dateien in KAPU im Ordner Bilder aufbewahrt.

Kindersperre (--lock): Das Fenster füllt den Bildschirm und behält Tastatur und Maus für sich. Die
Tastenkürzel der Arbeitsumgebung wirken nicht, und was ein Kind auch tippt oder klickt, beendet das
Programm nicht. Zum Verlassen Strg und Umschalt gedrückt halten und q, u, i, t tippen.
Nur mit Touchscreen: die Ecken oben links und unten rechts (je etwa 2 cm vom Rand) mit zwei Fingern zugleich
3 Sekunden halten (um jeden Finger füllt sich ein Ring), dann binnen 20 Sekunden die Buchstaben Q, U, I, T der Reihe nach tippen.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Mit Kindersperre starten. Zum Verlassen Strg und Umschalt gedrückt halten und q, u, i, t tippen. Oder die Ecken oben links und unten rechts mit zwei Fingern 3 s halten und die Buchstaben Q, U, I, T tippen.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>Kein Drucker gefunden. Richten Sie einen Drucker ein und versuchen Sie es noch einmal.</translation>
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
        <translation>Farben</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Kräftig</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Daumenkino</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: Das Fenster lässt sich nicht öffnen: Keine grafische Arbeitsumgebung erreichbar (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;). Starten Sie KAPU aus dem Menü der Arbeitsumgebung oder aus einem Terminal darin</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>hellblau</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>白</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>Daumenkino Bild %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>Dicke %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>Position (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Bild konnte nicht in %1 aufgehoben werden</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>OLE konnte nicht initialisiert werden. Prüfen Sie, ob die OLE-Bibliotheken die richtige Version haben.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Einstellungen ändern
Einstellungen</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Spielanleitung zeigen
Spielanleitung</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Hilfe öffnen
Hilfe</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Programm, Version und Copyright zeigen
Über</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Programm beenden
Beenden</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Das Bild drucken
Drucken</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Den Ordner mit den aufgehobenen Bildern öffnen
Bilderordner</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: Kindersperre: Die Arbeitsumgebung hat abgelehnt oder aufgehört, alle Tasten an das Programm zu geben; ihre Tastenkürzel wirken wieder, bis das Fenster wieder aktiv ist</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: Kindersperre: Die Arbeitsumgebung kann nicht alle Tasten an das Programm geben; ihre eigenen Tastenkürzel, falls sie welche hat, werden nicht gesperrt</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: Kindersperre: Die Arbeitsumgebung überlässt dem Programm Tastatur und Maus nicht; ihre Tastenkürzel (Alt+Tab, Alt+F4, die Super-Taste) werden nicht gesperrt</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Kindersperre wirkt nicht: zu einem anderen Fenster wechseln und zurück, dann bei der Frage „Erlauben“ wählen; oder im Anmeldebildschirm „KAPU (child lock)“ wählen</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Kindersperre wirkt nicht: Diese Arbeitsumgebung kann ihre Tastenkürzel nicht anhalten. Im Anmeldebildschirm „KAPU (child lock)“ wählen</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Ob die Kindersperre wirkt, lässt sich nicht prüfen (X11): ohne -platform xcb starten oder im Anmeldebildschirm „KAPU (child lock)“ wählen</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: Kindersperre: Das Programm läuft als X11 unter einer Wayland-Arbeitsumgebung; ob deren Tastenkürzel angehalten sind, lässt sich nicht prüfen</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: Kindersperre: In dieser Arbeitsumgebung führen Handgesten (ein Ziehen vom Bildschirmrand, ein Wischen mit drei Fingern) aus der Sperre heraus. Die Anmeldesitzung „KAPU (child lock)“ hat keine Gesten</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>In dieser Arbeitsumgebung führen Handgesten (Wischen mit drei Fingern und dergleichen) aus der Kindersperre heraus. Die Anmeldesitzung „KAPU (child lock)“ hat keine</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>Kindersperre wirkt nicht: Die Windows-Taste, Alt+Tab und die anderen Tastenkürzel können nicht angehalten werden</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: Kindersperre: Der Tastatur-Hook ließ sich nicht einrichten; die Tastenkürzel von Windows (die Windows-Taste, Alt+Tab, Alt+F4) werden nicht gesperrt</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Strg+Alt+Entf, Windows-Taste+L und den Netzschalter kann kein Programm anhalten</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Die Touch-Gesten von Windows 11 mit drei und vier Fingern führen aus der Sperre heraus (abschalten in Einstellungen, „Bluetooth und Geräte“, „Toucheingabe“)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: Kindersperre: Die Touch-Gesten von Windows 11 mit drei und vier Fingern führen aus der Sperre heraus. Abschalten in Einstellungen, „Bluetooth und Geräte“, „Toucheingabe“</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Zu viele Fehler: in %1 s erneut versuchen</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Für Erwachsene: Zum Verlassen der Kindersperre Q U I T der Reihe nach tippen</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Für Erwachsene: Zum Verlassen die Ecken oben links und unten rechts mit zwei Fingern 3 s halten, dann Q U I T tippen (oder Strg+Umschalt halten und q u i t tippen)</translation>
    </message>
</context>
</TS>

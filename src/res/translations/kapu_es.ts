<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 los desarrolladores de KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  versión 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>Acerca de KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Arrastrar, botón izquierdo</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Dibujar con lápiz/pincel</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Arrastrar, botón derecho</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Trazar una línea recta</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Teclado</translation>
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
        <translation>A–Ñ</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Z–-</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>Círculos, fila de arriba</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Cuadrados, 2.ª fila</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Círculos, 3.ª fila</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Cuadrados, fila de abajo</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Dibujo</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Color de línea</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Azul</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Rojo</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Morado</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Verde</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Celeste</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Amarillo</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Blanco</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Negro</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Línea y modo</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Más fina</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Más gruesa</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Lápiz/pincel</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Animación</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Espacio, Supr</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Borrar el dibujo</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Mayús+F1–F4  Guardar</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Mayús+F5–F8  Abrir</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Retroceso</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Cómo jugar</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Dibujos también en Imágenes/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Salir del bloqueo infantil (para adultos)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Teclado: mantenga Ctrl y Mayús y escriba q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Táctil: mantenga 3 s las esquinas superior izquierda e inferior derecha; toque Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>A&amp;justes...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Cómo jugar...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>A&amp;yuda...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;Acerca de KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Abrir la carpeta de dibujos</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Sin sonido: no se abre ningún dispositivo de audio. Dibujar y estampar funcionan como siempre.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Para manos pequeñas que no pueden mover el ratón con un botón pulsado: un clic izquierdo baja el lápiz y el siguiente clic izquierdo lo levanta; igualmente, un clic derecho fija el inicio de la línea recta y el siguiente la traza.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>La carpeta donde se guardan los dibujos como archivos PNG (si no, KAPU en la carpeta Imágenes). none: ningún archivo PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>carpeta</translation>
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
        <translation>KAPU es un juguete de dibujo para niños pequeños: dibujar con el ratón, tocar el teclado como un
piano y guardar cuatro dibujos (KAPU1.BMP .. KAPU4.BMP en la carpeta desde la que se inicia).
Los dibujos guardados, y el que queda al final, se guardan también como PNG en KAPU, en la carpeta Imágenes.

Bloqueo infantil (--lock): la ventana ocupa toda la pantalla y retiene el teclado y el ratón, así que los
atajos del escritorio no funcionan y nada de lo que el niño teclee o pulse cierra el programa. Para
salir, mantenga pulsadas Ctrl y Mayús y escriba q, u, i, t.
Solo con pantalla táctil: mantenga con dos dedos a la vez las esquinas superior izquierda e inferior derecha
(a unos 2 cm de los bordes) durante 3 segundos (se llena un anillo alrededor de cada dedo) y luego toque en 20 segundos
las letras Q, U, I, T en ese orden.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Iniciar con el bloqueo infantil. Para salir, mantenga pulsadas Ctrl y Mayús y escriba q, u, i, t. O mantenga 3 s con dos dedos las esquinas superior izquierda e inferior derecha y toque las letras Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>No se encontró ninguna impresora. Configure una impresora y vuelva a intentarlo.</translation>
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
        <translation>Tono de color</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Intenso</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Tamaño del lienzo</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animación</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Ajustes</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: no se puede abrir la ventana: no se encuentra ningún escritorio gráfico (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); inicie KAPU desde el menú del escritorio o desde un terminal en el escritorio</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>morado</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>celeste</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>白</source>
        <translation>blanco</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>animación, imagen %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>pincel</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>lápiz</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>grosor %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>posición (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>No se pudo guardar el dibujo en %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>No se pudo iniciar OLE. Compruebe que las bibliotecas OLE tengan la versión correcta.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Cambiar los ajustes
Ajustes</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Mostrar cómo jugar
Cómo jugar</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Abrir la ayuda
Ayuda</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Mostrar el programa, su versión y el copyright
Acerca de</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Salir del programa
Salir</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Imprimir el dibujo
Imprimir</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Abrir la carpeta donde se guardan los dibujos
Carpeta de dibujos</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: bloqueo infantil: el escritorio rechazó o dejó de pasar todas las teclas al programa, así que sus atajos vuelven a funcionar hasta que la ventana vuelva a estar activa</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: bloqueo infantil: el escritorio no ofrece forma de pasar todas las teclas al programa, así que sus propios atajos, si los tiene, no se bloquean</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: bloqueo infantil: el escritorio no deja que el programa retenga el teclado y el ratón, así que sus atajos (Alt+Tab, Alt+F4, la tecla Super) no se bloquean</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>El bloqueo infantil no actúa: cambie a otra ventana y vuelva, y elija «Permitir» cuando se le pregunte; o elija «KAPU (child lock)» en la pantalla de inicio de sesión</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>El bloqueo infantil no actúa: este escritorio no puede detener sus atajos. Elija «KAPU (child lock)» en la pantalla de inicio de sesión</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>No se puede comprobar el bloqueo infantil (X11): inicie sin -platform xcb, o elija «KAPU (child lock)» en la pantalla de inicio de sesión</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: bloqueo infantil: el programa funciona como X11 en un escritorio Wayland, así que no se puede comprobar si los atajos del escritorio están detenidos</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: bloqueo infantil: en este escritorio los gestos con la mano (arrastrar desde el borde de la pantalla, deslizar con tres dedos) pueden salir del bloqueo. La sesión «KAPU (child lock)» de la pantalla de inicio de sesión no tiene gestos</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>En este escritorio los gestos con la mano (deslizar con tres dedos y similares) pueden salir del bloqueo infantil. La sesión «KAPU (child lock)» de la pantalla de inicio de sesión no los tiene</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>El bloqueo infantil no actúa: la tecla Windows, Alt+Tab y los demás atajos no se pueden detener</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: bloqueo infantil: no se pudo instalar el gancho de teclado, así que los atajos de Windows (la tecla Windows, Alt+Tab, Alt+F4) no se bloquean</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ningún programa puede detener Ctrl+Alt+Supr, tecla Windows+L ni el botón de encendido</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Los gestos táctiles de tres y cuatro dedos de Windows 11 pueden salir del bloqueo (desactívelos en Configuración, «Bluetooth y dispositivos», «Entrada táctil»)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: bloqueo infantil: los gestos táctiles de tres y cuatro dedos de Windows 11 pueden salir del bloqueo. Desactívelos en Configuración, «Bluetooth y dispositivos», «Entrada táctil»</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Demasiados errores: vuelva a intentarlo en %1 s</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Para el adulto: para salir del bloqueo infantil, toque Q U I T en este orden</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Para adultos: para salir, mantenga 3 s con dos dedos las esquinas superior izquierda e inferior derecha y toque Q U I T (o mantenga Ctrl+Mayús y escriba q u i t)</translation>
    </message>
</context>
</TS>

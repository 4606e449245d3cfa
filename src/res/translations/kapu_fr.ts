<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 les développeurs de KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  version 2.0 bêta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>À propos de KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Glisser, bouton gauche</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Dessiner au stylo/pinceau</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Glisser, bouton droit</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Tracer une ligne droite</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>１～０</source>
        <translation>1–0</translation>
    </message>
    <message>
        <source>Q～P</source>
        <translation>A–P</translation>
    </message>
    <message>
        <source>A～；</source>
        <translation>Q–M</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>W–!</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>Ronds, rangée du haut</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Carrés, 2e rangée</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Ronds, 3e rangée</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Carrés, rangée du bas</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Bleu</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Rouge</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Violet</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Vert</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Bleu clair</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Jaune</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Blanc</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Noir</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Trait et mode</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Plus fin</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Plus épais</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Stylo/pinceau</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Animation</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Espace, Suppr</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Effacer le dessin</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Dessins</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Maj+F1–F4  Enregistrer</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Maj+F5–F8  Ouvrir</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Effacement</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Dessins aussi dans Images/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Sortir du verrou enfant (pour les adultes)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Clavier : maintenir Ctrl et Maj et taper q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Tactile : tenir 3 s les coins haut gauche et bas droit, puis toucher Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Comment jouer...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;Aide...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>À &amp;propos de KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Ouvrir le dossier des dessins</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>Aucun son : aucun périphérique audio n&apos;est ouvert. Dessiner et tamponner fonctionnent comme d&apos;habitude.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Pour les petites mains qui ne peuvent pas garder un bouton enfoncé en bougeant : un clic gauche pose le stylo, le clic gauche suivant le lève ; de même, un clic droit fixe le début de la ligne droite et le suivant la trace.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>Le dossier où les dessins sont gardés en fichiers PNG (sinon KAPU dans le dossier Images). none : aucun fichier PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>dossier</translation>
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
        <translation>KAPU est un jouet de dessin pour les tout-petits : dessiner avec la souris, jouer du clavier comme d&apos;un
piano et garder quatre dessins (KAPU1.BMP .. KAPU4.BMP dans le dossier d&apos;où il est lancé).
Les dessins gardés, et celui du canevas à la fin, vont aussi en PNG dans KAPU, dans le dossier Images.

Verrou enfant (--lock) : la fenêtre remplit l&apos;écran et garde le clavier et la souris pour elle ; les
raccourcis du bureau n&apos;agissent pas et rien de ce qu&apos;un enfant tape ou clique ne ferme le programme.
Pour en sortir, maintenir Ctrl et Maj enfoncées et taper q, u, i, t.
Avec un écran tactile seul : tenir à deux doigts à la fois les coins haut gauche et bas droit de l&apos;écran
(à 2 cm environ des bords) pendant 3 secondes (un anneau se remplit autour de chaque doigt), puis toucher en 20 secondes
les lettres Q, U, I, T dans cet ordre.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Démarrer avec le verrou enfant. Pour en sortir, maintenir Ctrl et Maj et taper q, u, i, t. Ou tenir 3 s à deux doigts les coins haut gauche et bas droit et toucher les lettres Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>Aucune imprimante trouvée. Installez une imprimante, puis réessayez.</translation>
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
        <translation>Ton des couleurs</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Vif</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Taille du dessin</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Nom de fichier</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu : impossible d&apos;ouvrir la fenêtre : aucun bureau graphique n&apos;est accessible (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;) ; lancez KAPU depuis le menu du bureau ou depuis un terminal du bureau</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>白</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>animation, image %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>pinceau</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>stylo</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>épaisseur %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>position (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Impossible de garder le dessin dans %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>L&apos;initialisation d&apos;OLE a échoué. Vérifiez que les bibliothèques OLE sont de la bonne version.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Modifier les paramètres
Paramètres</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Montrer comment jouer
Comment jouer</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Ouvrir l&apos;aide
Aide</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Montrer le programme, sa version et le copyright
À propos</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Quitter le programme
Quitter</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Imprimer le dessin
Imprimer</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Ouvrir le dossier où les dessins sont gardés
Dossier des dessins</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu : verrou enfant : le bureau a refusé ou cessé de transmettre toutes les touches au programme ; ses raccourcis agissent de nouveau jusqu&apos;à ce que la fenêtre soit de nouveau active</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu : verrou enfant : le bureau n&apos;offre aucun moyen de transmettre toutes les touches au programme ; ses propres raccourcis, s&apos;il en a, ne sont pas bloqués</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu : verrou enfant : le bureau ne laisse pas le programme garder le clavier et la souris ; ses raccourcis (Alt+Tab, Alt+F4, la touche Super) ne sont pas bloqués</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Verrou enfant inactif : passer à une autre fenêtre puis revenir, et choisir « Autoriser » à la demande ; ou choisir « KAPU (child lock) » à l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Verrou enfant inactif : ce bureau ne peut pas suspendre ses raccourcis. Choisir « KAPU (child lock) » à l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Impossible de vérifier le verrou enfant (X11) : démarrer sans -platform xcb, ou choisir « KAPU (child lock) » à l&apos;écran de connexion</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu : verrou enfant : le programme tourne en X11 sous un bureau Wayland ; impossible de vérifier si les raccourcis du bureau sont suspendus</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu : verrou enfant : sur ce bureau, les gestes de la main (un glissement depuis le bord de l&apos;écran, un balayage à trois doigts) peuvent sortir du verrou. La session « KAPU (child lock) » de l&apos;écran de connexion n&apos;a pas de gestes</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>Sur ce bureau, les gestes de la main (balayage à trois doigts, etc.) peuvent sortir du verrou enfant. La session « KAPU (child lock) » de l&apos;écran de connexion n&apos;en a pas</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>Verrou enfant inactif : la touche Windows, Alt+Tab et les autres raccourcis ne peuvent pas être bloqués</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu : verrou enfant : le crochet clavier n&apos;a pas pu être installé ; les raccourcis de Windows (la touche Windows, Alt+Tab, Alt+F4) ne sont pas bloqués</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Ctrl+Alt+Suppr, touche Windows+L et le bouton d&apos;alimentation ne peuvent être bloqués par aucun programme</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Les gestes tactiles à trois et quatre doigts de Windows 11 peuvent sortir du verrou (les désactiver dans Paramètres, « Bluetooth et appareils », « Tactile »)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu : verrou enfant : les gestes tactiles à trois et quatre doigts de Windows 11 peuvent sortir du verrou. Les désactiver dans Paramètres, « Bluetooth et appareils », « Tactile »</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Trop d&apos;erreurs : réessayez dans %1 s</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Pour l&apos;adulte : pour sortir du verrou enfant, touchez Q U I T dans cet ordre</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Pour les adultes : pour sortir, tenez 3 s à deux doigts les coins haut gauche et bas droit, puis touchez Q U I T (ou maintenez Ctrl+Maj et tapez q u i t)</translation>
    </message>
</context>
</TS>

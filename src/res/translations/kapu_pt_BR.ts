<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 os desenvolvedores do KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  versão 2.0 beta 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>Sobre o KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>Arrastar, botão esquerdo</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>Desenhar com lápis/pincel</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>Arrastar, botão direito</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>Traçar uma linha reta</translation>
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
        <translation>A–Ç</translation>
    </message>
    <message>
        <source>Z～/</source>
        <translation>Z–;</translation>
    </message>
    <message>
        <source>画面上部に丸を描画</source>
        <translation>Círculos, fileira de cima</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>Quadrados, 2ª fileira</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>Círculos, 3ª fileira</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>Quadrados, fileira de baixo</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  Azul</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  Vermelho</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  Roxo</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  Verde</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  Azul-claro</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  Amarelo</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  Branco</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  Preto</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>Linha e modo</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    Mais fina</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  Mais grossa</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  Lápis/pincel</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  Animação</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>Espaço, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>Apagar o desenho</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>Desenhos</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1–F4  Salvar</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5–F8  Abrir</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>Como brincar</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>Desenhos também em Imagens/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>Sair do bloqueio infantil (para adultos)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>Teclado: segure Ctrl e Shift e digite q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>Toque: segure 3 s os cantos superior esquerdo e inferior direito; toque Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;Configurações...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;Como brincar...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>Aj&amp;uda...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;Sobre o KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;Abrir a pasta dos desenhos</translation>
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
        <translation>Sem sons: nenhum dispositivo de áudio é aberto. Desenhar e carimbar funcionam como sempre.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>Para mãos pequenas que não conseguem mover o mouse segurando um botão: um clique esquerdo abaixa o lápis e o clique esquerdo seguinte o levanta; da mesma forma, um clique direito fixa o início da linha reta e o seguinte a traça.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>A pasta onde os desenhos são guardados como arquivos PNG (normalmente KAPU na pasta Imagens). none: nenhum arquivo PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>pasta</translation>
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
        <translation>KAPU é um brinquedo de desenho para crianças pequenas: desenhar com o mouse, tocar o teclado como um
piano e guardar quatro desenhos (KAPU1.BMP .. KAPU4.BMP na pasta de onde ele foi aberto).
Os desenhos guardados, e o que fica no fim, vão também como PNG para KAPU, na pasta Imagens.

Bloqueio infantil (--lock): a janela ocupa a tela inteira e segura o teclado e o mouse, então os atalhos
da área de trabalho não funcionam e nada que a criança digite ou clique fecha o programa. Para sair,
segure Ctrl e Shift e digite q, u, i, t.
Só com tela sensível ao toque: segure com dois dedos ao mesmo tempo os cantos superior esquerdo e inferior direito
(a cerca de 2 cm das bordas) por 3 segundos (um anel se completa em volta de cada dedo) e depois toque em até
20 segundos as letras Q, U, I, T nessa ordem.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>Iniciar com o bloqueio infantil. Para sair, segure Ctrl e Shift e digite q, u, i, t. Ou segure com dois dedos por 3 s os cantos superior esquerdo e inferior direito e toque as letras Q, U, I, T.</translation>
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
        <translation>Nenhuma impressora encontrada. Configure uma impressora e tente de novo.</translation>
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
        <translation>Tom das cores</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>Vivo</translation>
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
        <translation>Fundo</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Preto</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>白</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>Tamanho do desenho</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>Animação</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>Velocidade</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Configurações</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: não é possível abrir a janela: nenhuma área de trabalho gráfica foi encontrada (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); abra o KAPU pelo menu da área de trabalho ou por um terminal na área de trabalho</translation>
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
        <translation>vermelho</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>白</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>animação, imagem %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>pincel</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>lápis</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>espessura %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>posição (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>Não foi possível guardar o desenho em %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>Falha ao inicializar o OLE. Verifique se as bibliotecas OLE estão na versão correta.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>Alterar as configurações
Configurações</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>Mostrar como brincar
Como brincar</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>Abrir a ajuda
Ajuda</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>Mostrar o programa, a versão e os direitos autorais
Sobre</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>Sair do programa
Sair</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>Imprimir o desenho
Imprimir</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>Abrir a pasta onde os desenhos são guardados
Pasta dos desenhos</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: bloqueio infantil: a área de trabalho recusou ou deixou de passar todas as teclas ao programa, então os atalhos dela voltam a funcionar até a janela ficar ativa de novo</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: bloqueio infantil: a área de trabalho não tem como passar todas as teclas ao programa, então os atalhos dela, se houver, não são bloqueados</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: bloqueio infantil: a área de trabalho não deixa o programa segurar o teclado e o mouse, então os atalhos dela (Alt+Tab, Alt+F4, a tecla Super) não são bloqueados</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>O bloqueio infantil não está ativo: mude para outra janela e volte, e escolha “Permitir” quando perguntado; ou escolha “KAPU (child lock)” na tela de login</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>O bloqueio infantil não está ativo: esta área de trabalho não consegue parar os atalhos dela. Escolha “KAPU (child lock)” na tela de login</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>Não é possível verificar o bloqueio infantil (X11): inicie sem -platform xcb, ou escolha “KAPU (child lock)” na tela de login</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: bloqueio infantil: o programa roda como X11 numa área de trabalho Wayland, então não é possível verificar se os atalhos dela estão parados</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: bloqueio infantil: nesta área de trabalho, gestos com a mão (arrastar a partir da borda da tela, deslizar com três dedos) podem sair do bloqueio. A sessão “KAPU (child lock)” da tela de login não tem gestos</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>Nesta área de trabalho, gestos com a mão (deslizar com três dedos e afins) podem sair do bloqueio infantil. A sessão “KAPU (child lock)” da tela de login não tem gestos</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>O bloqueio infantil não está ativo: a tecla Windows, Alt+Tab e os outros atalhos não podem ser parados</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: bloqueio infantil: não foi possível instalar o gancho de teclado, então os atalhos do Windows (a tecla Windows, Alt+Tab, Alt+F4) não são bloqueados</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>Nenhum programa consegue parar Ctrl+Alt+Del, tecla Windows+L nem o botão de energia</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>Os gestos de toque com três e quatro dedos do Windows 11 podem sair do bloqueio (desative em Configurações, “Bluetooth e dispositivos”, “Toque”)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: bloqueio infantil: os gestos de toque com três e quatro dedos do Windows 11 podem sair do bloqueio. Desative em Configurações, “Bluetooth e dispositivos”, “Toque”</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>Erros demais: tente de novo em %1 s</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>Para o adulto: para sair do bloqueio infantil, toque Q U I T nessa ordem</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>Para adultos: para sair, segure com dois dedos por 3 s os cantos superior esquerdo e inferior direito e toque Q U I T (ou segure Ctrl+Shift e digite q u i t)</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 מפתחי KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  גרסה 2.0 בטא 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>אודות KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>גרירה בלחצן שמאלי</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>ציור בעט/במברשת</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>גרירה בלחצן ימני</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>ציור קו ישר</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>מקלדת</translation>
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
        <translation>עיגולים, שורה עליונה</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>ריבועים, שורה שנייה</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>עיגולים, שורה שלישית</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>ריבועים, שורה תחתונה</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>ציור</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>צבע הקו</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  כחול</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  אדום</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  סגול</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  ירוק</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  תכלת</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  צהוב</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  לבן</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  שחור</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>קו ומצב</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    דק יותר</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  עבה יותר</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  עט/מברשת</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  אנימציה</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>רווח, Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>ניקוי הציור</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>ציורים</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1–F4  שמירה</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5–F8  פתיחה</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>ביטול פעולה</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>איך משחקים</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>הציורים גם בתמונות/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>יציאה מנעילת ילדים (למבוגרים)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>מקלדת: להחזיק Ctrl ו-Shift ולהקליד q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>מגע: להחזיק 3 שנ&apos; את הפינות השמאלית העליונה והימנית התחתונה, ואז לגעת ב-Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;קובץ</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>&amp;הגדרות...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>איך &amp;משחקים...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>&amp;עזרה...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;אודות KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;פתיחת תיקיית הציורים</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;הדפסה...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>ללא צלילים: שום התקן שמע לא נפתח. הציור וההחתמה פועלים כרגיל.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>לידיים קטנות שעוד לא מזיזות את העכבר כשלחצן לחוץ: לחיצה שמאלית מורידה את העט והלחיצה השמאלית הבאה מרימה אותו; כך גם הלחצן הימני: לחיצה קובעת את תחילת הקו הישר והלחיצה הבאה מציירת אותו.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>התיקייה שבה הציורים נשמרים כקובצי PNG (בדרך כלל KAPU בתיקיית התמונות). none: ללא קובצי PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>תיקייה</translation>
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
        <translation>KAPU הוא צעצוע ציור לילדים קטנים: מציירים בעכבר, מנגנים במקלדת כמו בפסנתר ושומרים ארבעה
ציורים (KAPU1.BMP .. KAPU4.BMP בתיקייה שממנה הופעל).
ציורים שנשמרו, והציור שעל הבד בסיום, נשמרים גם כקובצי PNG בתיקייה KAPU שבתיקיית התמונות.

נעילת ילדים (--lock): החלון ממלא את המסך ומחזיק את המקלדת והעכבר, כך שקיצורי הדרך של שולחן
העבודה לא פועלים ושום דבר שהילד מקליד או לוחץ לא סוגר את התוכנית. כדי לצאת, יש להחזיק
Ctrl ו-Shift ולהקליד q, u, i, t.
עם מסך מגע בלבד: להחזיק בשתי אצבעות יחד את הפינה השמאלית העליונה ואת הימנית התחתונה של המסך (כ-2 ס&quot;מ מהשוליים)
במשך 3 שניות (טבעת מתמלאת סביב כל אצבע), ואז לגעת תוך 20 שניות באותיות Q, U, I, T לפי הסדר.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>הפעלה בנעילת ילדים. כדי לצאת, יש להחזיק Ctrl ו-Shift ולהקליד q, u, i, t. או להחזיק בשתי אצבעות 3 שניות את הפינה השמאלית העליונה ואת הימנית התחתונה ולגעת באותיות Q, U, I, T.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>לא נמצאה מדפסת. יש להגדיר מדפסת ולנסות שוב.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>色調</source>
        <translation>עוצמת צבע</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>עזה</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>רגילה</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>רכה</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>רקע</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>אפור</translation>
    </message>
    <message>
        <source>白</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>גודל הציור</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>אנימציה</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>שם קובץ</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>מהירות</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>מהירה</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>איטית</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>הגדרות</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: לא ניתן לפתוח את החלון: אין חיבור לשולחן עבודה גרפי (DISPLAY=&quot;%1&quot;, WAYLAND_DISPLAY=&quot;%2&quot;); יש להפעיל את KAPU מתפריט שולחן העבודה או ממסוף בשולחן העבודה</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>כחול</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>אדום</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>סגול</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>ירוק</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>תכלת</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>צהוב</translation>
    </message>
    <message>
        <source>白</source>
        <translation>לבן</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>שחור</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>אנימציה, תמונה %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>מברשת</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>עט</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>עובי %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>מיקום (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>לא ניתן היה לשמור את הציור ב־%1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>אתחול OLE נכשל. יש לוודא שגרסת ספריות OLE נכונה.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>מוכן</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>שינוי ההגדרות
הגדרות</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>הצגת הסבר איך משחקים
איך משחקים</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>פתיחת העזרה
עזרה</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>הצגת פרטי התוכנית, הגרסה וזכויות היוצרים
אודות</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>יציאה מהתוכנית
יציאה</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>הדפסת הציור
הדפסה</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>פתיחת התיקייה שבה נשמרים הציורים
תיקיית הציורים</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: נעילת ילדים: שולחן העבודה סירב או הפסיק להעביר את כל המקשים לתוכנית, ולכן קיצורי הדרך שלו פועלים שוב עד שהחלון יהיה פעיל שוב</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: נעילת ילדים: בשולחן העבודה אין דרך להעביר את כל המקשים לתוכנית, ולכן קיצורי הדרך שלו, אם יש כאלה, אינם נחסמים</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: נעילת ילדים: שולחן העבודה לא מאפשר לתוכנית להחזיק את המקלדת והעכבר, ולכן קיצורי הדרך שלו (Alt+Tab, Alt+F4, מקש Super) אינם נחסמים</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>נעילת הילדים לא פועלת: יש לעבור לחלון אחר ולחזור, ולבחור &quot;לאפשר&quot; כשנשאלים; או לבחור &quot;KAPU (child lock)&quot; במסך הכניסה</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>נעילת הילדים לא פועלת: שולחן העבודה הזה לא יכול לעצור את קיצורי הדרך שלו. יש לבחור &quot;KAPU (child lock)&quot; במסך הכניסה</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>אי אפשר לבדוק את נעילת הילדים (X11): יש להפעיל בלי -platform xcb, או לבחור &quot;KAPU (child lock)&quot; במסך הכניסה</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: נעילת ילדים: התוכנית פועלת כ-X11 תחת שולחן עבודה Wayland, ולכן אי אפשר לבדוק אם קיצורי הדרך של שולחן העבודה נעצרו</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: נעילת ילדים: בשולחן העבודה הזה תנועות יד (גרירה מקצה המסך, החלקה בשלוש אצבעות) יכולות לצאת מהנעילה. בהפעלה &quot;KAPU (child lock)&quot; שבמסך הכניסה אין תנועות</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>בשולחן העבודה הזה תנועות יד (החלקה בשלוש אצבעות וכדומה) יכולות לצאת מנעילת הילדים. בהפעלה &quot;KAPU (child lock)&quot; שבמסך הכניסה אין כאלה</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>נעילת הילדים לא פועלת: אי אפשר לעצור את מקש Windows,‏ Alt+Tab ושאר קיצורי הדרך</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: נעילת ילדים: לא ניתן היה להתקין את מלכודת המקלדת, ולכן קיצורי הדרך של Windows (מקש Windows,‏ Alt+Tab,‏ Alt+F4) אינם נחסמים</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>אף תוכנית לא יכולה לעצור את Ctrl+Alt+Del,‏ מקש Windows+L ואת כפתור ההפעלה</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>מחוות המגע בשלוש ובארבע אצבעות של Windows 11 יכולות לצאת מהנעילה (אפשר לכבות אותן בהגדרות, &quot;Bluetooth ומכשירים&quot;, &quot;מגע&quot;)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: נעילת ילדים: מחוות המגע בשלוש ובארבע אצבעות של Windows 11 יכולות לצאת מהנעילה. אפשר לכבות אותן בהגדרות, &quot;Bluetooth ומכשירים&quot;, &quot;מגע&quot;</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>יותר מדי טעויות: אפשר לנסות שוב בעוד %1 שנ&apos;</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>למבוגר: כדי לצאת מנעילת הילדים, יש לגעת ב-Q U I T לפי הסדר</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>למבוגרים: כדי לצאת, יש להחזיק בשתי אצבעות 3 שניות את הפינה השמאלית העליונה ואת הימנית התחתונה, ואז לגעת ב-Q U I T (או להחזיק Ctrl+Shift ולהקליד q u i t)</translation>
    </message>
</context>
</TS>

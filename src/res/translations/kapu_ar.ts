<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="ja">
<context>
    <name>About</name>
    <message>
        <source>Copyright (C) 2026 KAPU の開発者たち</source>
        <translation>Copyright (C) 2026 مطوّرو KAPU</translation>
    </message>
    <message>
        <source>ノルカポ for Windows  KAPU Ver.2.0β1</source>
        <translation>KAPU  الإصدار 2.0 بيتا 1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>バージョン情報 KAPU</source>
        <translation>عن KAPU</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>マウス左ボタンドラッグ</source>
        <translation>السحب بالزر الأيسر</translation>
    </message>
    <message>
        <source>ペン描画／ブラシ描画</source>
        <translation>الرسم بالقلم/الفرشاة</translation>
    </message>
    <message>
        <source>マウス右ボタンドラッグ</source>
        <translation>السحب بالزر الأيمن</translation>
    </message>
    <message>
        <source>ラバーバンドによる直線描画</source>
        <translation>رسم خط مستقيم</translation>
    </message>
    <message>
        <source>キーボード</source>
        <translation>لوحة المفاتيح</translation>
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
        <translation>دوائر، الصف العلوي</translation>
    </message>
    <message>
        <source>画面上寄りに四角を描画</source>
        <translation>مربعات، الصف الثاني</translation>
    </message>
    <message>
        <source>画面下寄りに丸を描画</source>
        <translation>دوائر، الصف الثالث</translation>
    </message>
    <message>
        <source>画面下部に四角を描画</source>
        <translation>مربعات، الصف السفلي</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>الرسم</translation>
    </message>
    <message>
        <source>線の色</source>
        <translation>لون الخط</translation>
    </message>
    <message>
        <source>Ｆ１&#x3000;青</source>
        <translation>F1  أزرق</translation>
    </message>
    <message>
        <source>Ｆ２&#x3000;赤</source>
        <translation>F2  أحمر</translation>
    </message>
    <message>
        <source>Ｆ３&#x3000;紫</source>
        <translation>F3  بنفسجي</translation>
    </message>
    <message>
        <source>Ｆ４&#x3000;緑</source>
        <translation>F4  أخضر</translation>
    </message>
    <message>
        <source>Ｆ５&#x3000;水色</source>
        <translation>F5  أزرق فاتح</translation>
    </message>
    <message>
        <source>Ｆ６&#x3000;黄色</source>
        <translation>F6  أصفر</translation>
    </message>
    <message>
        <source>Ｆ７&#x3000;白</source>
        <translation>F7  أبيض</translation>
    </message>
    <message>
        <source>Ｆ８&#x3000;黒</source>
        <translation>F8  أسود</translation>
    </message>
    <message>
        <source>線の切替</source>
        <translation>الخط والوضع</translation>
    </message>
    <message>
        <source>Ｆ９&#x3000;&#x3000;線を細く</source>
        <translation>F9    أرفع</translation>
    </message>
    <message>
        <source>Ｆ１０&#x3000;線を太く</source>
        <translation>F10  أسمك</translation>
    </message>
    <message>
        <source>Ｆ１１&#x3000;ペン／ブラシ</source>
        <translation>F11  قلم/فرشاة</translation>
    </message>
    <message>
        <source>Ｆ１２&#x3000;描画／アニメ</source>
        <translation>F12  رسوم متحركة</translation>
    </message>
    <message>
        <source>スペース, Delete</source>
        <translation>مسافة، Delete</translation>
    </message>
    <message>
        <source>画面消去</source>
        <translation>مسح الرسم</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>الرسومات</translation>
    </message>
    <message>
        <source>shift + Ｆ１～Ｆ４&#x3000;画面セーブ</source>
        <translation>Shift+F1–F4  حفظ</translation>
    </message>
    <message>
        <source>shift + Ｆ５～Ｆ８&#x3000;画面ロード</source>
        <translation>Shift+F5–F8  فتح</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Ctrl+Z, Alt+BS</source>
        <translation>Ctrl+Z, Alt+Backspace</translation>
    </message>
    <message>
        <source>遊び方</source>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>絵はピクチャの KAPU にも残ります</source>
        <translation>الرسومات أيضًا في الصور/KAPU</translation>
    </message>
    <message>
        <source>こどもロックを出るには（おとなの方へ）</source>
        <translation>الخروج من قفل الأطفال (للكبار)</translation>
    </message>
    <message>
        <source>キーボード: Ctrl と Shift を押したまま q u i t と押す</source>
        <translation>لوحة المفاتيح: اضغط مع الاستمرار على Ctrl وShift واكتب q u i t</translation>
    </message>
    <message>
        <source>タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ</source>
        <translation>اللمس: المس الزاويتين العلوية اليسرى والسفلية اليمنى 3 ث، ثم انقر Q U I T</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>アプリケーションの終了(&amp;X)</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>設定(&amp;S)...</source>
        <translation>الإ&amp;عدادات...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>遊び方(&amp;A)...</source>
        <translation>&amp;طريقة اللعب...</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)...</source>
        <translation>م&amp;ساعدة...</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;V)...</source>
        <translation>&amp;عن KAPU...</translation>
    </message>
    <message>
        <source>絵のフォルダーを開く(&amp;O)</source>
        <translation>&amp;فتح مجلد الرسومات</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;طباعة...</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>音を出しません。サウンドデバイスは開きません。絵をかくこと、スタンプはいつもどおりです。</source>
        <translation>بلا أصوات: لا يُفتح أي جهاز صوت. الرسم والأختام تعمل كالمعتاد.</translation>
    </message>
    <message>
        <source>ボタンを押したまま動かせない小さな手のために: 左クリックでペンを下ろし、もう一度の左クリックで上げます。右ボタンも同じように、直線の始まりを決めて、次のクリックで引きます。</source>
        <translation>لليد الصغيرة التي لا تستطيع تحريك الفأرة والزر مضغوط: نقرة بالزر الأيسر تُنزل القلم والنقرة اليسرى التالية ترفعه؛ وكذلك الزر الأيمن: نقرة تحدد بداية الخط المستقيم والتالية ترسمه.</translation>
    </message>
    <message>
        <source>絵を PNG で残すフォルダー（ふだんは「ピクチャ」フォルダーの KAPU）。none: PNG では残しません。</source>
        <translation>المجلد الذي تُحفظ فيه الرسومات ملفات PNG (عادةً KAPU في مجلد الصور). none: لا تُحفظ ملفات PNG.</translation>
    </message>
    <message>
        <source>フォルダー</source>
        <translation>مجلد</translation>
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
        <translation>KAPU لعبة رسم للأطفال الصغار: ارسم بالفأرة، واعزف على لوحة المفاتيح كأنها بيانو، واحتفظ بأربع
رسومات (KAPU1.BMP .. KAPU4.BMP في المجلد الذي شُغّل منه).
تُحفظ الرسومات المحفوظة، والرسمة الأخيرة عند الإنهاء، أيضًا ملفات PNG في KAPU داخل مجلد الصور.

قفل الأطفال (--lock): تملأ النافذة الشاشة وتستأثر بلوحة المفاتيح والفأرة، فلا تعمل اختصارات سطح
المكتب، ولا يُغلَق البرنامج مهما كتب الطفل أو نقر. للخروج، اضغط مع الاستمرار على Ctrl وShift
واكتب q, u, i, t.
مع شاشة لمس فقط: المس بإصبعين معًا الزاويتين العلوية اليسرى والسفلية اليمنى من الشاشة (على بعد 2 سم تقريبًا من الحواف)
مدة 3 ثوانٍ (تمتلئ حلقة حول كل إصبع)، ثم انقر خلال 20 ثانية على الحروف Q وU وI وT بهذا الترتيب.</translation>
    </message>
    <message>
        <source>こどもロックで起動します。終わるには、Ctrl と Shift を押したまま q, u, i, t と押すか、左上と右下の角を2本の指で3秒押さえて、Q, U, I, T のタイルをタップします。</source>
        <translation>البدء بقفل الأطفال. للخروج، اضغط مع الاستمرار على Ctrl وShift واكتب q, u, i, t. أو المس بإصبعين الزاويتين العلوية اليسرى والسفلية اليمنى مدة 3 ثوانٍ وانقر على الحروف Q وU وI وT.</translation>
    </message>
</context>
<context>
    <name>Print</name>
    <message>
        <source>印刷</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>プリンターが見つかりません。プリンターを設定してから、もう一度ためしてください。</source>
        <translation>لم يُعثر على طابعة. اضبط طابعة ثم حاول مرة أخرى.</translation>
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
        <translation>درجة الألوان</translation>
    </message>
    <message>
        <source>くっきり</source>
        <translation>زاهية</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>ソフト</source>
        <translation>هادئة</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>グレー</source>
        <translation>رمادي</translation>
    </message>
    <message>
        <source>白</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>ウィンドウサイズ</source>
        <translation>حجم اللوحة</translation>
    </message>
    <message>
        <source>アニメーション</source>
        <translation>رسوم متحركة</translation>
    </message>
    <message>
        <source>共通ファイル名</source>
        <translation>اسم الملف</translation>
    </message>
    <message>
        <source>表示速度</source>
        <translation>السرعة</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>سريعة</translation>
    </message>
    <message>
        <source>ゆっくり</source>
        <translation>بطيئة</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>الإعدادات</translation>
    </message>
</context>
<context>
    <name>StartupGuard</name>
    <message>
        <source>kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=&quot;%1&quot;、WAYLAND_DISPLAY=&quot;%2&quot;）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください</source>
        <translation>kapu: تعذّر فتح النافذة: لا يمكن الوصول إلى سطح مكتب رسومي (DISPLAY=&quot;%1&quot;، WAYLAND_DISPLAY=&quot;%2&quot;)؛ شغّل KAPU من قائمة سطح المكتب أو من طرفية على سطح المكتب</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>青</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>紫</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>緑</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>水色</source>
        <translation>أزرق فاتح</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>白</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>アニメーション 画像%1</source>
        <translation>رسوم متحركة، صورة %1</translation>
    </message>
    <message>
        <source>ブラシ</source>
        <translation>فرشاة</translation>
    </message>
    <message>
        <source>ペン</source>
        <translation>قلم</translation>
    </message>
    <message>
        <source>太さ %1</source>
        <translation>سُمك الخط %1</translation>
    </message>
    <message>
        <source>位置(%1,%2)</source>
        <translation>الموضع (%1,%2)</translation>
    </message>
    <message>
        <source>絵を %1 に残せませんでした</source>
        <translation>تعذّر حفظ الرسمة في %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。</source>
        <translation>تعذّرت تهيئة OLE. تأكد من أن إصدار مكتبات OLE صحيح.</translation>
    </message>
    <message>
        <source>レディ</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>設定を変更する
設定</source>
        <translation>تغيير الإعدادات
الإعدادات</translation>
    </message>
    <message>
        <source>遊び方を表示する
遊び方</source>
        <translation>عرض طريقة اللعب
طريقة اللعب</translation>
    </message>
    <message>
        <source>ヘルプを表示する
ヘルプ</source>
        <translation>فتح المساعدة
مساعدة</translation>
    </message>
    <message>
        <source>プログラム情報、バージョン、著作権を表示する
バージョン情報</source>
        <translation>عرض معلومات البرنامج وإصداره وحقوق النشر
عن البرنامج</translation>
    </message>
    <message>
        <source>アプリケーションを終了する
終了</source>
        <translation>إنهاء البرنامج
خروج</translation>
    </message>
    <message>
        <source>ノルカポ for Windows</source>
        <translation>KAPU</translation>
    </message>
    <message>
        <source>絵を印刷する
印刷</source>
        <translation>طباعة الرسمة
طباعة</translation>
    </message>
    <message>
        <source>とっておいた絵のフォルダーを開く
絵のフォルダー</source>
        <translation>فتح المجلد الذي تُحفظ فيه الرسومات
مجلد الرسومات</translation>
    </message>
</context>
<context>
    <name>kapu::ChildLock</name>
    <message>
        <source>kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます</source>
        <translation>kapu: قفل الأطفال: رفض سطح المكتب أو توقف عن تمرير كل المفاتيح إلى البرنامج، لذا تعمل اختصاراته مجددًا حتى تصبح النافذة نشطة مرة أخرى</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、デスクトップのショートカットがあれば、それは止められません</source>
        <translation>kapu: قفل الأطفال: لا يوفّر سطح المكتب طريقة لتمرير كل المفاتيح إلى البرنامج، لذا لا تُمنع اختصاراته الخاصة إن وُجدت</translation>
    </message>
    <message>
        <source>kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット（Alt+Tab、Alt+F4、Super キー）は止められません</source>
        <translation>kapu: قفل الأطفال: لا يسمح سطح المكتب للبرنامج بالاستئثار بلوحة المفاتيح والفأرة، لذا لا تُمنع اختصاراته (Alt+Tab وAlt+F4 ومفتاح Super)</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>قفل الأطفال لا يعمل: انتقل إلى نافذة أخرى ثم عُد، واختر «سماح» عند السؤال؛ أو اختر «KAPU (child lock)» في شاشة الدخول</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: このデスクトップではショートカットが止まりません。ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>قفل الأطفال لا يعمل: لا يستطيع سطح المكتب هذا إيقاف اختصاراته. اختر «KAPU (child lock)» في شاشة الدخول</translation>
    </message>
    <message>
        <source>こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、ログイン画面で「KAPU (こどもロック)」を選んでください</source>
        <translation>لا يمكن التحقق من قفل الأطفال (X11): شغّل البرنامج دون -platform xcb، أو اختر «KAPU (child lock)» في شاشة الدخول</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、デスクトップのショートカットが止まっているかどうか、確かめられません</source>
        <translation>kapu: قفل الأطفال: يعمل البرنامج كـ X11 تحت سطح مكتب Wayland، لذا لا يمكن التحقق من إيقاف اختصارات سطح المكتب</translation>
    </message>
    <message>
        <source>kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU (こどもロック)」にはジェスチャーがありません</source>
        <translation>kapu: قفل الأطفال: في سطح المكتب هذا يمكن لإيماءات اليد (السحب من حافة الشاشة، التمرير بثلاثة أصابع) الخروج من القفل. جلسة «KAPU (child lock)» في شاشة الدخول بلا إيماءات</translation>
    </message>
    <message>
        <source>このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。ログイン画面の「KAPU (こどもロック)」にはありません</source>
        <translation>في سطح المكتب هذا يمكن لإيماءات اليد (التمرير بثلاثة أصابع وما شابه) الخروج من قفل الأطفال. جلسة «KAPU (child lock)» في شاشة الدخول بلا إيماءات</translation>
    </message>
    <message>
        <source>こどもロックが効いていません: Windows キーや Alt+Tab などのショートカットを止められません</source>
        <translation>قفل الأطفال لا يعمل: لا يمكن إيقاف مفتاح Windows وAlt+Tab وسائر الاختصارات</translation>
    </message>
    <message>
        <source>kapu: こどもロック: キーボードのフックを入れられないため、Windows のショートカット（Windows キー、Alt+Tab、Alt+F4）は止められません</source>
        <translation>kapu: قفل الأطفال: تعذّر تثبيت خطّاف لوحة المفاتيح، لذا لا تُمنع اختصارات Windows (مفتاح Windows وAlt+Tab وAlt+F4)</translation>
    </message>
    <message>
        <source>Ctrl+Alt+Del、Windows キー+L、電源ボタンは、どのプログラムにも止められません</source>
        <translation>لا يستطيع أي برنامج إيقاف Ctrl+Alt+Del ومفتاح Windows+L وزر التشغيل</translation>
    </message>
    <message>
        <source>Windows 11 の3本指・4本指のタッチジェスチャーではロックから出られます（設定の「Bluetooth とデバイス」→「タッチ」でオフにできます）</source>
        <translation>يمكن لإيماءات اللمس بثلاثة وأربعة أصابع في Windows 11 الخروج من القفل (أوقفها من الإعدادات، «Bluetooth والأجهزة»، «اللمس»)</translation>
    </message>
    <message>
        <source>kapu: こどもロック: Windows 11 の3本指・4本指のタッチジェスチャーでロックの外に出られます。設定の「Bluetooth とデバイス」→「タッチ」でオフにできます</source>
        <translation>kapu: قفل الأطفال: يمكن لإيماءات اللمس بثلاثة وأربعة أصابع في Windows 11 الخروج من القفل. أوقفها من الإعدادات، «Bluetooth والأجهزة»، «اللمس»</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutPanel</name>
    <message>
        <source>間違いが続いたので、あと %1 秒たってからもう一度どうぞ</source>
        <translation>أخطاء كثيرة: حاول مرة أخرى بعد %1 ث</translation>
    </message>
    <message>
        <source>保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください</source>
        <translation>إلى الكبار: للخروج من قفل الأطفال انقر Q U I T بهذا الترتيب</translation>
    </message>
</context>
<context>
    <name>kapu::WayOutTouch</name>
    <message>
        <source>保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）</source>
        <translation>إلى الكبار: للخروج المس بإصبعين الزاويتين العلوية اليسرى والسفلية اليمنى مدة 3 ثوانٍ، ثم انقر Q U I T (أو اضغط مع الاستمرار على Ctrl+Shift واكتب q u i t)</translation>
    </message>
</context>
</TS>

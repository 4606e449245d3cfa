// The program in the desktop's language: which language a desktop gets, every window's texts in it, and
// every text fitting its control. The walk over the windows runs once per desktop language, each in a
// process of its own (tests/CMakeLists.txt sets LANG or LANGUAGE and the language expected).
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextBrowser>
#include <QTextLayout>

#include "res/qt/help_windows.h"
#include "res/qt/translations.h"
#include "settings/qt/window_size_dialog.h"
#include "support/gui_helpers.h"
#include "view/qt/status_line_pane.h"

namespace kapu {
namespace {

TEST(LanguageTest, TheFirstShippedLanguageWinsElseEnglishAndCMeansJapanese)
{
    const QStringList shipped{"ja", "en", "pt_BR"};
    struct Case {
        QStringList ui;
        const char* expected;
    };
    const Case cases[] = {
        {{"en-US", "en-Latn-US", "en"}, "en"},
        {{"de-DE", "de-Latn-DE", "de"}, "en"},  // not shipped: English
        {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        {{"C"}, "ja"},
        {{"POSIX"}, "ja"},
        {{}, "ja"},
        {{"fr", "fr-FR", "ja", "en"}, "ja"},  // the first shipped one, not the fallback
        {{"de", "en-GB"}, "en"},
        {{"pt-BR", "pt"}, "pt_BR"},  // the full name where that is what ships
        {{"pt-PT", "pt"}, "pt_BR"},  // another Portuguese: the one shipped, rather than English
        {{"EN-us"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.ui, shipped), QString::fromLatin1(c.expected)) << c.ui.join(',').toStdString();
    EXPECT_TRUE(ShippedLanguages().contains("ja"));
    EXPECT_TRUE(ShippedLanguages().contains("en"));
}

TEST(LanguageTest, RegionalVariantsReachTheShippedVariantOfTheirScript)
{
    const QStringList shipped = ShippedLanguages();
    for (const char* language :
         {"ja", "en", "de", "fr", "es", "pt_BR", "it", "ru", "pl", "zh_CN", "zh_TW", "ko", "ar", "he"})
        EXPECT_TRUE(shipped.contains(QString::fromLatin1(language))) << language;
    struct Case {
        QStringList ui;
        const char* expected;
    };
    const Case cases[] = {
        {{"pt-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt"}, "pt_BR"},
        {{"pt"}, "pt_BR"},
        {{"zh-TW", "zh-Hant-TW"}, "zh_TW"},
        {{"zh-HK", "zh-Hant-HK"}, "zh_TW"},  // Traditional Chinese, though not Taiwan's
        {{"zh-Hant-MO"}, "zh_TW"},
        {{"zh-CN", "zh-Hans-CN"}, "zh_CN"},
        {{"zh-SG"}, "zh_CN"},  // Simplified
        {{"zh"}, "zh_CN"},
        {{"de-AT", "de"}, "de"},
        {{"fr-CA"}, "fr"},
        {{"es-MX", "es-419"}, "es"},
        {{"ar-EG", "ar"}, "ar"},
        {{"he-IL"}, "he"},
        {{"ko-KR"}, "ko"},
        {{"sv-SE", "nb", "pt-PT", "en"}, "pt_BR"},  // the first the program speaks in some variant
        {{"sv-SE", "fi"}, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseLanguage(c.ui, shipped), QString::fromLatin1(c.expected)) << c.ui.join(',').toStdString();
}

bool HasJapanese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF);
    });
}

// Hiragana and katakana: Japanese that Chinese and Korean texts never hold.
bool HasKana(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x3040 && c.unicode() <= 0x30FF; });
}

bool IsRightToLeft(const QString& language)
{
    return language == QLatin1String("ar") || language == QLatin1String("he");
}

// Every text a person can read in a window: its title, labels, buttons, group boxes, the menus with their
// prompts, documents.
QStringList ShownTexts(QWidget& window)
{
    QStringList texts{window.windowTitle()};
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* s = qobject_cast<StatusLinePane*>(w)) texts << s->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        if (auto* m = qobject_cast<QMenu*>(w)) texts << m->title();
        if (auto* d = qobject_cast<QTextBrowser*>(w)) texts << d->documentTitle() << d->toPlainText();
        for (QAction* a : w->actions()) texts << a->text() << a->statusTip();
    }
    texts.removeAll(QString());
    return texts;
}

// The texts of the main window, Settings, How to play, About and the help window as now installed, and
// the status line.
QStringList EveryWindowsTexts(QString* statusLine)
{
    test::ShownFrame shown;
    CMainFrame& frame = *shown.frame;
    *statusLine = frame.StatusPane()->text();
    QStringList texts = ShownTexts(frame);
    CWindowSize settings(ViewSettings{}, 5, &frame);
    CDspHelp howTo(&frame);
    CAboutDlg about(&frame);
    HelpWindow help(&frame);
    for (QWidget* w : std::initializer_list<QWidget*>{&settings, &howTo, &about, &help}) texts << ShownTexts(*w);
    return texts;
}

QString HelpOutput()
{
    QProcess process;
    process.start(QStringLiteral(KAPU_BINARY), {QStringLiteral("--help")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(LanguageTest, EveryWindowSpeaksTheDesktopsLanguage)
{
    const QString expected = qEnvironmentVariable("KAPU_EXPECT_LANGUAGE");
    if (expected.isEmpty()) GTEST_SKIP() << "runs with a desktop language set (ctest Language.*)";
    EXPECT_EQ(InstallTranslations(QLocale::system().uiLanguages()), expected);
    QString status;
    const QStringList texts = EveryWindowsTexts(&status);
    const QString help = HelpOutput();
    if (expected == QLatin1String("en")) {
        for (const QString& t : texts) EXPECT_FALSE(HasJapanese(t)) << t.toStdString();
        EXPECT_EQ(status, QStringLiteral("white pen width 4"));
        EXPECT_TRUE(help.contains(QStringLiteral("Child lock"))) << help.toStdString();
        EXPECT_FALSE(HasJapanese(help)) << help.toStdString();
    } else if (expected != QLatin1String("ja")) {
        // Every text in the language: no Japanese left (Chinese shares its characters, never its kana), and
        // the status line and --help neither Japanese nor English. The help document is the English edition.
        const bool han = expected.startsWith(QLatin1String("zh"));
        for (const QString& t : texts) EXPECT_FALSE(han ? HasKana(t) : HasJapanese(t)) << t.toStdString();
        EXPECT_FALSE(status.isEmpty());
        EXPECT_NE(status, QString::fromUtf8("白 ペン 太さ 4"));
        EXPECT_NE(status, QStringLiteral("white pen width 4"));
        EXPECT_TRUE(help.contains(QStringLiteral("--lock"))) << help.toStdString();
        EXPECT_FALSE(han ? HasKana(help) : HasJapanese(help)) << help.toStdString();
        EXPECT_FALSE(help.contains(QStringLiteral("Child lock"))) << help.toStdString();
        EXPECT_EQ(HelpDocument(), QStringLiteral(":/kapu/help/kapu-help.en.html"));
    } else {
        // Exactly the program's own texts, as shown with no translation at all.
        RemoveTranslations();
        QString ownStatus;
        EXPECT_EQ(texts, EveryWindowsTexts(&ownStatus));
        EXPECT_EQ(status, QString::fromUtf8("白 ペン 太さ 4"));
        EXPECT_EQ(status, ownStatus);
        EXPECT_TRUE(help.contains(QString::fromUtf8("こどもロック"))) << help.toStdString();
    }
    RemoveTranslations();
}

// The width the text of a control needs, measured with the font in use.
int NeededWidth(const QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    auto shown = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("&(?!&)"))); };
    if (auto* l = qobject_cast<const QLabel*>(w)) return fm.horizontalAdvance(l->text());
    if (auto* r = qobject_cast<const QRadioButton*>(w))
        return fm.horizontalAdvance(shown(r->text())) + r->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
               r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return fm.horizontalAdvance(shown(b->text())) + 4;
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return fm.horizontalAdvance(g->title()) + 8;
    return 0;
}

TEST(LanguageTest, EveryTextFitsItsControlInTheTemplatesLayoutAndNoControlsOverlap)
{
    for (const QString& ui : ShippedLanguages()) {
        const QString language = InstallTranslations({ui});
        ASSERT_EQ(language, ui);
        const bool mirrored = IsRightToLeft(language);
        for (int id : {res::IddWindowSize, res::IddHowToPlay, res::IddAboutBox}) {
            SCOPED_TRACE(language.toStdString() + " dialog " + std::to_string(id));
            TemplateDialog dialog(id, nullptr);
            const res::DialogTemplate& t = dialog.Template();
            EXPECT_EQ(dialog.layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
            // The template's layout, in proportion: every control where its template says in the dialog's units
            // (in a right-to-left language, its mirror image: the control's right edge where the template has
            // its left one).
            const res::PixelRect size = res::DialogUnitsToPixels({0, 0, t.cx, t.cy}, dialog.BaseX(), dialog.BaseY());
            EXPECT_EQ(dialog.size(), QSize(size.width, size.height));
            const QList<QWidget*> controls = dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            ASSERT_EQ(controls.size(), static_cast<qsizetype>(t.controls.size()));
            QList<QWidget*> unmatched = controls;
            for (const res::ControlTemplate& c : t.controls) {
                const res::PixelRect p = res::DialogUnitsToPixels(c.rect, dialog.BaseX(), dialog.BaseY());
                const QString text = *c.text ? Tr(t.context, c.text) : QString();
                const auto it = std::find_if(unmatched.begin(), unmatched.end(), [&](QWidget* w) {
                    // A control may be wider than its template where the room beside it lets its text show whole.
                    const QRect g = w->geometry();
                    const int start = mirrored ? size.width - (g.x() + g.width()) : g.x();
                    // A left-to-right mark may keep a Latin text's order in a right-to-left dialog.
                    const QString shown = ShownTexts(*w).value(0).remove(QChar(0x200E));
                    return QPoint(start, g.y()) == QPoint(p.x, p.y) && g.height() == p.height && g.width() >= p.width &&
                           shown == text;
                });
                ASSERT_NE(it, unmatched.end()) << text.toStdString();
                EXPECT_LE(NeededWidth(*it), (*it)->width()) << text.toStdString();
                EXPECT_TRUE(dialog.rect().contains((*it)->geometry()));
                unmatched.erase(it);
            }
            // Controls do not overlap; a group box holds the controls it frames whole.
            for (QWidget* a : controls)
                for (QWidget* b : controls) {
                    // Places rounded to whole pixels may share one column or row.
                    const QRect common = a->geometry().intersected(b->geometry());
                    if (a == b || common.width() <= 1 || common.height() <= 1) continue;
                    const bool framed = qobject_cast<QGroupBox*>(a) && a->geometry().contains(b->geometry());
                    const bool frames = qobject_cast<QGroupBox*>(b) && b->geometry().contains(a->geometry());
                    EXPECT_TRUE(framed || frames)
                        << ShownTexts(*a).join('|').toStdString() << " / " << ShownTexts(*b).join('|').toStdString();
                }
        }
    }
    RemoveTranslations();
}

// The characters of a text the fonts Qt picks for them have no glyph for: what shows as an empty box.
QString MissingGlyphs(const QString& text, const QFont& font)
{
    QString missing;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(line, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        // Glyph 0 is the font's "no such character" box; Qt shapes each character with the first font of
        // its fallbacks that has it, so a 0 here means no installed font the text is drawn in has it.
        for (const QGlyphRun& run : layout.glyphRuns())
            if (run.glyphIndexes().contains(0u)) missing += line + QLatin1Char(' ');
    }
    return missing;
}

TEST(LanguageTest, EveryCharacterOfEveryLanguageHasAGlyph)
{
    ASSERT_NE(MissingGlyphs(QString(QChar(0x0378)), QApplication::font()), QString());  // unassigned: no font has it
    for (const QString& language : ShippedLanguages()) {
        ASSERT_EQ(InstallTranslations({language}), language);
        QString status;
        const QStringList texts = EveryWindowsTexts(&status);
        // The menus' and the dialogs' fonts are the application's at other sizes: the same fallbacks.
        for (const QString& t : texts + QStringList{status}) {
            const QString missing = MissingGlyphs(t, QApplication::font());
            EXPECT_TRUE(missing.isEmpty()) << language.toStdString() << ": empty boxes in " << missing.toStdString();
        }
    }
    RemoveTranslations();
}

TEST(LanguageTest, RightToLeftLanguagesMirrorMenusDialogsAndStatusLineButNeverTheCanvas)
{
    for (const char* ui : {"ar", "he", "en", "C"}) {
        const QString language = InstallTranslations({QString::fromLatin1(ui)});
        SCOPED_TRACE(language.toStdString());
        const Qt::LayoutDirection direction = IsRightToLeft(language) ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction);
        test::ShownFrame shown;
        CMainFrame& frame = *shown.frame;
        EXPECT_EQ(frame.layoutDirection(), direction);
        EXPECT_EQ(frame.StatusPane()->layoutDirection(), direction);
        // The menu bar reads from the right: File is the menu nearest the right edge.
        QMenuBar* bar = frame.menuBar();
        const QRect file = bar->actionGeometry(bar->actions().value(0));
        EXPECT_EQ(file.center().x() > bar->width() / 2, direction == Qt::RightToLeft) << file.x();
        EXPECT_EQ(frame.ViewWidget()->layoutDirection(), Qt::LeftToRight);
        // The canvas keeps its place between menu bar and status line, left edge on the window's.
        EXPECT_EQ(frame.ViewWidget()->geometry().left(), 0);
        CDspHelp howTo(&frame);
        EXPECT_EQ(howTo.layoutDirection(), direction);
    }
    RemoveTranslations();
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

}  // namespace
}  // namespace kapu

// The dialogs built from their templates, and the Settings, How-to-play, About and Help commands
// through the real main window on Qt's offscreen platform.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <functional>

#include "res/menu.h"
#include "res/qt/help_windows.h"
#include "settings/qt/window_size_dialog.h"
#include "support/gui_helpers.h"
#include "support/temp_cwd.h"
#include "support/view_driver.h"

namespace kapu {
namespace {

using res::ControlKind;

// Maps a template kind to the Qt class that has to stand for it. Static, StaticNoPrefix and Icon
// all accept a QLabel, so this alone cannot tell an icon from a text; the caller also compares
// text and place, and checks the pixmap of icons.
bool IsKind(const QWidget* w, ControlKind kind)
{
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: return qobject_cast<const QPushButton*>(w) != nullptr;
    case ControlKind::Static:
    case ControlKind::StaticNoPrefix:
    case ControlKind::Icon: return qobject_cast<const QLabel*>(w) != nullptr;
    case ControlKind::GroupBox: return qobject_cast<const QGroupBox*>(w) != nullptr;
    case ControlKind::AutoRadio: return qobject_cast<const QRadioButton*>(w) != nullptr;
    case ControlKind::Edit: return qobject_cast<const QLineEdit*>(w) != nullptr;
    }
    // The switch has no default label, so a compiler with switch warnings on can point out a newly
    // added kind; a value outside the enumeration ends here as a mismatch.
    return false;
}

// Push and radio buttons share the QAbstractButton branch. A line edit matches no branch and gives
// a null QString, which compares equal to an empty one, so an edit control matches only a template
// entry whose text is empty.
QString TextOf(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title();
    return {};
}

TEST(TemplateDialogTest, EveryControlStandsWhereItsTemplateSays)
{
    for (int id : {res::IddWindowSize, res::IddHowToPlay, res::IddAboutBox}) {
        SCOPED_TRACE(id);
        TemplateDialog dialog(id, nullptr);
        const res::DialogTemplate& t = dialog.Template();
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(t.caption));
        const res::PixelRect size = res::DialogUnitsToPixels({0, 0, t.cx, t.cy}, dialog.BaseX(), dialog.BaseY());
        EXPECT_EQ(dialog.size(), QSize(size.width, size.height));
        // The expected sizes and places are computed from the dialog's own base units, so units of
        // zero would turn both sides into 0 and still agree. These lower bounds rule that out.
        EXPECT_GT(dialog.BaseX(), 2);
        EXPECT_GT(dialog.BaseY(), 6);

        // Each template control matches one child of the right kind, text and place; a control with a text
        // may be wider than its template where this font needs the room.
        QList<QWidget*> unmatched = dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (const res::ControlTemplate& c : t.controls) {
            const res::PixelRect p = res::DialogUnitsToPixels(c.rect, dialog.BaseX(), dialog.BaseY());
            const QString text = QString::fromUtf8(c.text);
            // Takes the first child not yet used that fits in kind, text, position and height.
            // Only a group box must also have exactly the template's width; the others may be
            // wider.
            auto it = std::find_if(unmatched.begin(), unmatched.end(), [&](QWidget* w) {
                const QRect g = w->geometry();
                const bool widthOk = qobject_cast<QGroupBox*>(w) ? g.width() == p.width : g.width() >= p.width;
                return IsKind(w, c.kind) && TextOf(w) == text && g.x() == p.x && g.y() == p.y &&
                       g.height() == p.height && widthOk;
            });
            // Has to stop the test here, because the checks below dereference the iterator.
            ASSERT_NE(it, unmatched.end()) << c.text;
            // Controls with a negative id are not looked up by id; they are checked only through
            // the match above.
            if (c.id >= 0) {
                EXPECT_EQ(dialog.Control(c.id), *it) << c.id;
            }
            if (c.kind == ControlKind::DefPushButton) {
                EXPECT_TRUE(static_cast<QPushButton*>(*it)->isDefault());
            }
            if (c.kind == ControlKind::Icon) {
                EXPECT_FALSE(static_cast<QLabel*>(*it)->pixmap().isNull());
            }
            EXPECT_LE((*it)->geometry().right(), dialog.width());  // nothing sticks out of the dialog
            // A child counts for one template entry only, so two identical entries need two
            // separate children.
            unmatched.erase(it);
        }
        // Direct children may include widgets that are no template control. Only leftover labels,
        // line edits, push buttons and group boxes are kept here as strays.
        unmatched.removeIf([](QWidget* w) {
            return !IsKind(w, ControlKind::Static) && !IsKind(w, ControlKind::Edit) &&
                   !IsKind(w, ControlKind::PushButton) && !IsKind(w, ControlKind::GroupBox);
        });
        EXPECT_TRUE(unmatched.isEmpty()) << "controls of no template";

        // Tab order: the template's tab stops, in its order.
        std::vector<QWidget*> expected;
        // Labels, icons and group boxes are left out even if the template marks them as tab stops,
        // and so are controls without an id, since Control() needs one to find them.
        for (const res::ControlTemplate& c : t.controls)
            if (c.tabStop && c.id >= 0 && c.kind != ControlKind::GroupBox && c.kind != ControlKind::Static &&
                c.kind != ControlKind::StaticNoPrefix && c.kind != ControlKind::Icon)
                expected.push_back(dialog.Control(c.id));
        // Qt's focus chain is a ring through all widgets of the window, so the walk starts at the
        // first expected stop and ends when it comes round or has collected enough. Only direct
        // children that accept Tab are collected: a control that takes Tab without being a tab
        // stop in the template would therefore show up as a difference. With fewer than two stops
        // there is no order to check.
        if (expected.size() > 1) {
            std::vector<QWidget*> chain{expected.front()};
            for (QWidget* w = expected.front()->nextInFocusChain();
                 w != expected.front() && chain.size() < expected.size(); w = w->nextInFocusChain())
                if (w->parentWidget() == &dialog && (w->focusPolicy() & Qt::TabFocus)) chain.push_back(w);
            EXPECT_EQ(chain, expected);
        }
    }
}

TEST(TemplateDialogTest, SettingsHasFourRadioGroupsThatExcludeOnlyWithin)
{
    CWindowSize dialog(ViewSettings{}, 5);
    // The first control id of a group and its number of buttons; the ids within a group are
    // consecutive.
    const std::pair<int, int> groups[] = {
        {res::IdcSizeFirst, 6}, {res::IdcBackgroundFirst, 3}, {res::IdcSpeedFirst, 3}, {res::IdcToneFirst, 3}};
    for (auto [first, count] : groups) {
        QButtonGroup* group = dialog.RadioGroup(first);
        ASSERT_NE(group, nullptr) << first;
        ASSERT_EQ(group->buttons().size(), count);
        // The button's id inside its QButtonGroup is its zero-based offset from the first control
        // id, so the checked id can serve directly as an index.
        for (int i = 0; i < count; ++i) EXPECT_EQ(group->button(i), dialog.Control(first + i));
    }
    // The choices loaded from the current settings.
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.Control(res::IdcSizeFirst))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.Control(res::IdcToneFirst + 1))->isChecked());
    EXPECT_EQ(static_cast<QLineEdit*>(dialog.Control(res::IdcAnimName))->text(), "KAPU");
    // A click in one group leaves the others alone.
    static_cast<QRadioButton*>(dialog.Control(res::IdcBackgroundFirst + 2))->click();
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.Control(res::IdcSizeFirst))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(dialog.Control(res::IdcToneFirst + 1))->isChecked());
    EXPECT_FALSE(static_cast<QRadioButton*>(dialog.Control(res::IdcBackgroundFirst))->isChecked());
}

// The limit is the highest size index that may be chosen, so the first disabled index is limit +
// 1: limit 2 leaves 0, 1 and 2 enabled, limit 5 leaves all six, and limit -1 leaves none.
TEST(TemplateDialogTest, SizesAboveTheLimitCannotBeChosen)
{
    struct Case {
        int limit;
        int firstDisabled;
    };
    for (Case c : {Case{2, 3}, Case{5, 6}, Case{0, 1}, Case{-1, 0}}) {
        CWindowSize dialog(ViewSettings{}, c.limit);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(dialog.Control(res::IdcSizeFirst + i)->isEnabled(), i < c.firstDisabled)
                << "limit " << c.limit << " size " << i;
    }
}

// Settings through the main window: the dialog is modal, so the test acts on it from the event loop.
class SettingsFlowTest : public ::testing::Test {
protected:
    SettingsFlowTest() : widget(shown.frame->ViewWidget()), view(widget->ChildView()) {}

    // Opens Settings (by default through the menu command), lets `act` work on the dialog once it is up,
    // and returns when the dialog has ended.
    void RunSettings(const std::function<void(CWindowSize&)>& act, const std::function<void()>& open = {})
    {
        // The handler keeps ticking while the dialog is up, also during any event processing
        // inside `act`. The flag is set before `act` is called so that it runs only once.
        bool acted = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CWindowSize*>(QApplication::activeModalWidget());
            if (!dialog || acted || !dialog->isVisible()) return;
            acted = true;
            act(*dialog);
        });
        // Must start before the dialog is opened: opening blocks in the dialog's own event loop,
        // and only this timer gets control there. For the same reason `act` must end the dialog,
        // or this method never returns.
        poll.start();
        if (open)
            open();
        else
            ASSERT_TRUE(view.OnCmdMsg(cmd::Settings));
        // Catches the case where opening returned without a visible settings dialog, in which none
        // of the checks inside `act` would have run.
        EXPECT_TRUE(acted);
        shown.Settle();
    }
    // Uses click() rather than setChecked() so that the choice takes the same path as a user's; on
    // a disabled button it does nothing.
    static void Choose(CWindowSize& d, int id) { static_cast<QRadioButton*>(d.Control(id))->click(); }
    static void Name(CWindowSize& d, const QString& text)
    {
        static_cast<QLineEdit*>(d.Control(res::IdcAnimName))->setText(text);
    }
    static void Ok(CWindowSize& d) { static_cast<QPushButton*>(d.Control(res::IdOk))->click(); }

    // A purple dot at canvas (5, 5), a colour no fresh canvas has: only a fresh canvas loses it.
    void Mark()
    {
        test::Key(view, vk::F3);
        // View coordinates count from the top and canvas rows from the bottom: on a canvas 500
        // high, y = 494 is the row that Marked() reads as Row(5).
        const int y = view.Canvas().height - 1 - 5;
        view.OnLButtonDown(5, y);
        view.OnLButtonUp(5, y);
        test::Key(view, vk::F7);
    }
    bool Marked() const
    {
        // Pixels are three bytes in the order blue, green, red, so column 5 starts at byte 15 of
        // the row.
        const std::uint8_t* p = view.Canvas().Row(5) + 5 * 3;
        const Bgr purple = view.GetColors().line[2];
        return p[0] == purple.b && p[1] == purple.g && p[2] == purple.r;
    }

    // Must stay declared before `widget` and `view`: members are initialised in declaration order,
    // and the constructor reaches both of them through the frame.
    test::ShownFrame shown;
    ChildViewWidget* widget;
    CChildView& view;
};

TEST_F(SettingsFlowTest, CancelInAnyWayLeavesEveryFieldAndTheCanvas)
{
    const std::function<void(CWindowSize&)> cancels[] = {
        [](CWindowSize& d) { static_cast<QPushButton*>(d.Control(res::IdCancel))->click(); },
        [](CWindowSize& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](CWindowSize& d) { d.close(); },  // the close box
    };
    for (const auto& cancel : cancels) {
        Mark();
        // The address of the pixel buffer, compared afterwards to show that no new canvas was
        // allocated. A buffer cleared in place would keep its address, which is why the dot is
        // checked as well.
        const std::uint8_t* canvas = view.Canvas().Row(0);
        const ViewSettings before = view.GetSettings();
        RunSettings([&](CWindowSize& d) {
            // Picks a tone that surely differs from the current one (1 becomes 2, 2 becomes 0), so
            // that a cancel which still stored the choices would be noticed.
            Choose(d, res::IdcToneFirst + (static_cast<int>(before.tone) + 1) % 3);
            Choose(d, res::IdcSizeFirst + (before.sizeIndex == 0 ? 1 : 0));
            Choose(d, res::IdcBackgroundFirst + 2);
            Choose(d, res::IdcSpeedFirst + 2);
            Name(d, "OTHER");
            cancel(d);
        });
        EXPECT_EQ(view.GetSettings(), before);
        EXPECT_EQ(view.GetSettings().animName, "KAPU");
        EXPECT_EQ(view.Canvas().Row(0), canvas);
        EXPECT_TRUE(Marked());
        EXPECT_FALSE(view.PlacePending());
    }
}

TEST_F(SettingsFlowTest, NameOrSpeedAloneKeepTheCanvasAndTheWindowsPlace)
{
    shown.frame->move(shown.frame->pos() + QPoint(-30, 20));  // the user has moved the window
    shown.Settle();
    // Read back after settling instead of being computed, so the comparison holds wherever the
    // platform really put the window.
    const QPoint place = shown.frame->pos();
    Mark();
    RunSettings([](CWindowSize& d) {
        Name(d, "ZOO");
        Ok(d);
    });
    EXPECT_EQ(view.GetSettings().animName, "ZOO");
    RunSettings([](CWindowSize& d) {
        Choose(d, res::IdcSpeedFirst + 2);
        Ok(d);
    });
    EXPECT_EQ(view.GetSettings().animSpeed, AnimSpeed::Slow);
    // The dot was drawn before both runs, so it proves that neither the name nor the speed
    // replaced the canvas.
    EXPECT_TRUE(Marked());
    EXPECT_EQ(shown.frame->pos(), place);
}

TEST_F(SettingsFlowTest, ANewToneGivesAFreshCanvasAndRecentresTheWindow)
{
    // Taken before the window is moved: the frame starts out centred, and this is where it has to
    // return.
    const QPoint centred = shown.frame->pos();
    shown.frame->move(centred + QPoint(-30, 20));
    shown.Settle();
    Mark();
    RunSettings([](CWindowSize& d) {
        Choose(d, res::IdcToneFirst + 0);
        Ok(d);
    });
    EXPECT_EQ(view.GetSettings().tone, Tone::Crisp);
    EXPECT_FALSE(Marked());
    EXPECT_EQ(shown.frame->pos(), centred);
}

TEST_F(SettingsFlowTest, ASmallerSizeGivesThatCanvas)
{
    RunSettings([](CWindowSize& d) {
        Choose(d, res::IdcSizeFirst + 1);
        Ok(d);
    });
    EXPECT_EQ(view.Canvas().width, 750);
    EXPECT_EQ(view.Canvas().height, 500);
    EXPECT_EQ(test::GrabView(*shown.frame).size(), QSize(750, 500));
}

TEST_F(SettingsFlowTest, LongNamesAreCutToWholeCharactersWithinSixtyTwoBytes)
{
    RunSettings([](CWindowSize& d) {
        Name(d, QString(70, QChar('a')));
        Ok(d);
    });
    EXPECT_EQ(view.GetSettings().animName.size(), 62u);
    // Four characters repeated eight times make 32. Of these, 62 bytes hold 20 whole ones (60
    // bytes), as the 21st would end at byte 63.
    const QString japanese = QString::fromUtf8("どうぶつ").repeated(8);  // 96 bytes of 3-byte characters
    RunSettings([&](CWindowSize& d) {
        Name(d, japanese);
        Ok(d);
    });
    EXPECT_EQ(view.GetSettings().animName.size(), 60u);
    EXPECT_EQ(QString::fromStdString(view.GetSettings().animName), japanese.left(20));
}

TEST_F(SettingsFlowTest, TheSizeLimitReachesTheDialog)
{
    // The view hands over the limit of its screen; a screen where only 900 x 600 fits gives 2.
    RunSettings(
        [](CWindowSize& d) {
            for (int i = 0; i < 6; ++i) EXPECT_EQ(d.Control(res::IdcSizeFirst + i)->isEnabled(), i <= 2) << i;
            // Ends the dialog without a result, which the opening call below sees as std::nullopt.
            d.reject();
        },
        [this] { EXPECT_EQ(widget->RunSettingsDialog(view.GetSettings(), 2), std::nullopt); });
}

TEST(HelpCommandsTest, HowToPlayIsOneWindowShownAgainAndGoesWithTheView)
{
    test::ShownFrame shown;
    CChildView& view = shown.frame->ViewWidget()->ChildView();
    view.OnCmdMsg(cmd::HowToPlay);
    view.OnCmdMsg(cmd::HowToPlay);
    QList<CDspHelp*> windows = shown.frame->findChildren<CDspHelp*>();
    ASSERT_EQ(windows.size(), 1);
    // A QPointer turns null when its object is destroyed, which lets the test tell a hidden window
    // from a deleted one.
    QPointer<CDspHelp> help = windows.front();
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());

    const std::function<void(CDspHelp&)> closes[] = {
        [](CDspHelp& h) { static_cast<QPushButton*>(h.Control(res::IdCancel))->click(); },
        [](CDspHelp& h) { QTest::keyClick(&h, Qt::Key_Escape); },
        [](CDspHelp& h) { h.close(); },
    };
    for (const auto& close : closes) {
        close(*help);
        QCoreApplication::processEvents();
        ASSERT_TRUE(help);  // hidden, not destroyed
        EXPECT_FALSE(help->isVisible());
        view.OnCmdMsg(cmd::HowToPlay);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(shown.frame->findChildren<CDspHelp*>().size(), 1);
    }
    // Destroying the frame must take the help window with it, even though closing only hid it.
    shown.frame.reset();
    EXPECT_FALSE(help);
}

TEST(HelpCommandsTest, AboutIsModalWithTheIconAndEndsWithOk)
{
    test::ShownFrame shown;
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    // The About command blocks until its dialog ends, so the checks and the click on OK run from
    // this timer, inside the dialog's event loop.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* about = qobject_cast<CAboutDlg*>(QApplication::activeModalWidget());
        if (!about || seen || !about->isVisible()) return;
        seen = true;
        EXPECT_TRUE(about->isModal());
        const auto labels = about->findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return !l->pixmap().isNull(); }));
        static_cast<QPushButton*>(about->Control(res::IdOk))->click();
    });
    poll.start();
    shown.frame->ViewWidget()->ChildView().OnCmdMsg(cmd::About);
    EXPECT_TRUE(seen);
}

TEST(HelpCommandsTest, HelpWithoutAViewerShowsTheProgramsOwnHelp)
{
    // The help file is written below under a relative name, so it lands in this directory and none
    // is there on the first pass. The pass without the file has to come first, because the file
    // stays once written.
    test::TempCurrentDir dir;
    // Without the compiled help file, and with one that nothing on this machine is registered to show.
    for (bool withFile : {false, true}) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the command looks for it.
        if (withFile) std::ofstream("KAPU.chm") << "not really";
        test::ShownFrame shown;
        shown.frame->ViewWidget()->ChildView().OnCmdMsg(cmd::HelpFile);  // returns at once
        HelpWindow* help = nullptr;
        // The window appears some time after the command has returned, so it is searched for anew
        // every 10 ms, for about 4 seconds at most (400 rounds).
        for (int i = 0; i < 400 && !(help && help->isVisible()); ++i) {
            QTest::qWait(10);
            const auto found = shown.frame->findChildren<HelpWindow*>();
            help = found.isEmpty() ? nullptr : found.front();
        }
        ASSERT_NE(help, nullptr) << withFile;
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->documentTitle().isEmpty());
        // On the screen, over the main window.
        EXPECT_TRUE(help->screen()->availableGeometry().contains(help->geometry()));
        EXPECT_TRUE(help->geometry().contains(shown.frame->frameGeometry().center()));
        const QString text = help->toPlainText();
        for (const char* word : {"Ｆ１２", "スペース", "shift"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word), Qt::CaseInsensitive)) << word;
    }
}

}  // namespace
}  // namespace kapu

// The child lock against hands, on the compositors of GNOME and KDE headless, touch injected through the
// compositor itself (KWin's fake input, GNOME's remote-desktop session with its screen cast): the
// desktops' own gestures, which no program can stop, and what the lock does about them. The lock's trace
// (KAPU_LOCK_TRACE) tells what it noticed; where the keys go after a gesture is seen by what saved its
// picture (Shift+F1 saves KAPU1.BMP in the lock's own folder).
#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <ostream>
#include <vector>

#include "support/desktop_session.h"
#include "support/program.h"
#include "support/wait.h"

namespace kapu {
namespace {

using test::DesktopSession;
using Action = DesktopSession::TouchAction;
using namespace test::evdev;

constexpr int kKeyAttemptMs = 3000;
// gnome-shell tells a swipe by its speed, from the events' times: its fingers move at a hand's pace, a
// report every 10 ms (and stay a moment before they lift), and go far enough (680 px) to count.
constexpr int kHandPaceMs = 10;
constexpr int kGnomeSwipeSteps = 17;

QProcessEnvironment Traced(const DesktopSession& desktop)
{
    QProcessEnvironment env = desktop.Environment();
    env.insert("KAPU_LOCK_TRACE", "1");
    return env;
}

// Whether Shift+F1 saves the lock's picture within a few tries: the lock has the keys.
bool LockHasTheKeys(const DesktopSession& desktop, test::RunningProgram& lock)
{
    const QString picture = lock.WorkDir() + "/KAPU1.BMP";
    QFile::remove(picture);
    return test::RetryUntil(
        [&] {
            desktop.Chord({kShift, kF1});
        },
        [&] { return QFile::exists(picture); }, kKeyAttemptMs, 3 * kKeyAttemptMs);
}

// Three fingers that land one after another, as a hand's do (each its own report, all within the moment
// the desktop takes for a gesture), and move `by` in `steps` reports, `paceMs` apart, and stay a moment.
bool ThreeFingerSwipe(const DesktopSession& desktop, QPointF by, int steps = 12, int paceMs = 0)
{
    // Across the screen's middle, staying on the screen.
    const QPointF start = QPointF(640, 400) - by / 2;
    const std::vector<QPointF> starts{start - QPointF(100, 0), start, start + QPointF(100, 0)};
    const auto report = [&](Action action, double along) {
        std::vector<DesktopSession::TouchPoint> points;
        for (int i = 0; i < 3; ++i) points.push_back({action, i, starts[i] + by * along});
        return desktop.Touch(points);
    };
    bool ok = true;
    for (int i = 0; i < 3; ++i) ok = desktop.Touch({{Action::Down, i, starts[i]}}) && ok;
    for (int s = 1; s <= steps; ++s) {
        ok = report(Action::Move, double(s) / steps) && ok;
        QThread::msleep(paceMs);
    }
    QThread::msleep(paceMs * 6);
    return report(Action::Up, 1) && ok;
}

// Whether the status line shows the lock's notice, where the desktop takes screenshots: kwin 6 headless
// composites without OpenGL, and has none (stderr is seen all the same).
bool NoticeShownWhereSeen(const DesktopSession& desktop)
{
    const QImage shot = desktop.Screenshot();
    return shot.isNull() || test::LockNoticeShown(shot);
}

// Answers GNOME's dialog with Allow (chosen already: Enter), again should the key come before the dialog has it.
bool Allow(const DesktopSession& desktop, test::RunningProgram& lock)
{
    return test::RetryUntil([&] { desktop.Chord({kEnter}); }, [&] { return lock.Errors().contains("kapu: lock held"); },
                            kKeyAttemptMs);
}

// The lock started and holding the keys, on a desktop with a touchscreen: it says from the start that the
// desktop's gestures can leave it.
void StartHolding(const DesktopSession& desktop, test::RunningProgram& lock, bool asks)
{
    ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
    ASSERT_TRUE(lock.Started());
    // gnome-shell asks in a dialog: allowed once it is up (on a busy machine it may come after the lock took
    // the silence for a decline, which an Allow then undoes).
    if (asks) {
        ASSERT_TRUE(Allow(desktop, lock)) << lock.Errors().toStdString();
    }
    ASSERT_TRUE(lock.WaitForError("kapu: lock held")) << lock.Errors().toStdString();
    ASSERT_TRUE(LockHasTheKeys(desktop, lock));
    EXPECT_TRUE(lock.WaitForError("kapu: lock hands: touchscreen")) << lock.Errors().toStdString();
    EXPECT_TRUE(lock.WaitForError(QString::fromUtf8("kapu: こどもロック: このデスクトップでは、手のジェスチャー")))
        << "stderr does not say it";
    EXPECT_TRUE(test::WaitUntil([&] { return NoticeShownWhereSeen(desktop); })) << "the status line does not say it";
}

struct Swipe {
    const char* name;
    QPointF by;
    std::vector<const char*> noticed;  // what the lock's trace says of the gesture
};

// Its name for the tests' list (the default would print the bytes of its pointers).
void PrintTo(const Swipe& swipe, std::ostream* out) { *out << swipe.name; }

class KdeGestureLockTest : public ::testing::TestWithParam<Swipe> {};

// KWin takes three fingers for its Overview (up) or the next desktop (left), cancelling the lock's touches,
// also over its full-screen window with the inhibitor active. The lock notices, and it has the keys again
// once the parent closes the Overview (Escape) or shows its desktop again (as a pager does).
TEST_P(KdeGestureLockTest, AThreeFingerSwipeIsNoticedAndTheKeysComeBackWithTheFront)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    DesktopSession desktop({DesktopSession::Shell::KWin, false, false, true});
    test::RunningProgram lock(Traced(desktop), {"--lock", "--mute"}, true);
    ASSERT_NO_FATAL_FAILURE(StartHolding(desktop, lock, false));

    const qsizetype before = lock.Errors().size();
    ASSERT_TRUE(ThreeFingerSwipe(desktop, GetParam().by));
    for (const char* noticed : GetParam().noticed)
        EXPECT_TRUE(lock.WaitForError(QString("kapu: lock hands: ") + noticed, before)) << lock.Errors().toStdString();
    if (GetParam().by.y() != 0) {
        ASSERT_TRUE(desktop.Chord({kEscape}));
    } else {
        QDBusMessage show =
            QDBusMessage::createMethodCall("org.kde.KWin", "/KWin", "org.kde.KWin", "setCurrentDesktop");
        show << 1;
        ASSERT_EQ(desktop.Bus().call(show).type(), QDBusMessage::ReplyMessage);
        EXPECT_TRUE(lock.WaitForError("kapu: lock hands: front again", before)) << lock.Errors().toStdString();
    }
    EXPECT_TRUE(LockHasTheKeys(desktop, lock)) << "the keys did not come back:\n" << lock.Errors().toStdString();
    EXPECT_TRUE(NoticeShownWhereSeen(desktop));
}

INSTANTIATE_TEST_SUITE_P(Swipes, KdeGestureLockTest,
                         ::testing::Values(Swipe{"Up", {0, -500}, {"touches cancelled"}},
                                           Swipe{"Left", {-500, 0}, {"touches cancelled", "front lost"}}),
                         [](const ::testing::TestParamInfo<Swipe>& info) { return info.param.name; });

// gnome-shell takes a finger dragged down from the screen's top edge for taking a full-screen window out
// of full screen, with no regard for its inhibitor: the lock is full screen again at once, and holds on.
TEST(GnomeGestureLockTest, TheTopEdgeDragIsUndoneAtOnce)
{
    KAPU_REQUIRE_DESKTOP("gnome-shell", "dbus-daemon", "pipewire");
    DesktopSession desktop({DesktopSession::Shell::GnomeShell, false, false, true});
    test::RunningProgram lock(Traced(desktop), {"--lock", "--mute"}, true);
    ASSERT_NO_FATAL_FAILURE(StartHolding(desktop, lock, true));
    const qsizetype before = lock.Errors().size();
    // Down at the edge, a moment there, then down the screen at a hand's pace.
    ASSERT_TRUE(desktop.Touch({{Action::Down, 0, {640, 2}}}));
    QThread::msleep(3 * kHandPaceMs);
    for (int y = 6; y <= 400; y += 20) {
        ASSERT_TRUE(desktop.Touch({{Action::Move, 0, {640, double(y)}}}));
        QThread::msleep(kHandPaceMs);
    }
    QThread::msleep(3 * kHandPaceMs);
    ASSERT_TRUE(desktop.Touch({{Action::Up, 0, {}}}));
    ASSERT_TRUE(lock.WaitForError("kapu: lock hands: full screen lost", before)) << lock.Errors().toStdString();
    EXPECT_TRUE(lock.WaitForError("kapu: lock hands: full screen again", before)) << lock.Errors().toStdString();
    EXPECT_TRUE(LockHasTheKeys(desktop, lock));
    EXPECT_TRUE(NoticeShownWhereSeen(desktop));
}

struct GnomeSwipe {
    const char* name;
    QPointF by;
    std::vector<const char*> noticed;
    std::vector<int> back;  // the parent's way back: a key, or none for a swipe back the other way
};

void PrintTo(const GnomeSwipe& swipe, std::ostream* out) { *out << swipe.name; }

class GnomeGestureLockTest : public ::testing::TestWithParam<GnomeSwipe> {};

// Three fingers up open the Overview, left show the next workspace: the lock notices, and has the keys
// again once the parent closes the Overview or swipes back.
TEST_P(GnomeGestureLockTest, AThreeFingerSwipeIsNoticedAndTheKeysComeBackWithTheFront)
{
    KAPU_REQUIRE_DESKTOP("gnome-shell", "dbus-daemon", "pipewire");
    DesktopSession desktop({DesktopSession::Shell::GnomeShell, false, false, true});
    test::RunningProgram lock(Traced(desktop), {"--lock", "--mute"}, true);
    ASSERT_NO_FATAL_FAILURE(StartHolding(desktop, lock, true));
    const qsizetype before = lock.Errors().size();
    ASSERT_TRUE(ThreeFingerSwipe(desktop, GetParam().by, kGnomeSwipeSteps, kHandPaceMs));
    for (const char* noticed : GetParam().noticed)
        EXPECT_TRUE(lock.WaitForError(QString("kapu: lock hands: ") + noticed, before)) << lock.Errors().toStdString();
    if (GetParam().back.empty())
        ASSERT_TRUE(ThreeFingerSwipe(desktop, -GetParam().by, kGnomeSwipeSteps, kHandPaceMs));
    else
        ASSERT_TRUE(desktop.Chord(GetParam().back));
    EXPECT_TRUE(LockHasTheKeys(desktop, lock)) << "the keys did not come back:\n" << lock.Errors().toStdString();
    EXPECT_TRUE(NoticeShownWhereSeen(desktop));
}

INSTANTIATE_TEST_SUITE_P(Swipes, GnomeGestureLockTest,
                         ::testing::Values(GnomeSwipe{"Up", {0, -680}, {"touches cancelled"}, {kEscape}},
                                           GnomeSwipe{"Left", {-680, 0}, {"touches cancelled", "front lost"}, {}}),
                         [](const ::testing::TestParamInfo<GnomeSwipe>& info) { return info.param.name; });

}  // namespace
}  // namespace kapu

// The child lock on the compositors of GNOME and KDE as Debian 12 and 13 ship them (mutter 43 and 48 alone,
// gnome-shell 43 and 48, kwin_wayland 5.27 and 6.3; headless, keys typed through the compositor itself),
// with a second window open. Where the keys went is seen by what saved its picture (Shift+F1 saves
// KAPU1.BMP in each program's own folder): the lock's file means the lock had the keys, the other window's
// that a shortcut took them away. The lock's trace (KAPU_LOCK_TRACE) tells what it knows of its hold.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <cstdio>
#include <vector>

#include "support/desktop_session.h"
#include "support/program.h"
#include "support/wait.h"

namespace kapu {
namespace {

using test::DesktopSession;
using namespace test::evdev;

// How long typed keys are given to save before they are typed again, and a switch back to the lock to
// bring the desktop's dialog up (the window is shown anew first).
constexpr int kKeyAttemptMs = 3000;
constexpr int kDialogAttemptMs = 10000;

QString Picture(test::RunningProgram& program) { return program.WorkDir() + "/KAPU1.BMP"; }

// Types Shift+F1 until one of the programs saves its picture; the one that did, or none.
test::RunningProgram* WhoGetsTheKeys(const DesktopSession& desktop, test::RunningProgram& lock,
                                     test::RunningProgram& other)
{
    QFile::remove(Picture(lock));
    QFile::remove(Picture(other));
    const auto save = [&] { desktop.Chord({kShift, kF1}); };
    const auto saved = [&] { return QFile::exists(Picture(lock)) || QFile::exists(Picture(other)); };
    if (!test::RetryUntil(save, saved, kKeyAttemptMs)) return nullptr;
    return QFile::exists(Picture(lock)) ? &lock : &other;
}

// Starts the other window, and waits until it has the keyboard: the lock comes after it.
bool StartOther(const DesktopSession& desktop, test::RunningProgram& other)
{
    if (!other.Started()) return false;
    const auto save = [&] { desktop.Chord({kShift, kF1}); };
    const auto saved = [&] { return QFile::exists(Picture(other)); };
    return test::RetryUntil(save, saved, kKeyAttemptMs);
}

// A desktop with another window open that has the keyboard, as the lock finds it: the lock comes after.
struct DesktopWithOther {
    explicit DesktopWithOther(DesktopSession::Options options) : desktop(options), other(desktop.Environment(), {}) {}
    // Asserts that both are up and the other window has the keys.
    void Ready()
    {
        ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
        ASSERT_TRUE(StartOther(desktop, other)) << "the other window never took the keys";
    }
    DesktopSession desktop;
    test::RunningProgram other;
};

const char* Name(test::RunningProgram* who, test::RunningProgram& lock)
{
    return who == &lock ? "the lock" : who ? "the other window" : "nobody (the desktop kept them)";
}

// The way out: Ctrl and Shift held, q u i t.
bool TypeTheWayOut(const DesktopSession& desktop, test::RunningProgram& lock)
{
    const auto typeQuit = [&] {
        desktop.Press(kCtrl);
        desktop.Press(kShift);
        for (const int key : {kQ, kU, kI, kT}) desktop.Chord({key});
        desktop.Release(kShift);
        desktop.Release(kCtrl);
    };
    const auto ended = [&] { return lock.WaitForExit(0); };
    if (test::RetryUntil(typeQuit, ended, kKeyAttemptMs))
        return lock.Process().exitStatus() == QProcess::NormalExit && lock.Process().exitCode() == 0;
    // Still running: whether keys reach it at all tells a lost keyboard from a word not taken.
    QFile::remove(Picture(lock));
    const auto save = [&] { desktop.Chord({kShift, kF1}); };
    const auto saved = [&] { return QFile::exists(Picture(lock)); };
    const bool reached = test::RetryUntil(save, saved, kKeyAttemptMs, 3 * kKeyAttemptMs);
    std::fprintf(stderr, "the way out was not taken; Shift+F1 after it %s the lock\n",
                 reached ? "still reaches" : "does not reach");
    return false;
}

// Answers the dialog with Allow (chosen already: Enter), again should the key come before the dialog has it.
bool Allow(const DesktopSession& desktop, test::RunningProgram& lock, qsizetype from)
{
    const auto allow = [&] { desktop.Chord({kEnter}); };
    const auto held = [&] { return lock.Errors().indexOf("kapu: lock held", from) >= 0; };
    return test::RetryUntil(allow, held, kKeyAttemptMs);
}

QProcessEnvironment Traced(const DesktopSession& desktop)
{
    QProcessEnvironment env = desktop.Environment();
    env.insert("KAPU_LOCK_TRACE", "1");
    return env;
}

struct Shortcut {
    const char* name;
    std::vector<int> keys;
};

// The desktop's ways to another window, to the overview, to another workspace, and to close a window.
const std::vector<Shortcut>& Shortcuts()
{
    static const std::vector<Shortcut> shortcuts = {
        {"Alt+Tab", {kAlt, kTab}},
        {"Super+Tab", {kSuper, kTab}},
        {"Alt+F4", {kAlt, kF4}},
        {"Super+H", {kSuper, kH}},
        {"Super+Page_Down", {kSuper, kPageDown}},
        {"Alt+Escape", {kAlt, kEscape}},
        {"Super", {kSuper}},
    };
    return shortcuts;
}

// Each shortcut in turn, then where the next keys go: to the lock, every time.
void ExpectEveryShortcutHeld(const DesktopSession& desktop, test::RunningProgram& lock, test::RunningProgram& other)
{
    for (const Shortcut& shortcut : Shortcuts()) {
        ASSERT_TRUE(desktop.Chord(shortcut.keys));
        test::RunningProgram* who = WhoGetsTheKeys(desktop, lock, other);
        EXPECT_EQ(who, &lock) << shortcut.name << " took the keys to " << Name(who, lock);
    }
}

TEST(GnomeLockTest, MutterHoldsEveryShortcutUntilSuperEscapeWhichTheLockReports)
{
    KAPU_REQUIRE_DESKTOP("mutter", "dbus-daemon");
    DesktopWithOther session({DesktopSession::Shell::Mutter, false, false});
    ASSERT_NO_FATAL_FAILURE(session.Ready());
    DesktopSession& desktop = session.desktop;
    test::RunningProgram& other = session.other;
    test::RunningProgram lock(Traced(desktop), {"--lock"}, true);
    ASSERT_TRUE(lock.Started());
    ASSERT_TRUE(lock.WaitForError("kapu: lock held")) << lock.Errors().toStdString();
    ASSERT_EQ(WhoGetsTheKeys(desktop, lock, other), &lock);

    ExpectEveryShortcutHeld(desktop, lock, other);
    EXPECT_EQ(lock.Process().state(), QProcess::Running);

    // GNOME's own way to take the keys back: the lock learns of it and says so.
    const qsizetype before = lock.Errors().size();
    ASSERT_TRUE(desktop.Chord({kSuper, kEscape}));
    EXPECT_TRUE(lock.WaitForError("kapu: lock withdrawn", before)) << lock.Errors().toStdString();
    EXPECT_TRUE(lock.WaitForError(QString::fromUtf8("kapu: こどもロック:"), before)) << "no line on stderr";
    EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << "the way out did not end the lock with status 0:\n"
                                              << lock.Errors().toStdString();
}

TEST(GnomeLockTest, GnomeShellAsksOnceAndAnAllowHolds)
{
    KAPU_REQUIRE_DESKTOP("gnome-shell", "dbus-daemon");
    // With the program's desktop entry installed, the shell keeps the answer.
    DesktopWithOther session({DesktopSession::Shell::GnomeShell, false, true});
    ASSERT_NO_FATAL_FAILURE(session.Ready());
    DesktopSession& desktop = session.desktop;
    test::RunningProgram& other = session.other;
    {
        test::RunningProgram lock(Traced(desktop), {"--lock"}, true);
        ASSERT_TRUE(lock.Started());
        ASSERT_TRUE(lock.WaitForError("kapu: lock in dialog")) << lock.Errors().toStdString();
        ASSERT_TRUE(Allow(desktop, lock, 0)) << lock.Errors().toStdString();
        ExpectEveryShortcutHeld(desktop, lock, other);
        EXPECT_FALSE(test::LockNoticeShown(desktop.Screenshot())) << "the lock holds, and says it does not";
        EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << lock.Errors().toStdString();
    }
    // The second start: the answer is remembered, nothing is asked.
    test::RunningProgram lock(Traced(desktop), {"--lock"}, true);
    ASSERT_TRUE(lock.Started());
    ASSERT_TRUE(lock.WaitForError("kapu: lock held")) << lock.Errors().toStdString();
    EXPECT_FALSE(lock.Errors().contains("kapu: lock in dialog")) << "asked again";
    EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << lock.Errors().toStdString();
}

TEST(GnomeLockTest, GnomeShellDeclinedIsSaidAndAskedAgainAfterElsewhere)
{
    KAPU_REQUIRE_DESKTOP("gnome-shell", "dbus-daemon");
    // No desktop entry: the shell keeps no answer, and asks each time.
    DesktopWithOther session({DesktopSession::Shell::GnomeShell, false, false});
    ASSERT_NO_FATAL_FAILURE(session.Ready());
    DesktopSession& desktop = session.desktop;
    test::RunningProgram& other = session.other;
    test::RunningProgram lock(Traced(desktop), {"--lock"}, true);
    ASSERT_TRUE(lock.Started());
    ASSERT_TRUE(lock.WaitForError("kapu: lock in dialog")) << lock.Errors().toStdString();
    ASSERT_TRUE(desktop.Chord({kEscape}));  // declined
    ASSERT_TRUE(lock.WaitForError("kapu: lock declined")) << lock.Errors().toStdString();
    EXPECT_TRUE(test::WaitUntil([&] { return test::LockNoticeShown(desktop.Screenshot()); }))
        << "the shortcuts act, and the status line does not say so";
    // The keyboard back from the dialog asks nothing: no dialog again in a loop.
    EXPECT_EQ(lock.Errors().count("kapu: lock in dialog"), 1);

    // The shortcuts act: Alt+Tab takes the keys to the other window (typed again should the shell, busy
    // closing its dialog, not have taken it; a lock that held would keep the keys every time).
    const auto altTab = [&] { desktop.Chord({kAlt, kTab}); };
    const auto otherHasKeys = [&] { return WhoGetsTheKeys(desktop, lock, other) == &other; };
    EXPECT_TRUE(test::RetryUntil(altTab, otherHasKeys, kKeyAttemptMs)) << "Alt+Tab never left the lock";
    // Back to the lock: it asks again, and Allow holds.
    const qsizetype before = lock.Errors().size();
    const auto asked = [&] { return lock.Errors().indexOf("kapu: lock in dialog", before) >= 0; };
    ASSERT_TRUE(test::RetryUntil(altTab, asked, kDialogAttemptMs)) << lock.Errors().toStdString();
    ASSERT_TRUE(Allow(desktop, lock, before)) << lock.Errors().toStdString();
    EXPECT_TRUE(test::WaitUntil([&] { return !test::LockNoticeShown(desktop.Screenshot()); }))
        << "the notice stayed after the lock held again";
    EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << lock.Errors().toStdString();
}

TEST(GnomeLockTest, OnXwaylandInAGnomeSessionTheLockCannotTell)
{
    KAPU_REQUIRE_DESKTOP("mutter", "dbus-daemon", "Xwayland");
    DesktopSession desktop({DesktopSession::Shell::Mutter, true, false});
    ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
    {
        // By itself the lock runs on Wayland, where the compositor answers.
        test::RunningProgram lock(Traced(desktop), {"--lock"}, true);
        ASSERT_TRUE(lock.Started());
        ASSERT_TRUE(lock.WaitForError("kapu: lock held")) << lock.Errors().toStdString();
        EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << lock.Errors().toStdString();
    }
    test::RunningProgram lock(Traced(desktop), {"-platform", "xcb", "--lock"}, true);
    ASSERT_TRUE(lock.Started());
    ASSERT_TRUE(lock.WaitForError("kapu: lock unknowable")) << lock.Errors().toStdString();
    EXPECT_TRUE(lock.WaitForError(QString::fromUtf8("kapu: こどもロック:"))) << "no line on stderr";
    EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << lock.Errors().toStdString();
}

TEST(KdeLockTest, KWinHoldsEveryShortcut)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    DesktopWithOther session({DesktopSession::Shell::KWin, false, false});
    ASSERT_NO_FATAL_FAILURE(session.Ready());
    DesktopSession& desktop = session.desktop;
    test::RunningProgram& other = session.other;
    test::RunningProgram lock(Traced(desktop), {"--lock"}, true);
    ASSERT_TRUE(lock.Started());
    ASSERT_TRUE(lock.WaitForError("kapu: lock held")) << lock.Errors().toStdString();
    ASSERT_EQ(WhoGetsTheKeys(desktop, lock, other), &lock);
    ExpectEveryShortcutHeld(desktop, lock, other);
    EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << "the way out did not end the lock with status 0:\n"
                                              << lock.Errors().toStdString();
}

// On KWin's X server the grab holds too, though the lock cannot know it and says so.
TEST(KdeLockTest, KWinHoldsEveryShortcutOnXwayland)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon", "Xwayland", "xdotool");
    DesktopSession desktop({DesktopSession::Shell::KWin, true, false});
    ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
    // The other window is waited for by its first paint, not by typing into it: KWin keeps the keyboard
    // with the window typed in last rather than give it to a new X window that no launcher started
    // (focus stealing prevention).
    QProcessEnvironment otherEnv = desktop.Environment();
    otherEnv.insert("KAPU_STARTUP_TRACE", "0");
    test::RunningProgram other(otherEnv, {}, true);
    ASSERT_TRUE(other.Started());
    ASSERT_TRUE(other.WaitForError("kapu: first paint")) << other.Errors().toStdString();
    test::RunningProgram lock(Traced(desktop), {"-platform", "xcb", "--lock"}, true);
    ASSERT_TRUE(lock.Started());
    ASSERT_TRUE(lock.WaitForError("kapu: lock unknowable")) << lock.Errors().toStdString();
    // Even so KWin may leave its keyboard with the other window while its X server already gives the lock
    // the grab (which is why the lock cannot tell): the parent brings the lock to the front, as a task bar
    // does.
    const auto activate = [&] {
        QProcess xdotool;
        xdotool.setProcessEnvironment(desktop.Environment());
        xdotool.start("xdotool", {"search", "--class", "kapu", "windowactivate"});
        xdotool.waitForFinished(test::kPatienceMs);
    };
    const auto lockHasKeys = [&] { return WhoGetsTheKeys(desktop, lock, other) == &lock; };
    ASSERT_TRUE(test::RetryUntil(activate, lockHasKeys, kKeyAttemptMs)) << "the lock never got the keyboard";
    ExpectEveryShortcutHeld(desktop, lock, other);
    EXPECT_TRUE(TypeTheWayOut(desktop, lock)) << "the way out did not end the lock with status 0:\n"
                                              << lock.Errors().toStdString();
}

}  // namespace
}  // namespace kapu

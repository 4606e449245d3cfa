// The child lock on a Wayland compositor that offers the shortcut inhibitor (sway, headless; keys sent
// with wtype through the virtual keyboard): while `kapu --lock` runs, the compositor's own shortcuts do
// not run their commands; the way out ends it with status 0, and then they run again. Whenever the
// compositor does not pass the keys, the status line says so.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <memory>

#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

// How long a typed key is given to show before it is typed again, and how long the lock may take to come up.
constexpr int kKeyAttemptMs = 10000;
constexpr int kLockStartMs = 60000;

// sway granting every request, with two shortcuts whose commands each write a line into a file of the
// compositor's HOME (a folder its user may write to).
constexpr const char* kShortcutsWrite =
    "seat * shortcuts_inhibitor enable\n"
    "bindsym Mod4+Return exec sh -c 'echo run >> \"$HOME/super-return\"'\n"
    "bindsym Mod1+Tab exec sh -c 'echo run >> \"$HOME/alt-tab\"'\n";

// How many times a shortcut's command has run: each run adds a line to its file.
int Runs(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(f.readAll().count('\n'));
}

// Each wtype is a new virtual keyboard with a keymap of its own (only the keys it types). The seat's focus
// and keymap follow it only from its first key on, so each call starts with a plain key, and the keys come
// 100 ms apart.
bool TypeShortcuts(const test::Compositor& sway)
{
    return sway.Run("wtype",
                    {"-k", "z", "-M", "logo", "-k", "Return", "-m", "logo", "-M", "alt", "-k", "Tab", "-m", "alt"});
}

// sway, headless, with `config` (its lines) as its configuration, files its commands write going to its
// HOME, a folder its user may write to.
class HeadlessSway {
public:
    explicit HeadlessSway(const QByteArray& config)
    {
        QFile conf(m_config.filePath("sway.conf"));
        if (!m_config.isValid() || !conf.open(QIODevice::WriteOnly)) return;
        conf.write(config);
        conf.close();
        QFile::setPermissions(conf.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        QFile::setPermissions(m_config.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther);
        QProcessEnvironment env;
        env.insert("WLR_BACKENDS", "headless");
        env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
        env.insert("WLR_RENDERER", "pixman");
        m_sway = std::make_unique<test::Compositor>("sway", QStringList{"-c", conf.fileName()}, env);
    }
    bool Running() const { return m_sway && m_sway->Running(); }
    test::Compositor& operator*() const { return *m_sway; }
    test::Compositor* operator->() const { return m_sway.get(); }
    // A command through sway's IPC socket.
    bool Msg(const QStringList& command) const
    {
        const QStringList sockets = QDir(m_sway->RuntimeDir()).entryList({"sway-ipc.*"}, QDir::System);
        if (sockets.isEmpty()) return false;
        QProcess msg;
        QProcessEnvironment ipc = m_sway->Environment();
        ipc.insert("SWAYSOCK", m_sway->RuntimeDir() + "/" + sockets.first());
        msg.setProcessEnvironment(ipc);
        msg.start("swaymsg", command);
        m_lastAnswer.clear();
        if (!msg.waitForFinished(test::kPatienceMs)) return false;
        m_lastAnswer = msg.readAllStandardOutput();
        return msg.exitStatus() == QProcess::NormalExit && msg.exitCode() == 0;
    }
    const QByteArray& LastAnswer() const { return m_lastAnswer; }

private:
    QTemporaryDir m_config;
    std::unique_ptr<test::Compositor> m_sway;
    mutable QByteArray m_lastAnswer;
};

// Waits until the lock on sway's output takes typed note keys: they come again until a stamp shows.
bool WaitForStamp(const test::Compositor& sway)
{
    const auto stamped = [&] {
        const QImage shot = sway.Screenshot();
        // The lock fills the output (its background reaches both sides) and shows the stamp.
        return !shot.isNull() && test::FindColour(shot, test::kFreshCanvas).width() == shot.width() &&
               test::CountOtherThan(shot.copy(0, 0, shot.width(), shot.height() - 60), test::kFreshCanvas) > 50;
    };
    const auto typeNotes = [&] { sway.Run("wtype", {"-d", "100", "-k", "z", "-k", "x", "-k", "c"}); };
    return test::RetryUntil(typeNotes, stamped, kKeyAttemptMs, kLockStartMs);
}

bool WaitForNotice(const test::Compositor& sway, bool shown)
{
    QImage last;
    const bool ok = test::WaitUntil([&] { return test::LockNoticeShown(last = sway.Screenshot()) == shown; });
    if (!ok) last.save("/tmp/notice-debug.png");
    return ok;
}

// Leaves the lock for an empty workspace and comes back to it: the keyboard goes and returns.
bool GoElsewhereAndBack(const HeadlessSway& sway)
{
    return sway.Msg({"workspace", "2"}) && sway.Msg({"workspace", "1"});
}

// The way out, typed again should its first keys have been read with the previous keymap.
bool TypeTheWayOut(const test::Compositor& sway, test::RunningProgram& program)
{
    const auto typeQuit = [&] {
        sway.Run("wtype", {"-d", "100", "-k", "z", "-M", "ctrl", "-M", "shift", "-k", "q",
                           "-k", "u",   "-k", "i", "-k", "t",    "-m", "shift", "-m", "ctrl"});
    };
    const auto ended = [&] { return program.WaitForExit(0); };
    return test::RetryUntil(typeQuit, ended, kKeyAttemptMs);
}

// After the lock has ended: the shortcuts typed now run, and none typed while it ran had. The compositor
// handles keys in order: once the shortcuts typed now have run, any typed during the lock would have run
// before them.
void ExpectTheShortcutsRanOnlyNow(const test::Compositor& sway)
{
    const QString superReturn = sway.SharedDir() + "/super-return", altTab = sway.SharedDir() + "/alt-tab";
    ASSERT_TRUE(TypeShortcuts(sway));
    test::WaitUntil([&] { return Runs(superReturn) > 0 && Runs(altTab) > 0; });
    EXPECT_EQ(Runs(superReturn), 1) << "Super+Return: 0 = never ran, 2 = ran during the lock too";
    EXPECT_EQ(Runs(altTab), 1) << "Alt+Tab: 0 = never ran, 2 = ran during the lock too";
}

TEST(SwayLockTest, TheDesktopsShortcutsWaitWhileTheLockRuns)
{
    KAPU_REQUIRE_TOOLS("sway", "wtype", "grim");
    HeadlessSway sway(kShortcutsWrite);
    ASSERT_TRUE(sway.Running());

    test::RunningProgram program(sway->Environment(), {"--lock"});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitForStamp(*sway)) << "the lock never showed a stamp";
    EXPECT_FALSE(test::LockNoticeShown(sway->Screenshot())) << "the lock holds, and says it does not";
    // The lock window keeps the output from idling (sway shows it in its tree).
    ASSERT_TRUE(sway.Msg({"-t", "get_tree"}));
    EXPECT_TRUE(sway.LastAnswer().contains("\"inhibit_idle\": true")) << "the screen may blank";

    ASSERT_TRUE(TypeShortcuts(*sway));
    EXPECT_EQ(program.Process().state(), QProcess::Running);
    ASSERT_TRUE(TypeTheWayOut(*sway, program)) << "the way out did not end the lock";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);

    ExpectTheShortcutsRanOnlyNow(*sway);
}

// The compositor takes the keys back (as GNOME's Super+Escape does; sway also moves the keyboard off the
// window then): once the keyboard is back, the lock has asked again, and the shortcuts wait again.
TEST(SwayLockTest, AWithdrawnHoldIsAskedForAgain)
{
    KAPU_REQUIRE_TOOLS("sway", "wtype", "grim", "swaymsg");
    HeadlessSway sway(kShortcutsWrite);
    ASSERT_TRUE(sway.Running());
    test::RunningProgram program(sway->Environment(), {"--lock"});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitForStamp(*sway)) << "the lock never showed a stamp";

    ASSERT_TRUE(sway.Msg({"seat", "*", "shortcuts_inhibitor", "deactivate"}));
    // The request goes out when the keyboard comes back, before the keys that stamp.
    ASSERT_TRUE(WaitForStamp(*sway)) << "the keys did not come back";
    ASSERT_TRUE(TypeShortcuts(*sway));
    EXPECT_FALSE(test::LockNoticeShown(sway->Screenshot()));
    ASSERT_TRUE(TypeTheWayOut(*sway, program));
    EXPECT_EQ(program.Process().exitCode(), 0);
    ExpectTheShortcutsRanOnlyNow(*sway);
}

// The compositor never answers the request (as GNOME does when its dialog is declined): once the answer is
// overdue the status line says so; coming back from elsewhere asks again, and a granted hold clears it.
TEST(SwayLockTest, ADeclinedHoldIsSaidAndAskedForAgain)
{
    KAPU_REQUIRE_TOOLS("sway", "wtype", "grim", "swaymsg");
    HeadlessSway sway("seat * shortcuts_inhibitor disable\n");
    ASSERT_TRUE(sway.Running());
    test::RunningProgram program(sway->Environment(), {"--lock"});
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(WaitForStamp(*sway)) << "the lock never showed a stamp";
    // Headless sway has a keyboard only while wtype runs, and the window has the keyboard only then: a
    // key, and the keyboard kept a while, as on a desk.
    const auto keyboardAWhile = [&] { sway->Run("wtype", {"-k", "Shift_L", "-s", "1000"}); };
    const auto notice = [&] { return test::LockNoticeShown(sway->Screenshot()); };
    EXPECT_TRUE(test::RetryUntil(keyboardAWhile, notice, 2000))
        << "no answer came, and the status line does not say so";

    ASSERT_TRUE(sway.Msg({"seat", "*", "shortcuts_inhibitor", "enable"}));
    ASSERT_TRUE(GoElsewhereAndBack(sway));
    EXPECT_TRUE(test::RetryUntil(
        keyboardAWhile, [&] { return !notice(); }, 2000))
        << "not asked again, or the notice stayed after the hold came";
    ASSERT_TRUE(TypeTheWayOut(*sway, program));
    EXPECT_EQ(program.Process().exitCode(), 0);
}

// Under a Wayland desktop the lock runs on Wayland by itself; asked to run on its X server instead, where
// nothing tells whether the compositor honours the grab, the status line says it cannot be checked.
TEST(SwayLockTest, OnXwaylandTheLockSaysItCannotTell)
{
    KAPU_REQUIRE_TOOLS("sway", "wtype", "grim", "swaymsg", "Xwayland", "xhost");
    // The program runs as another user than sway and its X server, which it lets in.
    HeadlessSway sway(
        "xwayland enable\n"
        "seat * shortcuts_inhibitor enable\n"
        "exec sh -c 'xhost +si:localuser:root && echo \"$DISPLAY\" > \"$HOME/display.tmp\" && "
        "mv \"$HOME/display.tmp\" \"$HOME/display\"'\n");
    ASSERT_TRUE(sway.Running());
    QString display;
    ASSERT_TRUE(test::WaitUntil([&] {
        QFile file(sway->SharedDir() + "/display");
        return file.open(QIODevice::ReadOnly) && !(display = QString::fromUtf8(file.readAll().trimmed())).isEmpty();
    })) << "sway said no X display";
    // The desktop's environment: both displays, and no platform chosen.
    QProcessEnvironment desktop = sway->Environment();
    desktop.remove("QT_QPA_PLATFORM");
    desktop.insert("DISPLAY", display);

    {
        test::RunningProgram program(desktop, {"--lock"});
        ASSERT_TRUE(program.Started());
        ASSERT_TRUE(WaitForStamp(*sway)) << "the lock never showed a stamp";
        EXPECT_FALSE(test::LockNoticeShown(sway->Screenshot())) << "not on Wayland by itself";
        ASSERT_TRUE(TypeTheWayOut(*sway, program));
    }
    test::RunningProgram program(desktop, {"-platform", "xcb", "--lock"});
    ASSERT_TRUE(program.Started());
    EXPECT_TRUE(WaitForNotice(*sway, true)) << "on X11 under Wayland, and the status line does not say so";
    ASSERT_TRUE(TypeTheWayOut(*sway, program));
    EXPECT_EQ(program.Process().exitCode(), 0);
}

}  // namespace
}  // namespace kapu

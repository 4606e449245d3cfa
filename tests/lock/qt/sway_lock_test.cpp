// The child lock on a Wayland compositor that offers the shortcut inhibitor (sway, headless; keys sent
// with wtype through the virtual keyboard): while `kapu --lock` runs, the compositor's own shortcuts do
// not run their commands; the way out ends it with status 0, and then they run again.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

// How long a typed key is given to show before it is typed again, and how long the lock may take to come up.
constexpr int kKeyAttemptMs = 10000;
constexpr int kLockStartMs = 60000;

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

TEST(SwayLockTest, TheDesktopsShortcutsWaitWhileTheLockRuns)
{
    KAPU_REQUIRE_TOOLS("sway", "wtype", "grim");
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QFile conf(config.filePath("sway.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The shortcuts' commands write into the compositor's HOME, a folder its user may write to.
    conf.write(
        "seat * shortcuts_inhibitor enable\n"
        "bindsym Mod4+Return exec sh -c 'echo run >> \"$HOME/super-return\"'\n"
        "bindsym Mod1+Tab exec sh -c 'echo run >> \"$HOME/alt-tab\"'\n");
    conf.close();
    QFile::setPermissions(conf.fileName(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    QFile::setPermissions(config.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QProcessEnvironment env;
    env.insert("WLR_BACKENDS", "headless");
    env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    env.insert("WLR_RENDERER", "pixman");
    test::Compositor sway("sway", {"-c", conf.fileName()}, env);
    ASSERT_TRUE(sway.Running());
    const QString superReturn = sway.SharedDir() + "/super-return", altTab = sway.SharedDir() + "/alt-tab";

    test::RunningProgram program(sway.Environment(), {"--lock"});
    ASSERT_TRUE(program.Started());
    // The lock is up and has the keys once a typed note key stamps on its canvas: the keys come again until
    // they do.
    const auto stamped = [&] {
        const QImage shot = sway.Screenshot();
        // The lock fills the output (its background reaches both sides) and shows the stamp.
        return !shot.isNull() && test::FindColour(shot, test::kFreshCanvas).width() == shot.width() &&
               test::CountOtherThan(shot.copy(0, 0, shot.width(), shot.height() - 60), test::kFreshCanvas) > 50;
    };
    const auto typeNotes = [&] { sway.Run("wtype", {"-d", "100", "-k", "z", "-k", "x", "-k", "c"}); };
    ASSERT_TRUE(test::RetryUntil(typeNotes, stamped, kKeyAttemptMs, kLockStartMs)) << "the lock never showed a stamp";
    // The lock window keeps the output from idling (sway shows it in its tree).
    QProcess tree;
    QProcessEnvironment ipc = sway.Environment();
    const QStringList sockets = QDir(sway.RuntimeDir()).entryList({"sway-ipc.*"}, QDir::System);
    ASSERT_FALSE(sockets.isEmpty());
    ipc.insert("SWAYSOCK", sway.RuntimeDir() + "/" + sockets.first());
    tree.setProcessEnvironment(ipc);
    tree.start("swaymsg", {"-t", "get_tree"});
    ASSERT_TRUE(tree.waitForFinished(test::kPatienceMs));
    EXPECT_TRUE(tree.readAllStandardOutput().contains("\"inhibit_idle\": true")) << "the screen may blank";

    ASSERT_TRUE(TypeShortcuts(sway));
    EXPECT_EQ(program.Process().state(), QProcess::Running);
    // The word is typed again should its first keys have been read with the previous keymap.
    ASSERT_TRUE(test::RetryUntil(
        [&] {
            sway.Run("wtype", {"-d", "100", "-k", "z", "-M", "ctrl", "-M", "shift", "-k", "q",
                               "-k", "u",   "-k", "i", "-k", "t",    "-m", "shift", "-m", "ctrl"});
        },
        [&] { return program.WaitForExit(0); }, kKeyAttemptMs))
        << "the way out did not end the lock";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);

    // The compositor handles keys in order: once the shortcuts typed now have run, any typed during the
    // lock would have run before them.
    ASSERT_TRUE(TypeShortcuts(sway));
    test::WaitUntil([&] { return Runs(superReturn) > 0 && Runs(altTab) > 0; });
    EXPECT_EQ(Runs(superReturn), 1) << "Super+Return: 0 = never ran, 2 = ran during the lock too";
    EXPECT_EQ(Runs(altTab), 1) << "Alt+Tab: 0 = never ran, 2 = ran during the lock too";
}

}  // namespace
}  // namespace kapu

// The child lock with two screens on X11: Xephyr (inside a private Xvfb, whose screen shows Xephyr's) split
// into two monitors with xrandr, which Qt takes as two screens (Xvfb itself ignores such monitors). Both are
// covered; a click on the second ends nothing and draws nothing, and keys typed after it still stamp on the
// canvas of the first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QProcess>

#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

TEST(TwoScreensX11LockTest, BothAreCoveredAndKeysStampOnTheFirst)
{
    KAPU_REQUIRE_X_TOOLS();
    KAPU_REQUIRE_TOOLS("Xephyr", "xrandr");
    test::Xvfb host(1700, 700);
    ASSERT_TRUE(host.Running());
    const QString display = ":" + QString::number(300 + getpid() % 600);
    QProcess xephyr;
    xephyr.setProcessEnvironment(host.Environment());
    xephyr.start("Xephyr", {display, "-screen", "1600x600", "-noreset", "-nolisten", "tcp"});
    ASSERT_TRUE(xephyr.waitForStarted(test::kPatienceMs));
    QProcessEnvironment env = host.Environment();
    env.insert("DISPLAY", display);
    const auto run = [&env](const QString& program, const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program, args);
        return p.waitForFinished(20000) && p.exitCode() == 0;
    };
    const bool split = test::WaitUntil([&] {
        return run("xrandr", {"--setmonitor", "L", "800/212x600/159+0+0", "default"}) &&
               run("xrandr", {"--setmonitor", "R", "800/212x600/159+800+0", "none"});
    });
    ASSERT_TRUE(split) << "Xephyr did not come up or took no monitors";
    const QRect first(0, 0, 800, 600), other(800, 0, 800, 600);

    test::RunningProgram program(env, {"--lock"});
    ASSERT_TRUE(program.Started());
    const auto covered = [&](const QImage& s) {
        return test::FindColour(s.copy(other), test::kFreshCanvas) == QRect(QPoint(0, 0), other.size()) &&
               test::FindColour(s.copy(first), test::kFreshCanvas).width() == first.width();
    };
    QImage shot = test::WaitForScreen(host, covered, 60000);
    ASSERT_TRUE(covered(shot)) << "not every screen is covered";
    // The lock has the keys once a note key stamps on the first screen.
    int before = test::CountOtherThan(shot.copy(first), test::kFreshCanvas);
    const auto stamped = [&](const QImage& s) {
        return test::CountOtherThan(s.copy(first), test::kFreshCanvas) > before + test::kStampMarks;
    };
    run("xdotool", {"key", "q"});
    shot = test::WaitForScreen(host, stamped);
    ASSERT_TRUE(stamped(shot)) << "the lock never took the keys";
    before = test::CountOtherThan(shot.copy(first), test::kFreshCanvas);

    run("xdotool", {"mousemove", "1200", "300", "click", "1", "mousedown", "1", "mousemove", "1300", "350", "mouseup",
                    "1", "click", "3"});
    run("xdotool", {"key", "--delay", "100", "z", "x"});
    shot = test::WaitForScreen(host, stamped);
    EXPECT_TRUE(stamped(shot)) << "keys did not stamp";
    EXPECT_EQ(test::FindColour(shot.copy(other), test::kFreshCanvas), QRect(QPoint(0, 0), other.size()))
        << "something was drawn or opened on the second screen";
    ASSERT_EQ(program.Process().state(), QProcess::Running) << "the click ended the lock";

    run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                    "shift", "keyup", "ctrl"});
    ASSERT_TRUE(program.WaitForExit(test::kPatienceMs)) << "the way out did not end the lock";
    EXPECT_EQ(program.Process().exitCode(), 0);
    xephyr.terminate();
    xephyr.waitForFinished(10000);
}

}  // namespace
}  // namespace kapu

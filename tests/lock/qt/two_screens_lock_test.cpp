// The child lock with two screens on Wayland: weston with two outputs on its X11 back end inside a private
// Xvfb (xdotool's input reaches it as real Wayland input; the two output windows are set side by side).
// Both screens are covered; a click on the second ends nothing, and keys typed after it still stamp on
// the canvas of the first; the way out still ends the program.
#include <gtest/gtest.h>

#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

constexpr int kOutputWidth = 1000, kOutputHeight = 800, kGap = 100;
// How long a key is given to stamp before it is typed again.
constexpr int kKeyAttemptMs = 5000;
// The rows at the top of an output where weston draws its pointer's arrow when the pointer is in the corner.
constexpr int kArrowRows = 40;

TEST(TwoScreensLockTest, BothAreCoveredAndKeysStampOnTheFirst)
{
    KAPU_REQUIRE_X_TOOLS();
    KAPU_REQUIRE_TOOLS("weston", "xwininfo");
    test::Xvfb x(2 * kOutputWidth + kGap, kOutputHeight + 100);
    ASSERT_TRUE(x.Running());
    QProcessEnvironment env;
    env.insert("DISPLAY", x.Display());
    test::Compositor weston("weston",
                            {"--backend=x11-backend.so", "--output-count=2", "--use-pixman",
                             "--width=" + QString::number(kOutputWidth), "--height=" + QString::number(kOutputHeight)},
                            env);
    ASSERT_TRUE(weston.Running());
    // The second output's X window, by its name (which xdotool does not search).
    QString second;
    test::WaitUntil([&] {
        for (const QString& line : x.Run("xwininfo", {"-root", "-children"}).split('\n'))
            if (line.contains("screen1\"")) second = line.trimmed().section(' ', 0, 0);
        return !second.isEmpty();
    });
    ASSERT_FALSE(second.isEmpty()) << "weston showed no second output";
    x.Run("xdotool", {"windowmove", second, QString::number(kOutputWidth + kGap), "0"});
    const QRect first(0, 0, kOutputWidth, kOutputHeight);
    const QRect other(kOutputWidth + kGap, 0, kOutputWidth, kOutputHeight);

    test::RunningProgram program(weston.Environment(), {"--lock"});
    ASSERT_TRUE(program.Started());
    // Both outputs show nothing but the background colour (weston's own desktop has other colours); the
    // first has the status line at its bottom.
    const auto covered = [&](const QImage& s) {
        return test::FindColour(s.copy(other), test::kFreshCanvas) == QRect(QPoint(0, 0), other.size()) &&
               test::FindColour(s.copy(first), test::kFreshCanvas).width() == kOutputWidth;
    };
    QImage shot = test::WaitForScreen(x, covered, 60000);
    ASSERT_TRUE(covered(shot)) << "not every screen is covered";
    // The keys reach weston through the output window under the pointer: the pointer goes to a corner of
    // the first, where weston draws its arrow out of the canvas's way. The lock has the keys once a note key
    // stamps there; the key comes again until it does.
    x.Run("xdotool", {"mousemove", "1", "1"});
    const QRect watched = first.adjusted(0, kArrowRows, 0, 0);
    int before = test::CountOtherThan(shot.copy(watched), test::kFreshCanvas);
    const auto stamped = [&] {
        return test::CountOtherThan(x.Screenshot(watched), test::kFreshCanvas) > before + test::kStampMarks;
    };
    const auto typeNote = [&] { x.Run("xdotool", {"key", "q"}); };
    ASSERT_TRUE(test::RetryUntil(typeNote, stamped, kKeyAttemptMs)) << "the lock never took the keys";
    before = test::CountOtherThan(x.Screenshot(watched), test::kFreshCanvas);

    x.Run("xdotool", {"mousemove", QString::number(other.center().x()), QString::number(other.center().y()), "click",
                      "1", "click", "3"});
    x.Run("xdotool", {"key", "--delay", "100", "z", "x"});
    shot = test::WaitForScreen(x, [&](const QImage& s) {
        return test::CountOtherThan(s.copy(watched), test::kFreshCanvas) > before + test::kStampMarks;
    });
    EXPECT_GT(test::CountOtherThan(shot.copy(watched), test::kFreshCanvas), before + test::kStampMarks)
        << "keys did not stamp";
    EXPECT_EQ(test::FindColour(shot.copy(other), test::kFreshCanvas), QRect(QPoint(0, 0), other.size()))
        << "something was drawn or opened on the second screen";
    ASSERT_EQ(program.Process().state(), QProcess::Running) << "the click ended the lock";

    // The way out, typed with the pointer still on the second screen, ends the program, covers and all
    // (typed again should a busy compositor have let a key of it go by).
    const auto typeTheWayOut = [&] {
        x.Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                          "shift", "keyup", "ctrl"});
    };
    const auto ended = [&] { return program.WaitForExit(0); };
    ASSERT_TRUE(test::RetryUntil(typeTheWayOut, ended, kKeyAttemptMs)) << "the way out did not end the lock";
    EXPECT_EQ(program.Process().exitCode(), 0);
}

}  // namespace
}  // namespace kapu

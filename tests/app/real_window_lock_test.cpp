// The child lock in a real X window (a bare Xvfb): the program holds the keyboard so that no other
// client can take it, the keys that end or leave programs elsewhere do nothing, and the way out ends the
// program with status 0.
#include <gtest/gtest.h>

#include <QThread>

#include "support/program.h"

namespace kapu {
namespace {

TEST(RealWindowLockTest, HoldsTheKeyboardAndLeavesOnlyByTheWayOut)
{
    KAPU_REQUIRE_X_TOOLS();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    ASSERT_TRUE(x.KeyboardCanBeGrabbed());  // nobody holds it before the program runs
    test::RunningProgram program(x, {}, {"--lock"});
    ASSERT_TRUE(program.Started());
    const auto g = test::GetWindowGeometry(x, program.Window());
    ASSERT_TRUE(g);
    EXPECT_EQ(QRect(g->x, g->y, g->width, g->height), QRect(0, 0, 1280, 1024));  // the whole screen
    bool held = false;
    for (int i = 0; i < 100 && !held; ++i) {
        held = !x.KeyboardCanBeGrabbed();
        if (!held) QThread::msleep(50);
    }
    EXPECT_TRUE(held) << "another client could take the keyboard";

    // 1200 x 800 fits above the status line and sits centred; a note key stamps in it.
    const QRect canvas = test::FindColour(x.Screenshot(), test::kFreshCanvas);
    EXPECT_EQ(canvas, QRect(0, 0, 1280, canvas.height()));  // the background reaches every side
    x.Run("xdotool", {"key", "z"});
    const QRect cell(40, 1024 - 19 - 112 - 200, 120, 200);  // column 0, band 0
    const QImage shot = test::WaitForScreen(
        x, [&](const QImage& s) { return test::CountOtherThan(s.copy(cell), test::kFreshCanvas) > 50; });
    EXPECT_GT(test::CountOtherThan(shot.copy(cell), test::kFreshCanvas), 50) << "the note key stamped nothing";

    const auto windows = [&x] { return x.Run("xdotool", {"search", "--onlyvisible", "--name", ".*"}).trimmed(); };
    const QString before = windows();
    // No menu bar at the top: the background reaches it. A drag draws where the pointer is: the canvas,
    // 1200 x 800, sits centred in the 1280 x (1024 - 19) above the status line, at (40, 102).
    EXPECT_EQ(x.PixelAt(QPoint(5, 5)), test::kFreshCanvas);
    x.Run("xdotool", {"mousemove", "140", "502", "mousedown", "1", "mousemove", "340", "502", "mousemove", "540", "502",
                      "mouseup", "1"});
    test::WaitForScreen(x, [&x](const QImage&) { return x.PixelAt(QPoint(440, 502)) == qRgb(223, 223, 223); });
    for (const int sx : {150, 240, 340, 440, 530}) EXPECT_EQ(x.PixelAt(QPoint(sx, 502)), qRgb(223, 223, 223)) << sx;
    EXPECT_EQ(x.PixelAt(QPoint(340, 495)), test::kFreshCanvas);  // thickness 4: two rows either side

    for (const char* keys : {"alt+F4", "Escape", "F10", "alt+f", "alt+s", "alt+h", "ctrl+q", "super", "alt+Tab"})
        x.Run("xdotool", {"key", "--delay", "100", keys});
    EXPECT_FALSE(program.WaitForExit(1000)) << "a key ended the child lock";
    EXPECT_EQ(windows(), before) << "a window opened or closed";

    // The way out: Ctrl and Shift held while q, u, i, t are typed.
    x.Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                      "shift", "keyup", "ctrl"});
    ASSERT_TRUE(program.WaitForExit(5000)) << "the way out did not end the program";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
    EXPECT_TRUE(x.KeyboardCanBeGrabbed());  // and the keyboard is free again
}

}  // namespace
}  // namespace kapu

// The child lock in a real X window (a bare Xvfb): the program holds the keyboard so that no other
// client can take it, the keys that end or leave programs elsewhere do nothing, and the way out ends the
// program with status 0.
#include <gtest/gtest.h>

#include <optional>

#include "support/pointer.h"
#include "support/program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);

TEST(RealWindowLockTest, HoldsTheKeyboardAndLeavesOnlyByTheWayOut)
{
    KAPU_REQUIRE_X_TOOLS();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    ASSERT_TRUE(x.KeyboardCanBeGrabbed());  // nobody holds it before the program runs
    test::RunningProgram program(x, {}, {"--lock"});
    ASSERT_TRUE(program.Started());
    const QRect screen(0, 0, 1280, 1024);
    std::optional<test::WindowGeometry> g;
    test::WaitUntil([&] {
        g = test::GetWindowGeometry(x, program.Window());
        return g && QRect(g->x, g->y, g->width, g->height) == screen;
    });
    ASSERT_TRUE(g);
    EXPECT_EQ(QRect(g->x, g->y, g->width, g->height), screen);  // the whole screen
    EXPECT_TRUE(test::WaitUntil([&] { return !x.KeyboardCanBeGrabbed(); })) << "another client could take the keyboard";

    // 1200 x 800 fits above the status line and sits centred; the background reaches every side.
    const QImage shown = test::WaitForScreen(
        x, [&](const QImage& s) { return test::FindColour(s, test::kFreshCanvas).width() == screen.width(); });
    const QRect canvas = test::FindColour(shown, test::kFreshCanvas);
    EXPECT_EQ(canvas, QRect(0, 0, 1280, canvas.height()));
    // A note key stamps in its cell; a stamp is how each key further on is known to have arrived.
    const auto stamps = [&](const QRect& cell) { return test::WaitForMarks(x, cell); };
    x.Run("xdotool", {"key", "z"});
    EXPECT_TRUE(stamps(QRect(40, 1024 - 19 - 112 - 200, 120, 200)))
        << "the note key stamped nothing";  // column 0, band 0

    const auto windows = [&x] { return x.Run("xdotool", {"search", "--onlyvisible", "--name", ".*"}).trimmed(); };
    const QString before = windows();
    // No menu bar at the top: the background reaches it. A drag draws where the pointer is: the canvas,
    // 1200 x 800, sits centred in the 1280 x (1024 - 19) above the status line, at (40, 102).
    EXPECT_EQ(x.PixelAt(QPoint(5, 5)), test::kFreshCanvas);
    EXPECT_TRUE(test::Pointer(x).Stroke({{140, 502}, {340, 502}, {540, 502}}, kWhiteLine)) << "the drag drew nothing";
    for (const int sx : {150, 240, 340, 440, 530}) EXPECT_EQ(x.PixelAt(QPoint(sx, 502)), kWhiteLine) << sx;
    EXPECT_EQ(x.PixelAt(QPoint(340, 495)), test::kFreshCanvas);  // thickness 4: two rows either side

    // The keys that end or leave programs elsewhere, then X (column 1, band 0): once it stamps, they have
    // all been handled.
    for (const char* keys : {"alt+F4", "Escape", "F10", "alt+f", "alt+s", "alt+h", "ctrl+q", "super", "alt+Tab", "x"})
        x.Run("xdotool", {"key", "--delay", "100", keys});
    EXPECT_TRUE(stamps(QRect(40 + 120, 1024 - 19 - 112 - 200, 120, 200))) << "X after them stamped nothing";
    EXPECT_EQ(program.Process().state(), QProcess::Running) << "a key ended the child lock";
    EXPECT_EQ(windows(), before) << "a window opened or closed";

    // The way out: Ctrl and Shift held while q, u, i, t are typed.
    x.Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                      "shift", "keyup", "ctrl"});
    ASSERT_TRUE(program.WaitForExit(test::kPatienceMs)) << "the way out did not end the program";
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
    EXPECT_TRUE(x.KeyboardCanBeGrabbed());  // and the keyboard is free again
}

}  // namespace
}  // namespace kapu

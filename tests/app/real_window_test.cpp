// The real program in a real X window (Xvfb, no window manager).
#include <gtest/gtest.h>

#include <optional>

#include "support/program.h"

namespace kapu {
namespace {

struct ScreenCase {
    int width, height;
    int canvasWidth, canvasHeight;
};

class RealWindowTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RealWindowTest, CanvasFillsTheCentredWindowPixelForPixel)
{
    KAPU_REQUIRE_X_TOOLS();
    const ScreenCase& c = GetParam();
    test::Xvfb x(c.width, c.height);
    ASSERT_TRUE(x.Running());
    test::RunningProgram program(x);
    ASSERT_TRUE(program.Started());

    const QRgb background = qRgb(32, 32, 32);  // black at tone normal
    const QImage shot = test::WaitForScreen(x, [&](const QImage& image) {
        return test::FindColour(image, background).size() == QSize(c.canvasWidth, c.canvasHeight);
    });
    const QRect canvas = test::FindColour(shot, background);
    ASSERT_EQ(canvas.size(), QSize(c.canvasWidth, c.canvasHeight));
    // Every pixel of the box is the background: the canvas is one solid rectangle.
    for (int y = canvas.top(); y <= canvas.bottom(); y += 7)
        for (int xx = canvas.left(); xx <= canvas.right(); xx += 5)
            ASSERT_EQ(shot.pixel(xx, y) & 0xFFFFFF, background & 0xFFFFFF) << xx << "," << y;

    // The frame is centred on the screen (once the program has placed it) and holds the canvas between
    // menu bar and status bar.
    std::optional<test::WindowGeometry> frame;
    test::WaitUntil([&] {
        frame = test::GetWindowGeometry(x, program.Window());
        return frame && frame->x == (c.width - frame->width) / 2 && frame->y == (c.height - frame->height) / 2;
    });
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->width, c.canvasWidth);  // no window manager: no borders
    EXPECT_EQ(frame->x, (c.width - frame->width) / 2);
    EXPECT_EQ(frame->y, (c.height - frame->height) / 2);
    EXPECT_EQ(canvas.left(), frame->x);
    EXPECT_GT(canvas.top(), frame->y);                         // the menu bar above
    EXPECT_LT(canvas.bottom(), frame->y + frame->height - 1);  // the status bar below

    // The session asks the program to end: it does, at once.
    program.Process().terminate();
    EXPECT_TRUE(program.WaitForExit(test::kPatienceMs));
}

INSTANTIATE_TEST_SUITE_P(Screens, RealWindowTest,
                         ::testing::Values(ScreenCase{1920, 1080, 1500, 1000}, ScreenCase{1280, 1024, 1200, 800}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kapu

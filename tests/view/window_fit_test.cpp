#include <gtest/gtest.h>

#include "draw/canvas_sizes.h"
#include "view/window_fit.h"

namespace kapu {
namespace {

struct FitCase {
    int screenW, screenH, dx, dy;
    int sizeLimit;
    int frameX, frameY, frameW, frameH;  // placement of the chosen (or smallest) canvas
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, ChoosesTheLargestSizeThatFitsAndCentres)
{
    const FitCase& c = GetParam();
    const int limit = FitSizeLimit(c.screenW, c.screenH, c.dx, c.dy);
    EXPECT_EQ(limit, c.sizeLimit);
    const WindowSize size = g_windowSizes[limit < 0 ? 0 : limit];
    const FramePlacement p = PlaceFrame(c.screenW, c.screenH, c.dx, c.dy, size.width, size.height);
    EXPECT_EQ(p.x, c.frameX);
    EXPECT_EQ(p.y, c.frameY);
    EXPECT_EQ(p.width, c.frameW);
    EXPECT_EQ(p.height, c.frameH);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFitTest,
                         ::testing::Values(
                             // 1500 + 16 <= 1920 and 1000 + 80 <= 1080 fit with equality; 1200 + 80 > 1080 does not.
                             FitCase{1920, 1080, 16, 80, 4, 202, 0, 1516, 1080},
                             FitCase{800, 600, 16, 80, 1, 17, 10, 766, 580},
                             // Nothing fits: the smallest canvas all the same, its top-left kept on the screen
                             // (centred, the title bar would sit above the screen, out of reach).
                             FitCase{640, 480, 16, 91, -1, 12, 0, 616, 491},
                             FitCase{500, 300, 16, 80, -1, 0, 0, 616, 480},
                             FitCase{3840, 2160, 16, 80, 5, 1012, 440, 1816, 1280},
                             // Exactly the largest window.
                             FitCase{1816, 1280, 16, 80, 5, 0, 0, 1816, 1280},
                             // Width alone decides: 900 + 16 > 910.
                             FitCase{910, 2000, 16, 80, 1, 72, 710, 766, 580},
                             // Xvfb without a window manager: menu and status bar only.
                             FitCase{1280, 1024, 0, 38, 3, 40, 93, 1200, 838}),
                         [](const auto& info) {
                             const FitCase& c = info.param;
                             return std::to_string(c.screenW) + "x" + std::to_string(c.screenH) + "_" +
                                    std::to_string(c.dx) + "x" + std::to_string(c.dy);
                         });

}  // namespace
}  // namespace kapu

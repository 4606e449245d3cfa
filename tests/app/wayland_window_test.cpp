// The program as a native Wayland client: weston on its X11 back end inside a private Xvfb, so that
// xdotool's pointer and keys reach it as real Wayland input (keys by their place too) and the output can be
// read from the X screen. At scale 1 and 2 the canvas is 1200 x 800 physical pixels on a 1600 x 1000 output
// (one canvas pixel per physical pixel); a drag draws along the pointer, D stamps in its cell, Shift+F1
// saves.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "bmp/bmp.h"
#include "support/compositor.h"
#include "support/pointer.h"
#include "support/program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);
constexpr QSize kCanvas(1200, 800);
constexpr QSize kOutput(1600, 1000);
// The largest number of screen pixels per output pixel a weston may show: 2 (weston 14 shows its output
// doubled on the X screen). The X screen has room for that.
constexpr int kMaxZoom = 2;
constexpr QSize kScreen(kMaxZoom*(kOutput.width() + 100), kMaxZoom*(kOutput.height() + 100));

// Where weston shows the program's canvas on the X screen, and where the pointer goes to reach a place of
// it. weston 10 shows its output pixel for pixel; weston 14 shows it doubled while it still takes the
// pointer one output pixel per screen pixel. Its output window sits at the screen's origin (no window
// manager places it).
struct CanvasOnScreen {
    QRect seen;
    int zoom = 1;  // screen pixels per canvas pixel

    // The screen place of the canvas pixel (cx, cy), y upwards.
    QPoint Screen(int cx, int cy) const { return seen.topLeft() + QPoint(cx, kCanvas.height() - 1 - cy) * zoom; }
    QPoint Pointer(QPoint screen) const { return screen / zoom; }
};

// The canvas once it shows whole at some zoom.
std::optional<CanvasOnScreen> WaitForCanvasAtAnyZoom(const test::Xvfb& x)
{
    const auto zoomOf = [](const QImage& shot) {
        const QSize seen = test::FindColour(shot, test::kFreshCanvas).size();
        for (int zoom = 1; zoom <= kMaxZoom; ++zoom)
            if (seen == kCanvas * zoom) return zoom;
        return 0;
    };
    const QImage shot = test::WaitForScreen(x, [&](const QImage& s) { return zoomOf(s) > 0; });
    const int zoom = zoomOf(shot);
    if (zoom == 0) return std::nullopt;
    return CanvasOnScreen{test::FindColour(shot, test::kFreshCanvas), zoom};
}

class WaylandWindowTest : public ::testing::TestWithParam<int> {};

TEST_P(WaylandWindowTest, DrawsStampsAndSavesOnePixelPerPhysicalPixel)
{
    KAPU_REQUIRE_X_TOOLS();
    KAPU_REQUIRE_TOOLS("weston");
    const int scale = GetParam();
    test::Xvfb x(kScreen.width(), kScreen.height());
    ASSERT_TRUE(x.Running());
    QProcessEnvironment env;
    env.insert("DISPLAY", x.Display());
    test::Compositor weston("weston",
                            {"--backend=x11-backend.so", "--use-pixman", "--scale=" + QString::number(scale),
                             "--width=" + QString::number(kOutput.width() / scale),
                             "--height=" + QString::number(kOutput.height() / scale)},
                            env);
    ASSERT_TRUE(weston.Running());
    test::RunningProgram program(weston.Environment(), {});
    ASSERT_TRUE(program.Started());
    const auto canvas = WaitForCanvasAtAnyZoom(x);
    ASSERT_TRUE(canvas) << "no 1200 x 800 canvas on the screen";
    const auto screen = [&](int cx, int cy) { return canvas->Screen(cx, cy); };

    // The drag along the pointer: weston gives the window the pointer, and with the click the keys, from its
    // own events, so the press comes again until its dot shows.
    const test::Pointer pointer(x, [&](QPoint p) { return canvas->Pointer(p); });
    ASSERT_TRUE(pointer.Stroke({screen(600, 100), screen(750, 100), screen(900, 100)}, kWhiteLine))
        << "the drag drew no line under the pointer";
    // D: column 2 of band 1, the cell around (300, 300).
    x.Run("xdotool", {"key", "d"});
    const QRect cell(screen(220, 400), screen(380, 200));
    ASSERT_TRUE(test::WaitForMarks(x, cell)) << "D stamped nothing in its cell";
    x.Run("xdotool", {"key", "shift+F1"});
    const QString slot = program.WorkDir() + "/KAPU1.BMP";
    ASSERT_TRUE(test::WaitForFile(slot, 2880054)) << "Shift+F1 saved no 1200 x 800 picture";

    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kCanvas.width()) * kCanvas.height() * 3);
    ASSERT_EQ(ReadBmp(slot.toLocal8Bit().constData(), kCanvas.width(), kCanvas.height(), pixels.data()), 0);
    const auto at = [&](int cx, int cy) {
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(cy) * kCanvas.width() + cx) * 3;
        return qRgb(p[2], p[1], p[0]);
    };
    for (int cx = 610; cx <= 890; cx += 40) EXPECT_EQ(at(cx, 100), kWhiteLine) << cx;  // along the pointer
    EXPECT_EQ(at(750, 110), test::kFreshCanvas);
    int stamped = 0;
    for (int cy = 200; cy <= 400; cy += 4)
        for (int cx = 220; cx <= 380; cx += 4)
            if (at(cx, cy) != test::kFreshCanvas && at(cx, cy) != kWhiteLine) ++stamped;
    EXPECT_GT(stamped, 100) << "D stamped nothing in its cell";
    // One canvas pixel per physical pixel: the line's rows are on the screen where the canvas has them.
    EXPECT_EQ(x.PixelAt(screen(750, 100)), kWhiteLine);
    EXPECT_EQ(x.PixelAt(screen(750, 103)), at(750, 103));
    EXPECT_EQ(x.PixelAt(screen(750, 110)), test::kFreshCanvas);
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandWindowTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace kapu

// The program as a native Wayland client: weston on its X11 back end inside a private Xvfb, so that
// xdotool's pointer and keys reach it as real Wayland input (keys by their place too) and the output can be
// read from the X screen. At scale 1 and 2 the canvas is 1200 x 800 physical pixels on a 1600 x 1000 output
// (one canvas pixel per physical pixel); a drag draws along the pointer, D stamps in its cell, Shift+F1
// saves.
#include <gtest/gtest.h>

#include <QThread>
#include <filesystem>
#include <vector>

#include "bmp/bmp.h"
#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);

class WaylandWindowTest : public ::testing::TestWithParam<int> {};

TEST_P(WaylandWindowTest, DrawsStampsAndSavesOnePixelPerPhysicalPixel)
{
    KAPU_REQUIRE_X_TOOLS();
    KAPU_REQUIRE_TOOLS("weston");
    const int scale = GetParam();
    test::Xvfb x(1700, 1100);
    ASSERT_TRUE(x.Running());
    QProcessEnvironment env;
    env.insert("DISPLAY", x.Display());
    test::Compositor weston("weston",
                            {"--backend=x11-backend.so", "--use-pixman", "--scale=" + QString::number(scale),
                             "--width=" + QString::number(1600 / scale), "--height=" + QString::number(1000 / scale)},
                            env);
    ASSERT_TRUE(weston.Running());
    test::RunningProgram program(weston.Environment(), {});
    ASSERT_TRUE(program.Started());
    const QRect canvas = test::WaitForCanvas(x, QSize(1200, 800));
    ASSERT_FALSE(canvas.isEmpty()) << "no 1200 x 800 canvas on the screen";
    const auto screen = [&](int cx, int cy) { return canvas.topLeft() + QPoint(cx, 799 - cy); };
    const auto xdo = [&](const QStringList& args) { x.Run("xdotool", args); };
    // The pointer over the window gives it the keys (weston's focus follows the click).
    const QPoint from = screen(600, 100), to = screen(900, 100);
    xdo({"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"});
    xdo({"mousemove", QString::number(screen(750, 100).x()), QString::number(to.y())});
    xdo({"mousemove", QString::number(to.x()), QString::number(to.y()), "mouseup", "1"});
    xdo({"key", "--delay", "100", "d", "shift+F1"});

    const std::string slot = program.WorkDir().toStdString() + "/KAPU1.BMP";
    std::error_code ec;
    for (int i = 0; i < 400 && std::filesystem::file_size(slot, ec) != 2880054; ++i) QThread::msleep(50);
    ASSERT_EQ(std::filesystem::file_size(slot, ec), 2880054u) << "Shift+F1 saved no 1200 x 800 picture";
    std::vector<std::uint8_t> pixels(1200 * 800 * 3);
    ASSERT_EQ(ReadBmp(slot.c_str(), 1200, 800, pixels.data()), 0);
    const auto at = [&](int cx, int cy) {
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(cy) * 1200 + cx) * 3;
        return qRgb(p[2], p[1], p[0]);
    };
    for (int cx = 610; cx <= 890; cx += 40) EXPECT_EQ(at(cx, 100), kWhiteLine) << cx;  // along the pointer
    EXPECT_EQ(at(750, 110), test::kFreshCanvas);
    int stamped = 0;  // D: column 2 of band 1, the cell around (300, 300)
    for (int cy = 200; cy <= 400; cy += 4)
        for (int cx = 220; cx <= 380; cx += 4)
            if (at(cx, cy) != test::kFreshCanvas && at(cx, cy) != kWhiteLine) ++stamped;
    EXPECT_GT(stamped, 100) << "D stamped nothing in its cell";
    // On the screen, one canvas pixel per physical pixel: the line's rows are where the canvas has them.
    EXPECT_EQ(x.PixelAt(screen(750, 100)), kWhiteLine);
    EXPECT_EQ(x.PixelAt(screen(750, 103)), at(750, 103));
    EXPECT_EQ(x.PixelAt(screen(750, 110)), test::kFreshCanvas);
}

INSTANTIATE_TEST_SUITE_P(Scales, WaylandWindowTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace kapu

// The Windows program under Wine on a private X server with no window manager: its window at the size
// the screen leaves for it and centred, its canvas one solid rectangle of physical pixels, also at 150 %
// scaling; its language from the system's.
#include <gtest/gtest.h>

#include <optional>

#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

struct WindowCase {
    const char* name;
    int width, height;  // the screen
    QSize canvas;
};

class WineWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WineWindowTest, CanvasFillsTheCentredWindowOnePixelAPhysicalPixel)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    const WindowCase& c = GetParam();
    test::Xvfb x(c.width, c.height);
    ASSERT_TRUE(x.Running());
    test::WineProgram program(x);
    ASSERT_TRUE(program.Started());

    const QRect canvas = test::WaitForCanvas(x, c.canvas);
    ASSERT_EQ(canvas.size(), c.canvas);
    const QImage shot = x.Screenshot();
    for (int y = canvas.top(); y <= canvas.bottom(); y += 7)
        for (int xx = canvas.left(); xx <= canvas.right(); xx += 5)
            ASSERT_EQ(shot.pixel(xx, y) & 0xFFFFFF, test::kFreshCanvas & 0xFFFFFF) << xx << "," << y;

    // The X window is the client area (menu bar, canvas, status bar): Windows centres the frame, whose
    // caption Wine leaves out without a window manager, so the client area sits that caption lower.
    std::optional<test::WindowGeometry> client;
    test::WaitUntil([&] {
        client = test::GetWindowGeometry(x, program.Window());
        return client && client->x == (c.width - client->width) / 2;
    });
    ASSERT_TRUE(client);
    EXPECT_EQ(client->width, c.canvas.width());
    EXPECT_EQ(client->x, (c.width - client->width) / 2);
    const int above = client->y, below = c.height - client->y - client->height;
    constexpr int kMaxCaption = 40;  // a caption and the frame's edge
    EXPECT_GE(above - below, 0);
    EXPECT_LE(above - below, kMaxCaption);
    EXPECT_EQ(canvas.left(), client->x);
    EXPECT_GT(canvas.top(), client->y);                          // the menu bar above
    EXPECT_LT(canvas.bottom(), client->y + client->height - 1);  // the status bar below
}

INSTANTIATE_TEST_SUITE_P(Screens, WineWindowTest,
                         ::testing::Values(WindowCase{"1920x1080", 1920, 1080, {1500, 1000}},
                                           WindowCase{"1280x1024", 1280, 1024, {1200, 800}}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 150 % (the system's DPI 144) the program's scale rounds down to 1: its text grows with the DPI, its
// canvas keeps its size in physical pixels.
TEST(WineScalingTest, At150PercentTheTextGrowsAndTheCanvasKeepsItsPixels)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    const QSize kCanvas(1200, 800);
    int menuHeight[2] = {};
    const int dpis[2] = {96, 144};
    for (int i = 0; i < 2; ++i) {
        test::Xvfb x(1280, 1024);
        ASSERT_TRUE(x.Running());
        test::WineOptions options;
        options.dpi = dpis[i];
        test::WineProgram program(x, options);
        ASSERT_TRUE(program.Started()) << dpis[i];
        const QRect canvas = test::WaitForCanvas(x, kCanvas);
        ASSERT_EQ(canvas.size(), kCanvas) << dpis[i];
        const auto client = test::GetWindowGeometry(x, program.Window());
        ASSERT_TRUE(client);
        EXPECT_EQ(client->width, kCanvas.width());
        menuHeight[i] = canvas.top() - client->y;
    }
    // The menu bar's text larger: the system's scaling reached the program.
    EXPECT_GT(menuHeight[1], menuHeight[0]) << menuHeight[0] << " at 96 DPI, " << menuHeight[1] << " at 144";
}

struct LanguageCase {
    const char* name;
    const char* locale;
    const char* title;
};

class WineLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(WineLanguageTest, SpeaksTheSystemsLanguage)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineOptions options;
    options.locale = QString::fromLatin1(GetParam().locale);
    options.title = QString::fromUtf8(GetParam().title);
    test::WineProgram program(x, options);
    EXPECT_TRUE(program.Started()) << "no window titled " << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Languages, WineLanguageTest,
                         ::testing::Values(LanguageCase{"Japanese", "ja_JP.UTF-8", "ノルカポ for Windows"},
                                           LanguageCase{"English", "en_US.UTF-8", "KAPU"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kapu

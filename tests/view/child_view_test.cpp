#include <gtest/gtest.h>

#include <algorithm>

#include "support/fake_services.h"
#include "view/child_view.h"

namespace kapu {
namespace {

using test::FakeServices;

TEST(ChildViewTest, StartsWithTheDrawingDefaultsAndNoCanvas)
{
    FakeServices services;
    CChildView view(services);
    EXPECT_EQ(view.m_sizeIndex, 0);
    EXPECT_EQ(view.m_sizeLimit, 6);
    EXPECT_EQ(view.m_tone, 1);
    EXPECT_EQ(view.m_background, 0);
    EXPECT_EQ(view.m_color, 6);
    EXPECT_EQ(view.m_thickness, 4);
    EXPECT_EQ(view.m_dragMode, 0);
    EXPECT_EQ(view.m_brushMode, 0);
    EXPECT_STREQ(view.m_animName, "KAPU");
    EXPECT_EQ(view.m_animating, 0);
    EXPECT_EQ(view.m_animSpeed, 1);
    EXPECT_EQ(view.m_fitPending, 1);
    EXPECT_EQ(view.m_placePending, 1);
    EXPECT_FALSE(view.HasCanvas());
    EXPECT_EQ(view.g_lineColors[6], (Bgr{223, 223, 223}));  // tables already at tone normal
}

TEST(ChildViewTest, AllocatesEachSizeWithExactBufferSizes)
{
    const int bytes[] = {720000, 1125000, 1620000, 2880000, 4500000, 6480000};
    FakeServices services;
    CChildView view(services);
    for (int i = 0; i < kWindowSizeCount; ++i) {
        view.m_sizeIndex = i;
        view.AllocateCanvas();
        EXPECT_EQ(view.m_width, g_windowSizes[i].width);
        EXPECT_EQ(view.m_height, g_windowSizes[i].height);
        EXPECT_EQ(view.m_pixelCount, g_windowSizes[i].width * g_windowSizes[i].height);
        EXPECT_EQ(view.m_byteCount, bytes[i]);
        EXPECT_EQ(view.Canvas().ByteCount(), static_cast<std::size_t>(bytes[i]));
    }
}

struct FreshCanvasCase {
    int tone, background;
    std::uint8_t b, g, r;
};

class FreshCanvasTest : public ::testing::TestWithParam<FreshCanvasCase> {};

TEST_P(FreshCanvasTest, EveryPixelHoldsTheBackground)
{
    const FreshCanvasCase& c = GetParam();
    FakeServices services;
    CChildView view(services);
    view.m_tone = c.tone;
    view.m_background = c.background;
    view.m_sizeIndex = 1;  // rows of 2250 bytes, not a multiple of four
    view.AllocateCanvas();
    const CanvasRef canvas = view.Canvas();
    for (std::size_t i = 0; i < canvas.ByteCount(); i += 3) {
        ASSERT_EQ(canvas.pixels[i], c.b) << i;
        ASSERT_EQ(canvas.pixels[i + 1], c.g) << i;
        ASSERT_EQ(canvas.pixels[i + 2], c.r) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, FreshCanvasTest,
                         ::testing::Values(FreshCanvasCase{1, 0, 32, 32, 32}, FreshCanvasCase{0, 1, 128, 128, 128},
                                           FreshCanvasCase{1, 1, 128, 128, 128}, FreshCanvasCase{2, 1, 128, 128, 128},
                                           FreshCanvasCase{0, 2, 255, 255, 255}, FreshCanvasCase{2, 0, 64, 64, 64}),
                         [](const auto& info) {
                             return "Tone" + std::to_string(info.param.tone) + "Background" +
                                    std::to_string(info.param.background);
                         });

TEST(ChildViewTest, FirstPaintFitsAllocatesPlacesAndWritesTheStatusLine)
{
    FakeServices services;
    services.client = {600, 400};
    CChildView view(services);
    view.OnPaint();
    EXPECT_EQ(view.m_sizeLimit, 4);
    EXPECT_EQ(view.m_sizeIndex, 4);
    EXPECT_EQ(view.m_width, 1500);
    EXPECT_EQ(view.m_height, 1000);
    ASSERT_EQ(services.moves.size(), 1u);
    EXPECT_EQ(services.moves[0].x, 202);
    EXPECT_EQ(services.moves[0].y, 0);
    EXPECT_EQ(services.moves[0].width, 1516);
    EXPECT_EQ(services.moves[0].height, 1080);
    EXPECT_EQ(view.m_fitPending, 0);
    EXPECT_EQ(view.m_placePending, 0);
    EXPECT_EQ(services.blits, 1);
    EXPECT_EQ(services.lastBlitChanged, (DirtyRect{0, 0, 1499, 999}));
    EXPECT_EQ(services.status, "白 ペン 太さ 4");

    // The paint that follows the move only blits and refreshes the status line, with nothing changed.
    view.OnPaint();
    EXPECT_EQ(services.moves.size(), 1u);
    EXPECT_EQ(services.blits, 2);
    EXPECT_TRUE(services.lastBlitChanged.Empty());
}

TEST(ChildViewTest, NoSizeFitsGivesTheSmallestCanvasAndNoChoice)
{
    FakeServices services;
    services.screen = {640, 480};
    services.decoration = {16, 91};
    CChildView view(services);
    view.OnPaint();
    EXPECT_EQ(view.m_sizeLimit, -1);
    EXPECT_EQ(view.m_sizeIndex, 0);
    EXPECT_EQ(view.m_width, 600);
    ASSERT_EQ(services.moves.size(), 1u);
    EXPECT_EQ(services.moves[0].x, 12);
    EXPECT_EQ(services.moves[0].y, -5);
}

TEST(ChildViewTest, StatusLineShowsTheWindowPositionOfAPoint)
{
    FakeServices services;
    CChildView view(services);
    view.OnPaint();  // 1500 x 1000
    view.UpdateStatusLine(Point{10, 0});
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(10,999)");
    view.m_animating = 1;
    view.m_animFrame = 3;
    view.UpdateStatusLine(Point{10, 0});
    EXPECT_EQ(services.status, "アニメーション 画像3");
}

TEST(ChildViewTest, CommandsGoToTheirWindowsAndOthersAreNotTheViews)
{
    FakeServices services;
    CChildView view(services);
    view.OnPaint();
    const int before = services.invalidations;
    EXPECT_TRUE(view.OnCmdMsg(32775));
    EXPECT_TRUE(view.OnCmdMsg(57664));
    EXPECT_TRUE(view.OnCmdMsg(32778));
    EXPECT_EQ(services.howToPlayShows, 1);
    EXPECT_EQ(services.aboutRuns, 1);
    ASSERT_EQ(services.helpFiles.size(), 1u);
    EXPECT_EQ(services.helpFiles[0], "KAPU.chm");
    EXPECT_EQ(services.invalidations, before + 2);  // How to play and About repaint; Help does not
    EXPECT_FALSE(view.OnCmdMsg(57665));
    EXPECT_FALSE(view.OnCmdMsg(57643));
}

}  // namespace
}  // namespace kapu

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "draw/canvas_sizes.h"
#include "support/fake_services.h"
#include "support/view_driver.h"
#include "view/child_view.h"

namespace kapu {
namespace {

using test::FakeServices;

TEST(ChildViewTest, StartsWithTheDrawingDefaultsAndNoCanvas)
{
    FakeServices services;
    CChildView view(services);
    const ViewSettings& settings = view.GetSettings();
    EXPECT_EQ(settings.sizeIndex, 0);
    EXPECT_EQ(view.SizeLimit(), 6);
    EXPECT_EQ(settings.tone, Tone::Normal);
    EXPECT_EQ(settings.background, Background::Black);
    EXPECT_EQ(view.GetPen().Color(), 6);
    EXPECT_EQ(view.GetPen().Thickness(), 4);
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    EXPECT_EQ(view.GetPen().GetTool(), Tool::Pen);
    EXPECT_EQ(settings.animName, "KAPU");
    EXPECT_FALSE(view.GetFlipBook().Playing());
    EXPECT_EQ(settings.animSpeed, AnimSpeed::Normal);
    EXPECT_TRUE(view.PlacePending());
    EXPECT_FALSE(view.HasCanvas());
    EXPECT_EQ(view.GetColors().line[6], (Bgr{223, 223, 223}));  // tables already at tone normal
}

TEST(ChildViewTest, AllocatesEachSizeWithExactBufferSizes)
{
    const int bytes[] = {720000, 1125000, 1620000, 2880000, 4500000, 6480000};
    FakeServices services;
    services.screen = {4000, 3000};
    CChildView view(services);
    view.OnPaint();
    for (int i = 0; i < kWindowSizeCount; ++i) {
        test::ChooseSettings(services, view, [i](ViewSettings& s) { s.sizeIndex = i; });
        EXPECT_EQ(view.Canvas().width, g_windowSizes[i].width);
        EXPECT_EQ(view.Canvas().height, g_windowSizes[i].height);
        EXPECT_EQ(view.Canvas().ByteCount(), static_cast<std::size_t>(bytes[i]));
    }
}

struct FreshCanvasCase {
    Tone tone;
    Background background;
    std::uint8_t b, g, r;
};

class FreshCanvasTest : public ::testing::TestWithParam<FreshCanvasCase> {};

TEST_P(FreshCanvasTest, EveryPixelHoldsTheBackground)
{
    const FreshCanvasCase& c = GetParam();
    FakeServices services;
    CChildView view(services);
    view.OnPaint();
    test::ChooseSettings(services, view, [&c](ViewSettings& s) {
        s.tone = c.tone;
        s.background = c.background;
        s.sizeIndex = 1;  // rows of 2250 bytes, not a multiple of four
    });
    const CanvasRef canvas = view.Canvas();
    for (std::size_t i = 0; i < canvas.ByteCount(); i += 3) {
        ASSERT_EQ(canvas.pixels[i], c.b) << i;
        ASSERT_EQ(canvas.pixels[i + 1], c.g) << i;
        ASSERT_EQ(canvas.pixels[i + 2], c.r) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, FreshCanvasTest,
                         ::testing::Values(FreshCanvasCase{Tone::Normal, Background::Black, 32, 32, 32},
                                           FreshCanvasCase{Tone::Crisp, Background::Grey, 128, 128, 128},
                                           FreshCanvasCase{Tone::Normal, Background::Grey, 128, 128, 128},
                                           FreshCanvasCase{Tone::Soft, Background::Grey, 128, 128, 128},
                                           FreshCanvasCase{Tone::Crisp, Background::White, 255, 255, 255},
                                           FreshCanvasCase{Tone::Soft, Background::Black, 64, 64, 64}),
                         [](const auto& info) {
                             return "Tone" + std::to_string(static_cast<int>(info.param.tone)) + "Background" +
                                    std::to_string(static_cast<int>(info.param.background));
                         });

TEST(ChildViewTest, FirstPaintFitsAllocatesPlacesAndWritesTheStatusLine)
{
    FakeServices services;
    services.client = {600, 400};
    CChildView view(services);
    const CChildView::PaintUpdate first = view.OnPaint();
    EXPECT_EQ(view.SizeLimit(), 4);
    EXPECT_EQ(view.GetSettings().sizeIndex, 4);
    EXPECT_EQ(view.Canvas().width, 1500);
    EXPECT_EQ(view.Canvas().height, 1000);
    ASSERT_EQ(services.moves.size(), 1u);
    EXPECT_EQ(services.moves[0].x, 202);
    EXPECT_EQ(services.moves[0].y, 0);
    EXPECT_EQ(services.moves[0].width, 1516);
    EXPECT_EQ(services.moves[0].height, 1080);
    EXPECT_FALSE(view.PlacePending());
    EXPECT_EQ(first.canvas.pixels, view.Canvas().pixels);
    EXPECT_EQ(first.changed, (DirtyRect{0, 0, 1499, 999}));
    EXPECT_EQ(first.fill, (Bgr{32, 32, 32}));  // one colour: shown without a page of the canvas written
    EXPECT_EQ(services.status, "白 ペン 太さ 4");

    // The paint that follows the move only shows the canvas and refreshes the status line, nothing changed.
    const CChildView::PaintUpdate second = view.OnPaint();
    EXPECT_EQ(services.moves.size(), 1u);
    EXPECT_TRUE(second.changed.Empty());
    // A mark makes the canvas a picture: what changed is converted from its pixels from then on, and a
    // clear makes it one colour again.
    view.OnLButtonDown(10, 10);
    view.OnLButtonUp(10, 10);
    const CChildView::PaintUpdate marked = view.OnPaint();
    EXPECT_FALSE(marked.fill);
    EXPECT_EQ(marked.changed, (DirtyRect{8, 987, 12, 991}));
    EXPECT_EQ(marked.canvas.Row(989)[10 * 3], 223);
    EXPECT_EQ(marked.canvas.Row(0)[0], 32);
    view.ClearCanvas();
    EXPECT_EQ(view.OnPaint().fill, (Bgr{32, 32, 32}));
}

// A drawing on a fresh canvas writes the background into its own rows only, so the first key or stroke
// after the start does not wait for the whole canvas; the rest is written a few rows a tick while idle.
TEST(ChildViewTest, DrawingOnAFreshCanvasWritesItsOwnRowsAndTheRestWhileIdle)
{
    constexpr std::uint8_t kNeverWritten = 0xAB;
    const auto stroke = [](CChildView& view) {
        view.OnLButtonDown(100, 500);
        view.OnMouseMove(300, 520);
        view.OnLButtonUp(300, 520);
    };
    const struct {
        const char* name;
        std::function<void(CChildView&)> draw;
        bool allRowsShown;  // what changed since the paint spans the canvas
    } cases[] = {
        {"stamp", [](CChildView& view) { test::Key(view, 'A'); }, false},
        {"pen", stroke, false},
        {"brush",
         [&](CChildView& view) {
             test::ChooseTool(view, Tool::Brush);
             test::ChooseThickness(view, 20);
             stroke(view);
         },
         false},
        {"clear and stamp before one paint",
         [](CChildView& view) {
             view.ClearCanvas();
             test::Key(view, 'A');
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices services;
        services.client = {600, 400};
        CChildView view(services);
        const CanvasRef canvas = view.OnPaint().canvas;  // 1500 x 1000, untouched
        std::memset(canvas.pixels, kNeverWritten, canvas.ByteCount());
        const auto unwrittenRows = [&] {
            std::vector<int> rows;
            for (int y = 0; y < canvas.height; ++y)
                if (std::all_of(canvas.Row(y), canvas.Row(y) + canvas.width * 3,
                                [&](std::uint8_t b) { return b == kNeverWritten; }))
                    rows.push_back(y);
            return rows;
        };

        c.draw(view);
        const CChildView::PaintUpdate update = view.OnPaint();
        ASSERT_FALSE(update.fill);
        ASSERT_FALSE(update.changed.Empty());
        // Written: the rows of what changed, and at most the pen's radius around them (a brush's dabs
        // may fall short of its square); nothing else.
        const std::vector<int> unwritten = unwrittenRows();
        constexpr int kRadius = 10;
        for (int y = 0; y < canvas.height; ++y) {
            const bool kept = std::binary_search(unwritten.begin(), unwritten.end(), y);
            const bool changed = y >= update.changed.y0 && y <= update.changed.y1;
            const bool far = y < update.changed.y0 - kRadius || y > update.changed.y1 + kRadius;
            ASSERT_FALSE(changed && kept) << "row " << y;
            ASSERT_FALSE(far && !c.allRowsShown && !kept) << "row " << y;
        }

        // The rest is the idle fill's, which the first paint started: a tick that finds nothing left ends it.
        ASSERT_EQ(services.timers.count(CChildView::kCanvasFillTimer), 1u);
        for (int tick = 0; tick < 1000 && services.timers.count(CChildView::kCanvasFillTimer); ++tick)
            view.OnTimer(CChildView::kCanvasFillTimer);
        EXPECT_FALSE(services.timers.count(CChildView::kCanvasFillTimer));
        EXPECT_TRUE(unwrittenRows().empty());
        EXPECT_EQ(canvas.Row(0)[0], 32);  // the background, away from every mark
        EXPECT_EQ(canvas.Row(999)[1499 * 3 + 2], 32);
    }
}

// A fresh canvas and a clear are written while idle, so that the first stamp, and the next after a clear,
// finds its rows ready (and their memory the canvas's own already).
TEST(ChildViewTest, AFreshOrClearedCanvasIsWrittenWhileIdle)
{
    FakeServices services;
    services.client = {600, 400};
    CChildView view(services);
    view.OnPaint();
    const auto runIdleFill = [&] {
        for (int tick = 0; tick < 1000 && services.timers.count(CChildView::kCanvasFillTimer); ++tick)
            view.OnTimer(CChildView::kCanvasFillTimer);
    };
    EXPECT_TRUE(services.timers.count(CChildView::kCanvasFillTimer));
    runIdleFill();
    EXPECT_FALSE(services.timers.count(CChildView::kCanvasFillTimer));
    EXPECT_FALSE(view.OnPaint().fill);  // written: shown from the canvas from now on

    test::Key(view, 'A');
    view.OnPaint();
    runIdleFill();
    test::Key(view, vk::Space);
    const CChildView::PaintUpdate cleared = view.OnPaint();
    EXPECT_EQ(cleared.fill, (Bgr{32, 32, 32}));                            // shown from the colour, not from the canvas
    std::memset(cleared.canvas.pixels, 0xAB, cleared.canvas.ByteCount());  // whatever the buffer held
    EXPECT_TRUE(services.timers.count(CChildView::kCanvasFillTimer));
    runIdleFill();
    EXPECT_FALSE(services.timers.count(CChildView::kCanvasFillTimer));
    const CanvasRef after = view.Canvas();
    EXPECT_TRUE(std::all_of(after.pixels, after.pixels + after.ByteCount(), [](std::uint8_t b) { return b == 32; }));
}

TEST(ChildViewTest, NoSizeFitsGivesTheSmallestCanvasAndNoChoice)
{
    FakeServices services;
    services.screen = {640, 480};
    services.decoration = {16, 91};
    CChildView view(services);
    view.OnPaint();
    EXPECT_EQ(view.SizeLimit(), -1);
    EXPECT_EQ(view.GetSettings().sizeIndex, 0);
    EXPECT_EQ(view.Canvas().width, 600);
    ASSERT_EQ(services.moves.size(), 1u);
    EXPECT_EQ(services.moves[0].x, 12);
    EXPECT_EQ(services.moves[0].y, 0);  // the title bar stays on the screen
    view.OnSettings();                  // the dialog offers no size at all
    EXPECT_EQ(services.lastSizeLimit, -1);
}

TEST(ChildViewTest, StatusLineShowsTheWindowPositionOfAPoint)
{
    FakeServices services;
    CChildView view(services);
    view.OnPaint();  // 1500 x 1000
    view.UpdateStatusLine(Point{10, 0});
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(10,999)");
    test::Key(view, vk::F12);  // the flip-book, before its first tick: frame 0
    view.UpdateStatusLine(Point{10, 0});
    EXPECT_EQ(services.status, "アニメーション 画像0");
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
    EXPECT_TRUE(view.OnCmdMsg(57643));  // undo, with nothing to undo: nothing happens
    EXPECT_FALSE(view.OnCmdMsg(57634));
}

}  // namespace
}  // namespace kapu

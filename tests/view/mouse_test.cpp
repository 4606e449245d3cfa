// Mouse gestures through the view's handlers, on a 600 x 400 canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "draw/stroke.h"
#include "support/canvas_fixture.h"
#include "support/fake_services.h"
#include "view/child_view.h"

namespace kapu {
namespace {

using test::FakeServices;
using test::ScriptedRandom;

class MouseTest : public ::testing::Test {
protected:
    MouseTest()
    {
        services.screen = {700, 500};  // only 600 x 400 fits
        view.OnPaint();
        EXPECT_EQ(view.m_width, 600);
    }
    // Window coordinates of a canvas point.
    static int Wy(int canvasY) { return 399 - canvasY; }
    std::vector<std::uint8_t> Pixels() const
    {
        return std::vector<std::uint8_t>(view.m_pCanvas.get(), view.m_pCanvas.get() + view.m_byteCount);
    }
    // A blank canvas of the view's size with the given marks drawn on it in the view's colour.
    template <typename Draw>
    std::vector<std::uint8_t> Expected(Draw draw) const
    {
        std::vector<std::uint8_t> pixels(view.m_byteCount, 32);
        draw(CanvasRef{pixels.data(), 600, 400}, view.g_lineColors[view.m_color]);
        return pixels;
    }
    int ChangedPixels() const
    {
        int n = 0;
        for (int i = 0; i < view.m_byteCount; i += 3)
            if (view.m_pCanvas[i] != 32 || view.m_pCanvas[i + 1] != 32 || view.m_pCanvas[i + 2] != 32) ++n;
        return n;
    }

    FakeServices services;
    CChildView view{services};
};

TEST_F(MouseTest, LeftClickWithoutMoveLeavesOnePenDot)
{
    view.OnLButtonDown(100, Wy(200));
    EXPECT_EQ(view.m_dragMode, 1);
    view.OnLButtonUp(100, Wy(200));
    EXPECT_EQ(view.m_dragMode, 0);
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) { draw::PlotPenDot(c, {100, 200}, 4, ink); }));
    EXPECT_EQ(ChangedPixels(), 13);
}

TEST_F(MouseTest, BrushClickMakesOneDabAtThePressAndOneAtTheRelease)
{
    view.m_brushMode = 1;
    ScriptedRandom script({}, 16383);  // every dab lands on its own centre
    view.OnLButtonDown(100, Wy(200));
    view.OnLButtonUp(100, Wy(200));
    EXPECT_EQ(ScriptedRandom::Draws(), 4);
    EXPECT_EQ(ChangedPixels(), 1);
}

TEST_F(MouseTest, RightClickWithoutMoveLeavesOnePenDot)
{
    view.OnRButtonDown(300, Wy(100));
    EXPECT_EQ(view.m_dragMode, 2);
    view.OnRButtonUp(300, Wy(100));
    EXPECT_EQ(view.m_dragMode, 0);
    EXPECT_EQ(ChangedPixels(), 13);
}

TEST_F(MouseTest, RubberBandShowsOnlyTheLatestLineAndDrawsWithThePenInBrushMode)
{
    view.m_brushMode = 1;
    view.m_thickness = 10;
    view.OnRButtonDown(50, Wy(50));
    view.OnMouseMove(400, Wy(300));
    view.OnMouseMove(200, Wy(60));
    view.OnRButtonUp(250, Wy(80));
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) {
                  draw::PlotPenDot(c, {50, 50}, 10, ink);
                  draw::PlotPenDot(c, {250, 80}, 10, ink);
                  draw::DrawPenLine(c, {50, 50}, {250, 80}, 10, ink);
              }));
}

TEST_F(MouseTest, FreehandStrokeIsDotsJoinedByLines)
{
    view.OnLButtonDown(10, Wy(10));
    view.OnMouseMove(60, Wy(30));
    view.OnMouseMove(700, Wy(-50));  // outside the canvas: clipped
    view.OnLButtonUp(90, Wy(90));
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) {
                  const Point pts[] = {{10, 10}, {60, 30}, {700, -50}, {90, 90}};
                  draw::PlotPenDot(c, pts[0], 4, ink);
                  for (int i = 1; i < 4; ++i) {
                      draw::PlotPenDot(c, pts[i], 4, ink);
                      draw::DrawPenLine(c, pts[i - 1], pts[i], 4, ink);
                  }
              }));
}

// Left press, right press, left release, right release: the stroke before the right press stays, the
// left release does nothing, the right release fixes the line from the right-press point.
TEST_F(MouseTest, LeftThenRightPressSequence)
{
    view.OnLButtonDown(10, Wy(10));
    view.OnMouseMove(100, Wy(10));
    view.OnRButtonDown(100, Wy(100));
    EXPECT_EQ(view.m_dragMode, 2);
    view.OnLButtonUp(300, Wy(300));
    EXPECT_EQ(view.m_dragMode, 2);
    view.OnMouseMove(200, Wy(150));
    view.OnRButtonUp(200, Wy(200));
    EXPECT_EQ(view.m_dragMode, 0);
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) {
                  draw::PlotPenDot(c, {10, 10}, 4, ink);
                  draw::PlotPenDot(c, {100, 10}, 4, ink);
                  draw::DrawPenLine(c, {10, 10}, {100, 10}, 4, ink);
                  draw::PlotPenDot(c, {100, 100}, 4, ink);
                  draw::PlotPenDot(c, {200, 200}, 4, ink);
                  draw::DrawPenLine(c, {100, 100}, {200, 200}, 4, ink);
              }));
}

TEST_F(MouseTest, PressesOutsideTheCanvasOnlyMoveThePoints)
{
    view.OnLButtonDown(-5, Wy(10));
    EXPECT_EQ(view.m_dragMode, 0);
    EXPECT_EQ(view.m_lastPoint, (Point{-5, 10}));
    EXPECT_EQ(view.m_curPoint, (Point{-5, 10}));
    view.OnRButtonDown(20, Wy(400));
    EXPECT_EQ(view.m_dragMode, 0);
    EXPECT_EQ(view.m_anchor, (Point{20, 400}));
    EXPECT_EQ(ChangedPixels(), 0);
    // In a stroke, an outside press moves the start of the next segment there.
    view.OnLButtonDown(100, Wy(100));
    view.OnLButtonDown(650, Wy(100));
    EXPECT_EQ(view.m_dragMode, 1);
    view.OnMouseMove(550, Wy(100));
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) {
                  draw::PlotPenDot(c, {100, 100}, 4, ink);
                  draw::PlotPenDot(c, {550, 100}, 4, ink);
                  draw::DrawPenLine(c, {650, 100}, {550, 100}, 4, ink);
              }));
}

TEST_F(MouseTest, ClearDuringARubberBandIsUndoneByTheNextStep)
{
    view.OnLButtonDown(10, Wy(10));
    view.OnLButtonUp(10, Wy(10));
    const auto beforeBand = Pixels();
    view.OnRButtonDown(300, Wy(300));
    view.ClearCanvas();
    view.OnMouseMove(300, Wy(300));
    view.OnRButtonUp(300, Wy(300));
    auto expected = beforeBand;
    draw::PlotPenDot(CanvasRef{expected.data(), 600, 400}, {300, 300}, 4, view.g_lineColors[6]);
    EXPECT_EQ(Pixels(), expected);
}

TEST_F(MouseTest, ANewCanvasDuringARubberBandIsWhatTheBandRestores)
{
    view.OnLButtonDown(10, Wy(10));
    view.OnLButtonUp(10, Wy(10));
    view.OnRButtonDown(300, Wy(300));
    view.m_background = 2;
    view.AllocateCanvas();  // Settings changed the background while the button was held
    view.OnMouseMove(310, Wy(300));
    const CanvasRef c = view.Canvas();
    EXPECT_EQ(c.Row(10)[30], 223);  // (10,10): the old stroke is gone, white background at tone normal
    EXPECT_EQ(view.m_dragMode, 2);
}

TEST_F(MouseTest, StatusLineShowsThePositionDuringAGestureOnly)
{
    view.OnLButtonDown(12, 34);
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(12,34)");
    view.OnMouseMove(-3, 500);
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(-3,500)");
    view.OnLButtonUp(15, 30);
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4");
}

TEST_F(MouseTest, EveryStepAsksForARepaintAndIgnoredMessagesDoNot)
{
    const int before = services.invalidations;
    view.OnMouseMove(5, 5);  // no gesture
    view.OnLButtonUp(5, 5);  // no stroke
    view.OnRButtonUp(5, 5);  // no band
    EXPECT_EQ(services.invalidations, before);
    view.OnLButtonDown(5, 5);
    view.OnMouseMove(6, 6);
    view.OnLButtonUp(6, 6);
    EXPECT_EQ(services.invalidations, before + 3);
}

// The band restores only what changed since the press; a model that copies the whole picture back at
// every step, as the gesture is defined, must agree after any mix of gestures, clears and other writes.
TEST_F(MouseTest, PartialRestoreAgreesWithCopyingTheWholePicture)
{
    std::vector<std::uint8_t> model = Pixels(), modelBackup(model.size());
    const CanvasRef m{model.data(), 600, 400};
    int mode = 0;
    Point anchor, last;
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coord(-60, 660);
    ScriptedRandom script({}, 16383);
    for (int step = 0; step < 3000; ++step) {
        const int x = coord(rng), wy = coord(rng) * 2 / 3;
        const Point p{x, 399 - wy};
        const bool inside = p.x >= 0 && p.x < 600 && p.y >= 0 && p.y < 400;
        const Bgr ink = view.g_lineColors[view.m_color];
        const int t = view.m_thickness;
        switch (rng() % 9) {
        case 0:
            view.OnLButtonDown(x, wy);
            last = p;
            if (inside) draw::PlotPenDot(m, p, t, ink), mode = 1;
            break;
        case 1:
            view.OnRButtonDown(x, wy);
            anchor = last = p;
            if (inside)
                std::memcpy(modelBackup.data(), model.data(), model.size()), draw::PlotPenDot(m, p, t, ink), mode = 2;
            break;
        case 2:
        case 3:
        case 4:
            view.OnMouseMove(x, wy);
            if (mode == 1) draw::PlotPenDot(m, p, t, ink), draw::DrawPenLine(m, last, p, t, ink), last = p;
            if (mode == 2) {
                std::memcpy(model.data(), modelBackup.data(), model.size());
                draw::PlotPenDot(m, anchor, t, ink), draw::PlotPenDot(m, p, t, ink),
                    draw::DrawPenLine(m, anchor, p, t, ink);
            }
            break;
        case 5:
            view.OnLButtonUp(x, wy);
            if (mode == 1) draw::PlotPenDot(m, p, t, ink), draw::DrawPenLine(m, last, p, t, ink), mode = 0;
            break;
        case 6:
            view.OnRButtonUp(x, wy);
            if (mode == 2) {
                std::memcpy(model.data(), modelBackup.data(), model.size());
                draw::PlotPenDot(m, anchor, t, ink), draw::PlotPenDot(m, p, t, ink),
                    draw::DrawPenLine(m, anchor, p, t, ink);
                mode = 0;
            }
            break;
        case 7:
            if (rng() % 8 == 0) view.ClearCanvas(), std::fill(model.begin(), model.end(), std::uint8_t{32});
            break;
        case 8: {  // another writer of the canvas (a stamp, a loaded picture) reporting what it changed
            const int bx = static_cast<int>(rng() % 550), by = static_cast<int>(rng() % 350);
            const DirtyRect r{bx, by, bx + 40, by + 40};
            for (int y = r.y0; y <= r.y1; ++y)
                view.Canvas().FillSpan(y, r.x0, r.x1, Bgr{1, 2, 3}), m.FillSpan(y, r.x0, r.x1, Bgr{1, 2, 3});
            view.CanvasChanged(r);
            view.m_thickness = 1 + static_cast<int>(rng() % 20);
            break;
        }
        }
        ASSERT_EQ(view.m_dragMode, mode) << "step " << step;
        ASSERT_TRUE(std::equal(model.begin(), model.end(), view.m_pCanvas.get())) << "step " << step;
    }
}

}  // namespace
}  // namespace kapu

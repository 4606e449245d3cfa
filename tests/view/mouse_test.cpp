// Mouse gestures through the view's handlers, on a 600 x 400 canvas.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "draw/stroke.h"
#include "support/canvas_fixture.h"
#include "support/fake_services.h"
#include "support/view_driver.h"
#include "view/child_view.h"

namespace kapu {
namespace {

using test::FakeServices;
using test::ScriptedRandom;

// Canvas rows count up from the bottom and window rows down from the top, so Wy turns canvas y 0
// into window y 399 and canvas y 400 into -1, just above the window. Tests press in window
// coordinates and compare in canvas coordinates.
class MouseTest : public ::testing::Test {
protected:
    MouseTest()
    {
        services.screen = {700, 500};  // only 600 x 400 fits
        view.OnPaint();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_EQ(view.Canvas().width, 600);
    }
    // Window coordinates of a canvas point.
    static int Wy(int canvasY) { return 399 - canvasY; }
    std::vector<std::uint8_t> Pixels() const
    {
        // Copies the bytes, so a snapshot taken before a gesture stays as it was while the view
        // goes on drawing.
        const CanvasRef c = view.Canvas();
        return std::vector<std::uint8_t>(c.pixels, c.pixels + c.ByteCount());
    }
    // A blank canvas of the view's size with the given marks drawn on it in the view's colour.
    template <typename Draw>
    std::vector<std::uint8_t> Expected(Draw draw) const
    {
        // 32 in every byte is the fresh dark background. The ink is looked up when Expected runs,
        // so a test has to compare while the pen still has the colour it drew with.
        std::vector<std::uint8_t> pixels(view.Canvas().ByteCount(), 32);
        draw(CanvasRef{pixels.data(), 600, 400}, view.GetColors().line[view.GetPen().Color()]);
        return pixels;
    }
    int ChangedPixels() const
    {
        const CanvasRef c = view.Canvas();
        int n = 0;
        // Steps one three-byte pixel at a time, so a pixel counts once however many of its
        // channels differ. Ink equal to the background would not count.
        for (std::size_t i = 0; i < c.ByteCount(); i += 3)
            if (c.pixels[i] != 32 || c.pixels[i + 1] != 32 || c.pixels[i + 2] != 32) ++n;
        return n;
    }

    // services has to be declared before view: members are built in this order, and view's
    // initialiser uses it. It also outlives view on destruction.
    FakeServices services;
    CChildView view{services};
};

TEST_F(MouseTest, LeftClickWithoutMoveLeavesOnePenDot)
{
    view.OnLButtonDown(100, Wy(200));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::Freehand);
    view.OnLButtonUp(100, Wy(200));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) { draw::PlotPenDot(c, {100, 200}, 4, ink); }));
    // The press and the release mark the same place, so the total stays at the 13 pixels of a
    // single dot of thickness 4.
    EXPECT_EQ(ChangedPixels(), 13);
}

TEST_F(MouseTest, BrushClickMakesOneDabAtThePressAndOneAtTheRelease)
{
    test::ChooseTool(view, Tool::Brush);
    ScriptedRandom script({}, 16383);  // every dab lands on its own centre
    view.OnLButtonDown(100, Wy(200));
    view.OnLButtonUp(100, Wy(200));
    // Both dabs hit the same pixel, so the pixel count cannot tell one dab from two. The random
    // draws can: 4 in all, two for each dab.
    EXPECT_EQ(ScriptedRandom::Draws(), 4);
    EXPECT_EQ(ChangedPixels(), 1);
}

TEST_F(MouseTest, RightClickWithoutMoveLeavesOnePenDot)
{
    view.OnRButtonDown(300, Wy(100));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::RubberBand);
    view.OnRButtonUp(300, Wy(100));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    EXPECT_EQ(ChangedPixels(), 13);
}

// The ends of the two moves, (400,300) and (200,60), must leave no trace. The release lies at yet
// another point, which shows that it draws the final line itself instead of keeping the last
// preview.
TEST_F(MouseTest, RubberBandShowsOnlyTheLatestLineAndDrawsWithThePenInBrushMode)
{
    test::ChooseTool(view, Tool::Brush);
    test::ChooseThickness(view, 10);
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
    // The point itself is kept unclipped: the next segment starts from (700,-50), not from the
    // canvas edge, which sets the slope of the line back to (90,90).
    view.OnMouseMove(700, Wy(-50));  // outside the canvas: clipped
    view.OnLButtonUp(90, Wy(90));
    EXPECT_EQ(Pixels(), Expected([](const CanvasRef& c, const Bgr& ink) {
                  const Point pts[] = {{10, 10}, {60, 30}, {700, -50}, {90, 90}};
                  test::PenStroke(c, pts, 4, ink);
              }));
}

// Left press, right press, left release, right release: the stroke before the right press stays, the
// left release does nothing, the right release fixes the line from the right-press point.
TEST_F(MouseTest, LeftThenRightPressSequence)
{
    view.OnLButtonDown(10, Wy(10));
    view.OnMouseMove(100, Wy(10));
    // The band starts at its own press point, so no line joins it to the stroke's last point
    // (100,10).
    view.OnRButtonDown(100, Wy(100));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::RubberBand);
    view.OnLButtonUp(300, Wy(300));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::RubberBand);
    view.OnMouseMove(200, Wy(150));
    view.OnRButtonUp(200, Wy(200));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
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
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    EXPECT_EQ(view.GetGesture().LastPoint(), (Point{-5, 10}));
    EXPECT_EQ(view.GetGesture().CurPoint(), (Point{-5, 10}));
    // Canvas y 400 is one past the top row 399. No band starts, yet the anchor still takes the
    // point.
    view.OnRButtonDown(20, Wy(400));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    EXPECT_EQ(view.GetGesture().Anchor(), (Point{20, 400}));
    EXPECT_EQ(ChangedPixels(), 0);
    // In a stroke, an outside press moves the start of the next segment there.
    view.OnLButtonDown(100, Wy(100));
    // x 650 is past the last column, 599. The press draws nothing and leaves the stroke running,
    // but the next segment comes in from (650,100), so nothing joins (100,100) to (550,100).
    view.OnLButtonDown(650, Wy(100));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::Freehand);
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
    // Taken before the right press, this holds just the dot at (10,10). The move after the clear
    // has to bring that dot back, because a band step starts from the picture saved for the band
    // and not from what the canvas shows.
    const auto beforeBand = Pixels();
    view.OnRButtonDown(300, Wy(300));
    view.ClearCanvas();
    view.OnMouseMove(300, Wy(300));
    view.OnRButtonUp(300, Wy(300));
    auto expected = beforeBand;
    // Index 6 is the pen's start-up colour, which this test never changes. The band has no length,
    // so it adds a single dot.
    draw::PlotPenDot(CanvasRef{expected.data(), 600, 400}, {300, 300}, 4, view.GetColors().line[6]);
    EXPECT_EQ(Pixels(), expected);
}

TEST_F(MouseTest, ANewCanvasDuringARubberBandIsWhatTheBandRestores)
{
    view.OnLButtonDown(10, Wy(10));
    view.OnLButtonUp(10, Wy(10));
    view.OnRButtonDown(300, Wy(300));
    // Settings changed the background while the button was held.
    test::ChooseSettings(services, view, [](ViewSettings& s) { s.background = Background::White; });
    view.OnMouseMove(310, Wy(300));
    const CanvasRef c = view.Canvas();
    // Row counts from the bottom and a pixel takes three bytes, so byte 30 is the first byte of
    // the pixel at x 10.
    EXPECT_EQ(c.Row(10)[30], 223);  // (10,10): the old stroke is gone, white background at tone normal
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::RubberBand);
}

// The position is shown in window coordinates as the handler got them, hence no Wy here, and it is
// not clipped: (-3,500) appears as it is. Each check paints first and then reads the status.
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
    // Counting from here leaves out any repaint requests made while the fixture was set up. The
    // press, the move and the release then add exactly one each.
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

}  // namespace
}  // namespace kapu

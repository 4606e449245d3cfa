// Touch points as pens: on a canvas store alone (the gestures), and through the view beside the mouse.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "support/canvas_fixture.h"
#include "support/fake_services.h"
#include "support/view_driver.h"
#include "view/child_view.h"
#include "view/gesture.h"
#include "view/touch_gestures.h"

namespace kapu {
namespace {

using test::ScriptedRandom;

constexpr Bgr kGrey{32, 32, 32};
constexpr Ink kInk{{223, 223, 223}, 4, Tool::Pen};

std::vector<std::uint8_t> Bytes(const CanvasRef& c) { return {c.pixels, c.pixels + c.ByteCount()}; }

// The gestures on a 600 x 400 store, and the picture they must make, drawn with the primitives alone.
class TouchGesturesTest : public ::testing::Test {
protected:
    TouchGesturesTest() : model(600 * 400 * 3, 32) { store.Allocate(600, 400, kGrey); }
    CanvasRef Model() { return {model.data(), 600, 400}; }
    // A pen stroke through `points`, as a left-button drag draws it.
    void ModelStroke(const std::vector<Point>& points) { test::PenStroke(Model(), points, kInk.thickness, kInk.color); }
    bool CanvasIsModel() { return Bytes(store.Canvas()) == model; }

    CanvasStore store;
    TouchGestures touch;
    std::vector<std::uint8_t> model;
};

// Two fingers drawn in turns, a move of one between every move of the other: two strokes, nothing between.
TEST_F(TouchGesturesTest, PointsDownTogetherDrawStrokesOfTheirOwn)
{
    const std::vector<Point> a{{50, 50}, {100, 60}, {150, 70}, {200, 80}},
        b{{50, 300}, {120, 310}, {190, 320}, {260, 330}};
    touch.Down(7, a[0], store, kInk);
    touch.Down(3, b[0], store, kInk);
    for (std::size_t i = 1; i < a.size(); ++i) {
        EXPECT_TRUE(touch.Move(7, a[i], store, kInk));
        EXPECT_TRUE(touch.Move(3, b[i], store, kInk));
    }
    EXPECT_EQ(touch.Strokes(), 2);
    touch.Up(3, b.back(), store, kInk);
    touch.Up(7, a.back(), store, kInk);
    EXPECT_FALSE(touch.Active());
    ModelStroke(a);
    ModelStroke(b);
    EXPECT_TRUE(CanvasIsModel());
}

// A resting palm draws its dot and blocks nothing; a finger that lands and lifts while it rests starts its
// own stroke, and so does a new finger with the lifted one's id (the desktop uses ids again), as does a
// second landing of an id whose lift went missing.
TEST_F(TouchGesturesTest, ARestingPointBlocksNothingAndEveryLandingStartsAfresh)
{
    touch.Down(0, {300, 200}, store, kInk);  // the palm, never moving
    touch.Down(1, {20, 20}, store, kInk);
    touch.Move(1, {80, 20}, store, kInk);
    touch.Up(1, {80, 20}, store, kInk);
    touch.Down(1, {500, 350}, store, kInk);  // the same id again, far away: no line from {80, 20}
    touch.Move(1, {550, 350}, store, kInk);
    touch.Down(1, {500, 100}, store, kInk);  // landed again without a lift: no line from {550, 350}
    touch.Up(1, {520, 100}, store, kInk);
    EXPECT_EQ(touch.Strokes(), 1);
    EXPECT_EQ(touch.LatestPoint(), (Point{520, 100}));
    ModelStroke({{300, 200}});
    ModelStroke({{20, 20}, {80, 20}, {80, 20}});
    ModelStroke({{500, 350}, {550, 350}});
    ModelStroke({{500, 100}, {520, 100}});
    EXPECT_TRUE(CanvasIsModel());
}

// Landing outside the canvas starts nothing; a stroke that leaves it goes on, clipped, and comes back.
TEST_F(TouchGesturesTest, OnlyALandingNeedsTheCanvas)
{
    EXPECT_FALSE(touch.Down(4, {-5, 100}, store, kInk));
    EXPECT_FALSE(touch.Move(4, {100, 100}, store, kInk));
    EXPECT_FALSE(touch.Up(4, {120, 100}, store, kInk));
    EXPECT_FALSE(touch.Active());
    touch.Down(5, {590, 200}, store, kInk);
    touch.Move(5, {700, 210}, store, kInk);
    touch.Move(5, {580, 220}, store, kInk);
    touch.Up(5, {580, 220}, store, kInk);
    ModelStroke({{590, 200}, {700, 210}, {580, 220}, {580, 220}});
    EXPECT_TRUE(CanvasIsModel());
}

// Beyond the limit a point draws nothing until it lifts, also once a place is free again; a new one then does.
TEST_F(TouchGesturesTest, PointsBeyondTheLimitDrawNothing)
{
    for (int id = 0; id < TouchGestures::kMaxPoints; ++id) ASSERT_TRUE(touch.Down(id, {10 + id * 20, 10}, store, kInk));
    const auto full = Bytes(store.Canvas());
    EXPECT_FALSE(touch.Down(100, {300, 300}, store, kInk));
    touch.Up(0, {10, 10}, store, kInk);
    EXPECT_FALSE(touch.Move(100, {350, 300}, store, kInk));
    EXPECT_EQ(Bytes(store.Canvas()), full);
    EXPECT_TRUE(touch.Down(101, {300, 300}, store, kInk));
    EXPECT_EQ(touch.Strokes(), TouchGestures::kMaxPoints);
}

// A cancel ends every stroke where it is: what they drew stays, and their next moves draw nothing.
TEST_F(TouchGesturesTest, ACancelEndsEveryStrokeAndKeepsWhatTheyDrew)
{
    touch.Down(1, {100, 100}, store, kInk);
    touch.Down(2, {100, 300}, store, kInk);
    touch.Move(1, {200, 100}, store, kInk);
    touch.Move(2, {200, 300}, store, kInk);
    touch.Cancel();
    EXPECT_FALSE(touch.Active());
    EXPECT_FALSE(touch.LatestPoint());
    EXPECT_FALSE(touch.Move(1, {300, 100}, store, kInk));
    EXPECT_FALSE(touch.Up(2, {300, 300}, store, kInk));
    ModelStroke({{100, 100}, {200, 100}});
    ModelStroke({{100, 300}, {200, 300}});
    EXPECT_TRUE(CanvasIsModel());
}

// A tap draws what a left click draws, with the pen and with the brush (the same dabs, from the same draws).
TEST_F(TouchGesturesTest, ATapIsALeftClick)
{
    for (const Tool tool : {Tool::Pen, Tool::Brush}) {
        const Ink ink{kInk.color, 20, tool};
        CanvasStore clicked;
        clicked.Allocate(600, 400, kGrey);
        store.Clear(kGrey);
        Gesture mouse;
        {
            ScriptedRandom script({}, 9000);
            mouse.LeftDown({40, 40}, clicked, ink);
            mouse.LeftUp({40, 40}, clicked, ink);
        }
        const int clickDraws = ScriptedRandom::Draws();
        {
            ScriptedRandom script({}, 9000);
            touch.Down(9, {40, 40}, store, ink);
            touch.Up(9, {40, 40}, store, ink);
            EXPECT_EQ(ScriptedRandom::Draws(), clickDraws);
        }
        EXPECT_EQ(Bytes(store.Canvas()), Bytes(clicked.Canvas())) << (tool == Tool::Pen ? "pen" : "brush");
    }
}

// Through the view: the mouse and a finger at once are two strokes (no zig-zag between them), and the
// status line shows the point that moved last while any gesture is under way.
TEST(TouchViewTest, TheMouseAndAFingerAtOnceAreTwoGestures)
{
    test::FakeServices services;
    services.screen = {700, 500};  // 600 x 400
    CChildView view{services};
    view.OnPaint();
    const auto wy = [](int y) { return 399 - y; };
    view.OnLButtonDown(50, wy(50));
    view.OnTouchDown(0, 50, wy(300));
    for (int step = 1; step <= 5; ++step) {
        view.OnMouseMove(50 + step * 40, wy(50));
        view.OnTouchMove(0, 50 + step * 40, wy(300));
    }
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(250,99)");  // the finger moved last
    view.OnMouseMove(260, wy(50));
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(260,349)");
    view.OnLButtonUp(260, wy(50));
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4 位置(250,99)");  // the finger is still down
    view.OnTouchUp(0, 250, wy(300));
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4");

    std::vector<std::uint8_t> expected(600 * 400 * 3, 32);
    const CanvasRef m{expected.data(), 600, 400};
    const Bgr ink = view.GetColors().line[view.GetPen().Color()];
    test::PenStroke(m, std::vector<Point>{{50, 50}, {260, 50}}, 4, ink);
    test::PenStroke(m, std::vector<Point>{{50, 300}, {250, 300}}, 4, ink);
    EXPECT_EQ(Bytes(view.Canvas()), expected);
}

}  // namespace
}  // namespace kapu

// The gesture on a canvas store alone: no view, no window.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "draw/stroke.h"
#include "support/canvas_fixture.h"
#include "view/gesture.h"

namespace kapu {
namespace {

using test::ScriptedRandom;

constexpr Bgr kGrey{32, 32, 32};

std::vector<std::uint8_t> Bytes(const CanvasRef& c) { return {c.pixels, c.pixels + c.ByteCount()}; }

// The band restores only what changed since the press; a model that copies the whole picture back at
// every step, as the gesture is defined, must agree after any mix of gestures, clears, other writes and
// changes of ink.
TEST(GestureTest, PartialRestoreAgreesWithCopyingTheWholePicture)
{
    CanvasStore store;
    store.Allocate(600, 400, kGrey);
    Gesture gesture;
    std::vector<std::uint8_t> model = Bytes(store.Canvas()), modelBackup(model.size());
    const CanvasRef m{model.data(), 600, 400};
    DragMode mode = DragMode::None;
    Point anchor, last;
    Ink ink{{223, 223, 223}, 4, Tool::Pen};
    std::mt19937 rng(99);
    std::uniform_int_distribution<int> coord(-60, 660);
    ScriptedRandom script({}, 16383);
    for (int step = 0; step < 3000; ++step) {
        const Point p{coord(rng), 399 - coord(rng) * 2 / 3};
        const bool inside = p.x >= 0 && p.x < 600 && p.y >= 0 && p.y < 400;
        const int t = ink.thickness;
        auto band = [&] {
            std::memcpy(model.data(), modelBackup.data(), model.size());
            draw::PlotPenDot(m, anchor, t, ink.color), draw::PlotPenDot(m, p, t, ink.color),
                draw::DrawPenLine(m, anchor, p, t, ink.color);
        };
        switch (rng() % 9) {
        case 0:
            gesture.LeftDown(p, store, ink);
            last = p;
            if (inside) draw::PlotPenDot(m, p, t, ink.color), mode = DragMode::Freehand;
            break;
        case 1:
            gesture.RightDown(p, store, ink);
            anchor = last = p;
            if (inside)
                std::memcpy(modelBackup.data(), model.data(), model.size()), draw::PlotPenDot(m, p, t, ink.color),
                    mode = DragMode::RubberBand;
            break;
        case 2:
        case 3:
        case 4:
            gesture.Move(p, store, ink);
            if (mode == DragMode::Freehand)
                draw::PlotPenDot(m, p, t, ink.color), draw::DrawPenLine(m, last, p, t, ink.color), last = p;
            if (mode == DragMode::RubberBand) band();
            break;
        case 5:
            gesture.LeftUp(p, store, ink);
            if (mode == DragMode::Freehand)
                draw::PlotPenDot(m, p, t, ink.color), draw::DrawPenLine(m, last, p, t, ink.color),
                    mode = DragMode::None;
            break;
        case 6:
            gesture.RightUp(p, store, ink);
            if (mode == DragMode::RubberBand) band(), mode = DragMode::None;
            break;
        case 7:
            if (rng() % 8 == 0) store.Clear(kGrey), std::fill(model.begin(), model.end(), std::uint8_t{32});
            break;
        case 8: {  // another writer of the canvas (a stamp, a loaded picture) reporting what it changed
            const int bx = static_cast<int>(rng() % 550), by = static_cast<int>(rng() % 350);
            const DirtyRect r{bx, by, bx + 40, by + 40};
            for (int y = r.y0; y <= r.y1; ++y)
                store.Canvas().FillSpan(y, r.x0, r.x1, Bgr{1, 2, 3}), m.FillSpan(y, r.x0, r.x1, Bgr{1, 2, 3});
            store.MarkChanged(r);
            ink.thickness = 1 + static_cast<int>(rng() % 20);
            break;
        }
        }
        ASSERT_EQ(gesture.Mode(), mode) << "step " << step;
        ASSERT_EQ(Bytes(store.Canvas()), model) << "step " << step;
    }
}

// A picture taken during a rubber band (a slot load) lands on the canvas, and the band's next step puts
// the picture of the press back; outside a band the load uses the backup as its scratch buffer.
TEST(GestureTest, APictureLoadedDuringARubberBandIsGoneAtTheNextStep)
{
    CanvasStore store;
    store.Allocate(60, 40, kGrey);
    Gesture gesture;
    const Ink ink{{223, 223, 223}, 4, Tool::Pen};
    gesture.RightDown({10, 10}, store, ink);
    const std::vector<std::uint8_t> atPress = Bytes(store.Backup()), withDot = Bytes(store.Canvas());
    ASSERT_TRUE(store.ReplaceWith([](std::uint8_t* scratch) {
        std::memset(scratch, 7, 60 * 40 * 3);
        return true;
    }));
    EXPECT_EQ(store.Canvas().pixels[0], 7);
    EXPECT_EQ(Bytes(store.Backup()), atPress);  // the band's picture is kept
    gesture.Move({10, 10}, store, ink);
    EXPECT_EQ(Bytes(store.Canvas()), withDot);  // the picture of the press and the band's dot
    EXPECT_FALSE(store.ReplaceWith([](std::uint8_t*) { return false; }));
    EXPECT_EQ(Bytes(store.Canvas()), withDot);  // a failed read leaves the canvas as it was
}

}  // namespace
}  // namespace kapu

/*
 * Tests stamps in two halves: ChooseStamp turns a tone, a cell and seven random draws into a
 * geometry, and PaintStamp puts that geometry on a canvas. Scripted draws pin the geometry to
 * exact numbers, while seeded draws check its limits at the listed canvas sizes. Painting is
 * compared with a set of pixels worked out independently, and guard bytes reveal writes outside
 * the canvas.
 */
#include <gtest/gtest.h>

#include "draw/canvas_sizes.h"
#include "draw/colors.h"
#include "draw/random.h"
#include "draw/stamp.h"
#include "support/canvas_fixture.h"

namespace kapu::draw {
namespace {

using test::GuardedCanvas;
using test::ScriptedRandom;

TEST(StampTest, ExtremeDrawsAtTheSmallestCanvas)
{
    for (const Tone tone : {Tone::Crisp, Tone::Normal, Tone::Soft}) {
        const ToneLevel t = LevelOf(tone);
        {
            // A cell is 600 / 10 = 60 wide and 400 / 4 = 100 high. The lowest draws put the centre
            // a quarter of the way into it, at 15 and 25. The inner braces end this script before
            // the next one begins.
            ScriptedRandom script(std::vector<int>(7, 0));
            const StampGeometry g = ChooseStamp(600, 400, tone, 0, 0);
            EXPECT_EQ(ScriptedRandom::Draws(), 7);
            EXPECT_EQ(g.cx, 15);
            EXPECT_EQ(g.cy, 25);
            EXPECT_EQ(g.rx, 16);
            EXPECT_EQ(g.ry, 16);
            EXPECT_EQ(g.color, (Bgr{t.level, t.level, t.level}));
            // 15 - 16 = -1 is off the canvas and becomes 0; the other edges are the plain centre
            // plus or minus the radius, both ends included.
            EXPECT_EQ(g.box, (DirtyRect{0, 9, 31, 41}));  // cut at x = 0
        }
        {
            ScriptedRandom script(std::vector<int>(7, 32767));
            const StampGeometry g = ChooseStamp(600, 400, tone, 0, 0);
            EXPECT_EQ(g.cx, 45);
            EXPECT_EQ(g.cy, 75);
            EXPECT_EQ(g.rx, 99);
            EXPECT_EQ(g.ry, 99);
            const int top = t.level + t.span - 1;
            EXPECT_EQ(g.color, (Bgr{top, top, top}));
        }
    }
}

TEST(StampTest, DrawsAreTakenInOrderCentreSizeRedGreenBlue)
{
    ScriptedRandom script({32767, 0, 32767, 0, 32767, 16383, 0});
    const StampGeometry g = ChooseStamp(1800, 1200, Tone::Crisp, 4, 2);
    // Column 4 starts at 4 * 180 = 720, its middle is 90 further, and a full draw adds a quarter
    // cell, 45. High and low draws alternate so that two swapped draws would show.
    EXPECT_EQ(g.cx, 720 + 90 + 45);   // u1 = 1
    EXPECT_EQ(g.cy, 600 + 150 - 75);  // u2 = 0
    EXPECT_EQ(g.rx, 300);
    EXPECT_EQ(g.ry, 50);
    EXPECT_EQ(g.color, (Bgr{0, 127, 254}));  // red from u5, green u6, blue u7
}

// Random stamps of every cell at every canvas size stay inside the canvas and in the tone's colours.
TEST(StampTest, EveryCellAtEverySizeStaysOnTheCanvas)
{
    SeedRandom(77);
    for (const WindowSize size : g_windowSizes) {
        for (int i = 0; i < 40; ++i) {
            const Tone tone = static_cast<Tone>(i % 3);
            const int column = (i * 7) % 10, band = i % 4;
            const StampGeometry g = ChooseStamp(size.width, size.height, tone, column, band);
            ASSERT_GE(g.box.x0, 0);
            ASSERT_LE(g.box.x1, size.width - 1);
            ASSERT_GE(g.box.y0, 0);
            ASSERT_LE(g.box.y1, size.height - 1);
            // The box is already cut to the canvas, so it could not reveal a centre that lies
            // outside; that is checked by itself.
            ASSERT_TRUE(g.cx >= 0 && g.cx < size.width && g.cy >= 0 && g.cy < size.height);
            const ToneLevel t = LevelOf(tone);
            for (int c : {g.color.b, g.color.g, g.color.r}) {
                ASSERT_GE(c, t.level);
                ASSERT_LE(c, t.level + t.span - 1);
            }
        }
    }
    // Column 9, band 3 on the smallest canvas, painted with guard bytes around it.
    for (int i = 0; i < 200; ++i) {
        // This cell is the bottom right corner. A centre can reach 585, 375 with a radius of 99,
        // so both shapes have to be cut at the right and bottom edges.
        GuardedCanvas canvas(600, 400);
        PaintStamp(canvas.Ref(), i % 2 ? Shape::Square : Shape::Circle, ChooseStamp(600, 400, Tone::Normal, 9, 3));
        ASSERT_TRUE(canvas.GuardsIntact());
    }
}

TEST(StampTest, EllipseIsTheExactSetAndSquareTheWholeBox)
{
    StampGeometry g;
    // Filled in by hand, so painting is tested apart from ChooseStamp; the box must agree with the
    // centre and radii: 20 - 12 = 8, 15 + 5 = 20.
    g.cx = 20, g.cy = 15, g.rx = 12, g.ry = 5, g.color = {1, 2, 3};
    g.box = {8, 10, 32, 20};
    GuardedCanvas ellipse(40, 30), rectangle(40, 30);
    PaintStamp(ellipse.Ref(), Shape::Circle, g);
    PaintStamp(rectangle.Ref(), Shape::Square, g);
    std::set<std::pair<int, int>> expected, box;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const long dx = x - g.cx, dy = y - g.cy;
            // The ellipse equation multiplied by 144 * 25 stays in whole numbers, so boundary
            // points such as (32, 15), where both sides are 3600, are decided without rounding.
            if (dx * dx * 25 + dy * dy * 144 <= 144 * 25) expected.emplace(x, y);
            if (x >= 8 && x <= 32 && y >= 10 && y <= 20) box.emplace(x, y);
        }
    EXPECT_EQ(ellipse.SetPixels(), expected);
    EXPECT_TRUE(expected.count({32, 15}) && expected.count({20, 20}));  // boundary points are painted
    EXPECT_EQ(rectangle.SetPixels(), box);
    const std::uint8_t* p = ellipse.Ref().Row(15) + 20 * 3;
    EXPECT_EQ(p[0], 1);  // blue first
    EXPECT_EQ(p[2], 3);
}

}  // namespace
}  // namespace kapu::draw

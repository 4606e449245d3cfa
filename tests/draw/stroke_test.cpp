/*
 * Tests the two drawing tools, each as a single mark and as a line. The pen is deterministic, so
 * its dots and lines are compared with exact pixel sets, also when they are cut by the canvas or
 * start far outside it. The brush takes random draws: seeded runs check its limits, and scripted
 * draws fix both the pixels it sets and how many draws it uses. That number matters because every
 * draw moves the shared random sequence on.
 */
#include <gtest/gtest.h>

#include <random>

#include "draw/stroke.h"
#include "support/canvas_fixture.h"

namespace kapu::draw {
namespace {

using test::GuardedCanvas;
using test::ScriptedRandom;
using PixelSet = std::set<std::pair<int, int>>;

const Bgr kInk{10, 20, 30};
// The loop over random segments picks from this list with i % 10, so it relies on exactly ten
// entries.
const int kLadder[] = {1, 2, 3, 4, 6, 8, 10, 13, 16, 20};

TEST(PenDotTest, PixelCountsPerThicknessAreTheExactDisc)
{
    // The counts are the grid points within radius 1, 2, 3, 4, 5, 6, 8 and 10. As every pixel set
    // is also checked to lie within the radius, a matching count proves that the disc has no
    // holes.
    const std::pair<int, int> cases[] = {{1, 5},  {2, 5},   {3, 5},    {4, 13},   {6, 29},
                                         {8, 49}, {10, 81}, {13, 113}, {16, 197}, {20, 317}};
    for (auto [thickness, count] : cases) {
        GuardedCanvas canvas(64, 64);
        PlotPenDot(canvas.Ref(), {30, 31}, thickness, kInk);
        const PixelSet set = canvas.SetPixels();
        EXPECT_EQ(set.size(), static_cast<std::size_t>(count)) << "thickness " << thickness;
        const int r = PenRadius(thickness);
        for (auto [x, y] : set) EXPECT_LE((x - 30) * (x - 30) + (y - 31) * (y - 31), r * r);
    }
}

TEST(PenDotTest, ACornerDotIsClippedToTheCanvas)
{
    GuardedCanvas canvas(30, 20);
    PlotPenDot(canvas.Ref(), {0, 0}, 20, kInk);
    PlotPenDot(canvas.Ref(), {29, 19}, 20, kInk);
    // The radius is 10, so this dot ends at column -1 and must add nothing to the expected set.
    PlotPenDot(canvas.Ref(), {-11, 5}, 20, kInk);  // wholly outside
    EXPECT_TRUE(canvas.GuardsIntact());
    PixelSet expected;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            if (x * x + y * y <= 100 || (x - 29) * (x - 29) + (y - 19) * (y - 19) <= 100) expected.emplace(x, y);
    EXPECT_EQ(canvas.SetPixels(), expected);
}

TEST(PenLineTest, HorizontalExampleSetsExactlyFiftyFivePixelsInBothDirections)
{
    for (auto [from, to] : {std::pair<Point, Point>{{10, 10}, {20, 10}}, {{20, 10}, {10, 10}}}) {
        GuardedCanvas canvas(40, 30);
        const DirtyRect changed = DrawPenLine(canvas.Ref(), from, to, 4, kInk);
        // Thickness 4 has radius 2: five rows by eleven columns make 55 pixels. The ends are cut
        // square at columns 10 and 20, with no round cap beyond them.
        PixelSet expected;
        for (int y = 8; y <= 12; ++y)
            for (int x = 10; x <= 20; ++x) expected.emplace(x, y);
        EXPECT_EQ(canvas.SetPixels(), expected);
        EXPECT_EQ(changed, (DirtyRect{10, 8, 20, 12}));
    }
}

TEST(PenLineTest, VerticalLineIsTheSameRectangleTurned)
{
    for (auto [from, to] : {std::pair<Point, Point>{{10, 10}, {10, 20}}, {{10, 20}, {10, 10}}}) {
        GuardedCanvas canvas(40, 30);
        DrawPenLine(canvas.Ref(), from, to, 4, kInk);
        EXPECT_EQ(canvas.SetPixels().size(), 55u);
    }
}

TEST(PenLineTest, ZeroLengthIsTheVerticalBar)
{
    GuardedCanvas canvas(20, 20);
    // Radius 3 gives rows 6 to 12 of the one column. A line without length is thus not the disc
    // that PlotPenDot would set.
    DrawPenLine(canvas.Ref(), {5, 9}, {5, 9}, 6, kInk);
    EXPECT_EQ(canvas.SetPixels(), (PixelSet{{5, 6}, {5, 7}, {5, 8}, {5, 9}, {5, 10}, {5, 11}, {5, 12}}));
}

// The row spans against the predicate evaluated pixel by pixel, over random segments of every
// thickness: inside, crossing the edges, wholly outside and of zero length. Reversed segments must give
// the same set.
TEST(PenLineTest, RowSpansMatchTheExactPredicateEverywhere)
{
    std::mt19937 rng(2024);
    const int w = 61, h = 47;
    // The engine's numbers are fixed by the standard, but how a distribution maps them is left to
    // the library. Segments may therefore differ between platforms, which is why a failure prints
    // the ends and the thickness.
    std::uniform_int_distribution<int> coordX(-40, w + 40), coordY(-40, h + 40), small(-3, 3);
    for (int i = 0; i < 1500; ++i) {
        const int thickness = kLadder[i % 10];
        Point from{coordX(rng), coordY(rng)};
        // Every seventh segment has no length; as 7 and 10 share no factor, these meet every
        // thickness. Other multiples of five stay within three pixels of their start.
        Point to = (i % 7 == 0) ? from
                                : (i % 5 == 0 ? Point{from.x + small(rng), from.y + small(rng)}
                                              : Point{coordX(rng), coordY(rng)});
        GuardedCanvas forward(w, h), backward(w, h);
        const DirtyRect changed = DrawPenLine(forward.Ref(), from, to, thickness, kInk);
        DrawPenLine(backward.Ref(), to, from, thickness, kInk);
        ASSERT_TRUE(forward.GuardsIntact());
        const PixelSet set = forward.SetPixels();
        PixelSet expected;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (PenLineContains(from, to, PenRadius(thickness), x, y)) expected.emplace(x, y);
        ASSERT_EQ(set, expected) << "(" << from.x << "," << from.y << ")->(" << to.x << "," << to.y << ") T"
                                 << thickness;
        ASSERT_EQ(backward.SetPixels(), set);
        // The reported rectangle has to cover every changed pixel, but this check lets it be
        // larger.
        for (auto [x, y] : set) ASSERT_TRUE(x >= changed.x0 && x <= changed.x1 && y >= changed.y0 && y <= changed.y1);
    }
}

TEST(PenLineTest, FarEndpointsStayExact)
{
    // A pointer dragged far outside the view: the line crosses the canvas with no overflow.
    const int m = kMaxCoordinate;
    const std::pair<Point, Point> cases[] = {
        {{-m, -m}, {m, m}}, {{-m, 20}, {m, 21}}, {{15, -m}, {16, m}}, {{-m, m}, {m, -m + 7}}};
    for (auto [from, to] : cases) {
        GuardedCanvas canvas(40, 40);
        DrawPenLine(canvas.Ref(), from, to, 20, kInk);
        ASSERT_TRUE(canvas.GuardsIntact());
        PixelSet expected;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                if (PenLineContains(from, to, 10, x, y)) expected.emplace(x, y);
        EXPECT_EQ(canvas.SetPixels(), expected);
        // Makes sure that each line really crosses the canvas; otherwise two empty sets would
        // count as a match.
        EXPECT_FALSE(expected.empty());
    }
}

TEST(BrushDabTest, SetsAtMostItsTriesInsideTheSquare)
{
    std::mt19937 rng(5);
    for (int thickness : kLadder) {
        SeedRandom(rng());
        for (int i = 0; i < 200; ++i) {
            GuardedCanvas canvas(40, 40);
            const Point p{static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)};
            PlotBrushDab(canvas.Ref(), p, thickness, kInk);
            const PixelSet set = canvas.SetPixels();
            // Only an upper limit can be asked for, since a try may miss the square or the canvas,
            // and two tries may hit the same pixel.
            ASSERT_LE(set.size(), static_cast<std::size_t>(thickness == 20 ? 2 : 1));
            const int r = PenRadius(thickness);
            for (auto [x, y] : set) {
                ASSERT_LE(std::abs(x - p.x), r);
                ASSERT_LE(std::abs(y - p.y), r);
            }
        }
    }
}

TEST(BrushDabTest, DrawsPerTryAsTheSquareLiesOnTheCanvas)
{
    struct Case {
        const char* what;
        Point p;
        int thickness;
        std::vector<int> draws;
        int expectedDraws;
        PixelSet expected;
    };
    // A try draws the column first and draws the row only if the column was accepted, so a
    // rejected column costs one draw and a rejected row two. In the last case 10000 / 32767 * 3 is
    // about 0.92, and 0 - 1 + 0.92 = -0.08 truncates to column 0, where rounding down would give
    // -1 and a miss.
    const Case cases[] = {
        // r = 1, side 3: 0 -> p - 1, 16383 -> p (+0.49998 truncated), 32767 -> p + 2 (always rejected).
        {"inside", {10, 10}, 4, {0, 32767}, 2, {}},  // r 2, side 5: x = 8 accepted, y = 13 rejected
        {"inside both", {10, 10}, 2, {0, 16383}, 2, {{9, 10}}},
        {"column beyond the square", {10, 10}, 2, {32767}, 1, {}},
        {"wholly left of the canvas", {-15, 10}, 20, {0, 0}, 2, {}},  // two tries, one draw each
        {"only above the canvas", {10, 35}, 2, {16383, 16383}, 2, {}},
        {"two tries at 20", {10, 10}, 20, {16383, 16383, 0, 0}, 4, {{10, 10}, {0, 0}}},
        {"near the left edge truncation goes to column 0", {0, 5}, 2, {10000, 16383}, 2, {{0, 5}}},
    };
    for (const Case& c : cases) {
        GuardedCanvas canvas(30, 30);
        ScriptedRandom script(c.draws);
        PlotBrushDab(canvas.Ref(), c.p, c.thickness, kInk);
        EXPECT_EQ(ScriptedRandom::Draws(), c.expectedDraws) << c.what;
        EXPECT_EQ(canvas.SetPixels(), c.expected) << c.what;
    }
}

TEST(BrushLineTest, DabsFallAtEachWholeUnitBetweenTheEnds)
{
    struct Case {
        Point from, to;
        PixelSet dabs;
    };
    PixelSet row10;
    for (int x = 11; x <= 19; ++x) row10.emplace(x, 10);
    // From (0, 0) to (3, 4) the length is 5, so dabs fall at 1 to 4 units: (0.6, 0.8), (1.2, 1.6),
    // (1.8, 2.4) and (2.4, 3.2), each rounded to the nearest pixel. The ends themselves get none.
    const Case cases[] = {
        {{0, 0}, {3, 4}, {{1, 1}, {1, 2}, {2, 2}, {2, 3}}},
        {{10, 10}, {20, 10}, row10},
        {{5, 5}, {6, 6}, {}},        // neighbours: no dab
        {{5, 5}, {5, 7}, {{5, 6}}},  // length 2: the midpoint
    };
    for (const Case& c : cases) {
        GuardedCanvas canvas(30, 30);
        // The square has side 3 and 16383 / 32767 * 3 is just under 1.5, so p - 1 plus that
        // truncates to p.
        ScriptedRandom script({}, 16383);  // thickness 1: every dab sets its own centre
        DrawBrushLine(canvas.Ref(), c.from, c.to, 1, kInk);
        EXPECT_EQ(canvas.SetPixels(), c.dabs);
    }
    // A line without length must leave the random sequence untouched, even at the thickness where
    // a dab makes two tries.
    ScriptedRandom script;
    GuardedCanvas canvas(30, 30);
    DrawBrushLine(canvas.Ref(), {4, 4}, {4, 4}, 20, kInk);
    EXPECT_EQ(ScriptedRandom::Draws(), 0);
}

}  // namespace
}  // namespace kapu::draw

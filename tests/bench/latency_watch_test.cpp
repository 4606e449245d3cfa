// The latency observer's judging: where a stamp must show, when a patch has changed, the percentiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "draw/random.h"
#include "draw/stamp.h"
#include "latency/watch.h"
#include "view/key_map.h"

namespace kapu::latency {
namespace {

// A canvas-sized picture in window rows (top first) with the stamp painted by the program's own code.
struct Picture {
    int width, height;
    std::vector<std::uint8_t> canvas;  // bottom row first, blue-green-red, as the program keeps it
    bool Marked(Spot s) const
    {
        const std::uint8_t* p = canvas.data() + ((std::size_t(height - 1 - s.y) * width) + s.x) * 3;
        return p[0] || p[1] || p[2];
    }
};

TEST(LatencyWatchTest, EveryStampCoversAWatchedSpotOfItsCell)
{
    // Sizes the program offers, odd ones included; both shapes; many random draws per cell.
    const std::pair<int, int> sizes[] = {{640, 400}, {1800, 1200}, {750, 500}, {2400, 1600}};
    for (const auto& [w, h] : sizes) {
        Picture picture{w, h, std::vector<std::uint8_t>(std::size_t(w) * h * 3)};
        const CanvasRef canvas{picture.canvas.data(), w, h};
        SeedRandom(7);
        for (const NoteKey& key : NoteKeys()) {
            const std::vector<Spot> spots = StampWatchSpots(w, h, {key.column, key.band});
            for (int draw = 0; draw < 40; ++draw) {
                const draw::StampGeometry g = draw::ChooseStamp(w, h, Tone::Crisp, key.column, key.band);
                // White on black: every pixel of the shape shows, whatever colour the draw chose.
                draw::PaintStamp(canvas, key.shape, {g.cx, g.cy, g.rx, g.ry, {255, 255, 255}, g.box});
                const bool covered = std::any_of(spots.begin(), spots.end(), [&](Spot s) { return picture.Marked(s); });
                ASSERT_TRUE(covered) << w << "x" << h << " column " << key.column << " band " << key.band << " centre "
                                     << g.cx << "," << g.cy << " half " << g.rx << "x" << g.ry;
                // Black again where the shape went, for the next draw.
                if (!g.box.Empty())
                    for (int y = g.box.y0; y <= g.box.y1; ++y)
                        std::fill_n(canvas.Row(y) + std::size_t(g.box.x0) * 3, std::size_t(g.box.x1 - g.box.x0 + 1) * 3,
                                    0);
            }
        }
    }
}

TEST(LatencyWatchTest, TheSmallestCircleIsCoveredWhereverItsCentreFalls)
{
    // Every centre a stamp can have in a cell, with the least half-size: the hardest case, checked against
    // the ellipse PaintStamp draws, (x - cx)^2 ry^2 + (y - cy)^2 rx^2 <= rx^2 ry^2, here a circle.
    for (const auto& [w, h] : {std::pair{1800, 1200}, std::pair{640, 400}}) {
        const long r = (w + h) / 12 / 5;
        for (const Cell cell : {Cell{0, 0}, Cell{4, 2}, Cell{9, 3}}) {
            const std::vector<Spot> spots = StampWatchSpots(w, h, cell);
            const int baseX = w * cell.column / 10 + w / 20, baseY = h * cell.band / 4 + h / 8;
            for (int dx = -w / 40; dx <= w / 40; ++dx)
                for (int dy = -h / 16; dy <= h / 16; ++dy) {
                    const long cx = baseX + dx, cy = h - 1 - (baseY + dy);  // in window rows
                    const bool covered = std::any_of(spots.begin(), spots.end(), [&](Spot s) {
                        return (s.x - cx) * (s.x - cx) + (s.y - cy) * (s.y - cy) <= r * r;
                    });
                    ASSERT_TRUE(covered) << w << "x" << h << " centre offset " << dx << "," << dy;
                }
        }
    }
}

TEST(LatencyWatchTest, KeycodesNameTheCellsOfTheProgramsKeyMap)
{
    EXPECT_EQ(CellOfKeycode(10)->column, 0);  // 1: top band
    EXPECT_EQ(CellOfKeycode(10)->band, 3);
    EXPECT_EQ(CellOfKeycode(61)->column, 9);  // the last key of the Z row: bottom band
    EXPECT_EQ(CellOfKeycode(61)->band, 0);
    EXPECT_EQ(CellOfKeycode(47)->band, 1);  // right of L
    for (const std::uint32_t outside : {9u, 20u, 23u, 34u, 65u}) EXPECT_FALSE(CellOfKeycode(outside)) << outside;
}

TEST(LatencyWatchTest, APatchChangesOnAnyDifferentPixelAndIsClearOnlyWhenAllAreBackground)
{
    constexpr std::uint32_t bg = 0x202020;
    struct Case {
        std::vector<std::uint32_t> words;
        bool differs, clear;
    } cases[] = {
        {{bg, bg, bg, bg}, false, true},
        {{0xFF202020u, bg, bg, bg}, false, true},  // the screen's unused top byte is not a change
        {{bg, bg, bg, 0x202021}, true, false},     // one channel one step off is a change
        {{bg, kUnread, bg, bg}, false, false},     // an unread pixel is neither
        {{kUnread, kUnread}, false, false},
        {{}, false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnyPixelDiffers(c.words, bg), c.differs);
        EXPECT_EQ(AllPixelsAre(c.words, bg), c.clear);
    }
}

TEST(LatencyWatchTest, PercentilesAreNearestRank)
{
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);  // unsorted on purpose
    const Percentiles p = PercentilesOf(hundred);
    EXPECT_EQ(p.count, 100u);
    EXPECT_EQ(p.p50, 50);
    EXPECT_EQ(p.p90, 90);
    EXPECT_EQ(p.p99, 99);

    const Percentiles one = PercentilesOf({3.5});
    EXPECT_EQ(one.p50, 3.5);
    EXPECT_EQ(one.p99, 3.5);
    const Percentiles ten = PercentilesOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(ten.p50, 5);
    EXPECT_EQ(ten.p90, 9);
    EXPECT_EQ(ten.p99, 10);  // the slowest sample when fewer than a hundred
    EXPECT_EQ(PercentilesOf({}).count, 0u);
}

}  // namespace
}  // namespace kapu::latency

// The changed places: separate marks stay separate, those that meet become one, and past the limit a new
// one joins where it grows least; what they cover always covers every mark.
#include <gtest/gtest.h>

#include <random>

#include "draw/dirty_region.h"

namespace kapu {
namespace {

bool Covers(const DirtyRegion& region, int x, int y)
{
    for (const DirtyRect& r : region.Rects())
        if (x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1) return true;
    return false;
}

TEST(DirtyRegionTest, MarksApartStayApartAndMarksThatMeetBecomeOne)
{
    DirtyRegion region;
    region.Add({0, 0, 9, 9});
    region.Add({100, 0, 109, 9});
    region.Add({});  // an empty mark changes nothing
    EXPECT_EQ(region.Rects().size(), 2U);
    region.Add({10, 5, 20, 6});  // touches the first
    ASSERT_EQ(region.Rects().size(), 2U);
    region.Add({15, 0, 105, 3});  // joins both, and the joined first then meets nothing more
    ASSERT_EQ(region.Rects().size(), 1U);
    EXPECT_EQ(region.Rects()[0], (DirtyRect{0, 0, 109, 9}));
    EXPECT_EQ(region.Bounds(), (DirtyRect{0, 0, 109, 9}));
    region.Clear();
    EXPECT_TRUE(region.Empty());
    EXPECT_TRUE(region.Bounds().Empty());
}

TEST(DirtyRegionTest, PastTheLimitEveryMarkIsStillCoveredApartFromTheOthers)
{
    DirtyRegion region;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> at(0, 1700);
    std::vector<DirtyRect> marks;
    for (int i = 0; i < 200; ++i) {
        const int x = at(rng), y = at(rng) / 2;
        marks.push_back({x, y, x + 20, y + 20});
        region.Add(marks.back());
        ASSERT_LE(region.Rects().size(), static_cast<std::size_t>(DirtyRegion::kMaxRects));
        for (const DirtyRect& a : region.Rects())  // no two meet: nothing is converted twice
            for (const DirtyRect& b : region.Rects())
                if (&a != &b) {
                    ASSERT_TRUE(a.x1 + 1 < b.x0 || b.x1 + 1 < a.x0 || a.y1 + 1 < b.y0 || b.y1 + 1 < a.y0);
                }
    }
    for (const DirtyRect& m : marks) {
        EXPECT_TRUE(Covers(region, m.x0, m.y0) && Covers(region, m.x1, m.y1));
    }
}

}  // namespace
}  // namespace kapu

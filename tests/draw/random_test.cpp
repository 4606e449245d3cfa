/*
 * Checks that a seed fixes the sequence of draws and that both ends of the range turn up.
 */
#include <gtest/gtest.h>

#include "draw/random.h"

namespace kapu {
namespace {

TEST(RandomTest, SeededSequencesRepeatAndCoverTheWholeRangeInclusive)
{
    SeedRandom(12345);
    int first[8];
    for (int& v : first) v = DrawRandom();
    SeedRandom(12345);
    for (int v : first) EXPECT_EQ(DrawRandom(), v);

    // Each extreme starts at the opposite end, so the final comparisons hold only if both values
    // were really drawn.
    int lo = kRandMax, hi = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        const int v = DrawRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandMax);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, kRandMax);  // 32767 is reachable: fractions of exactly 1.0 occur
}

}  // namespace
}  // namespace kapu

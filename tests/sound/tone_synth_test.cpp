/*
 * Checks a synthesised tone's sample count and silent edges at 48 samples per millisecond: 150 ms
 * gives 7200.
 */
#include "sound/tone_synth.h"

#include <gtest/gtest.h>

namespace kapu {
namespace {

TEST(ToneSynthTest, AToneHasTheRequestedLengthAndStartsAndEndsAtSilence)
{
    // Starts with non-zero leftovers, which must not survive into any result.
    std::vector<std::int16_t> out(3, 1);
    for (std::uint32_t ms : {150u, 1u, 0u}) {
        SynthesiseTone(4699, ms, 48000, out);
        ASSERT_EQ(out.size(), ms * 48u) << ms << " ms";
        if (out.empty()) continue;
        EXPECT_EQ(out.front(), 0) << ms << " ms";
        EXPECT_EQ(out.back(), 0) << ms << " ms";
    }
}

}  // namespace
}  // namespace kapu

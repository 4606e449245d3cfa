// The process-wide pseudo-random generator shared by the brush and the shape stamper: integers 0..32767
// inclusive (32767 is reachable), seeded once at start-up with the time in seconds. Fractions are formed
// as draw / 32767.0, so both 0.0 and 1.0 occur. UI thread only.
#pragma once

#include <cstdint>

namespace kapu {

inline constexpr int kRandMax = 32767;

void SeedRandom(std::uint32_t seed);
int DrawRandom();
// A draw as a fraction: draw / 32767.0, from 0.0 to 1.0 inclusive.
inline double DrawFraction() { return DrawRandom() / static_cast<double>(kRandMax); }

// Tests replace the generator with a scripted sequence; pass nullptr to go back to the real one.
using RandomSource = int (*)();
void SetRandomSourceForTest(RandomSource source);

}  // namespace kapu

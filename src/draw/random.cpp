#include "draw/random.h"

namespace kapu {
namespace {

// The portable linear congruential generator of the C standard's example: the same sequence on
// every platform, unlike the C library's rand(), whose range differs between systems.
std::uint32_t g_state = 1;
RandomSource g_testSource = nullptr;

}  // namespace

void SeedRandom(std::uint32_t seed) { g_state = seed; }

int DrawRandom()
{
    if (g_testSource) return g_testSource();
    g_state = g_state * 1103515245u + 12345u;
    return static_cast<int>((g_state / 65536u) % 32768u);
}

void SetRandomSourceForTest(RandomSource source) { g_testSource = source; }

}  // namespace kapu

// Every figure is reported against a floor measured in the same run: the time of one memcpy of the
// 1800 x 1200 canvas (6,480,000 bytes). These machines are shared and noisy; ratios travel, times do not.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace kapu::bench {

inline constexpr int kBigWidth = 1800;
inline constexpr int kBigHeight = 1200;
inline constexpr std::size_t kBigBytes = std::size_t{kBigWidth} * kBigHeight * 3;

// Median time of one canvas memcpy, in nanoseconds, measured now (21 copies).
double MemcpyFloorNs();

// Nanoseconds of wall time since `start`.
inline double NsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

// Times the body once per benchmark iteration and reports time / floor as the counter "x_memcpy",
// with the floor measured right before the benchmark's own loop so both see the same machine.
template <typename Body>
void RunAgainstFloor(benchmark::State& state, Body&& body)
{
    const double floor = MemcpyFloorNs();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += NsSince(start);
    }
    state.counters["x_memcpy"] = benchmark::Counter(total / static_cast<double>(state.iterations()) / floor);
}

}  // namespace kapu::bench

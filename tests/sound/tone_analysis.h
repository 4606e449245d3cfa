// Reading tones back from what an output played: where each one is, how long, and its pitch.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "sound/audio_device.h"

namespace kapu::test {

// The samples of a raw recording (16-bit, the machine's byte order), as far as it is whole.
inline std::vector<std::int16_t> ReadSamples(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
    return samples;
}

struct Segment {
    std::size_t begin, end;  // [begin, end) in samples
    double Milliseconds() const { return (end - begin) * 1000.0 / AudioDevice::kSampleRate; }
};

// Tones are runs of loud samples; a quiet stretch of 5 ms or more ends one (a tone's fades are shorter
// than that, its waves far shorter).
inline std::vector<Segment> FindTones(const std::vector<std::int16_t>& s, int loud = 100)
{
    const std::size_t gap = AudioDevice::kSampleRate / 200;
    std::vector<Segment> out;
    std::size_t quiet = gap;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(int{s[i]}) <= loud) {
            ++quiet;
            continue;
        }
        if (quiet >= gap)
            out.push_back({i, i + 1});
        else
            out.back().end = i + 1;
        quiet = 0;
    }
    return out;
}

// Frequency from the upward zero crossings of the segment, interpolated between samples.
inline double MeasureFrequency(const std::vector<std::int16_t>& s, Segment seg)
{
    double first = -1, last = -1;
    int cycles = -1;
    for (std::size_t i = seg.begin; i + 1 < seg.end; ++i) {
        if (s[i] < 0 && s[i + 1] >= 0) {
            const double t = i + static_cast<double>(-s[i]) / (s[i + 1] - s[i]);
            if (first < 0) first = t;
            last = t;
            ++cycles;
        }
    }
    return cycles > 0 ? cycles * AudioDevice::kSampleRate / (last - first) : 0;
}

}  // namespace kapu::test

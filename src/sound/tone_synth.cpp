/*
 * Fills the caller's buffer with a sine and a weak second harmonic, faded at both ends against
 * clicks.
 */
#include "sound/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kapu {

void SynthesiseTone(std::uint32_t frequency, std::uint32_t durationMs, int sampleRate, std::vector<std::int16_t>& out)
{
    const std::size_t count = static_cast<std::size_t>(durationMs) * static_cast<std::size_t>(sampleRate) / 1000;
    out.resize(count);
    const double amplitude = 0.25 * 32767.0;
    // 240 samples at 48000 Hz; a tone shorter than 480 gets half its length, so the fades never
    // overlap. With 0 or 1 samples the fade is 0 and neither division by it is reached.
    const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(sampleRate) / 200, count / 2);  // 5 ms
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        double envelope = 1.0;
        const std::size_t fromEnd = count - 1 - i;
        if (i < fade)
            envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade);
        else if (fromEnd < fade)
            envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) / fade);
        const double phase = step * static_cast<double>(i);
        // Dividing by 1.15, the sum of both weights, keeps the wave within -1 to 1.
        const double wave = (std::sin(phase) + 0.15 * std::sin(2.0 * phase)) / 1.15;
        out[i] = static_cast<std::int16_t>(std::lround(amplitude * envelope * wave));
    }
}

}  // namespace kapu

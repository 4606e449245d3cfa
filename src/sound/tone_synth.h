// The tone itself, as samples.
#pragma once

#include <cstdint>
#include <vector>

namespace kapu {

// A sine with a little of its octave for warmth, at about a quarter of full scale, faded in and out over
// 5 ms so it starts and ends without a click. `out` is resized to the tone's length.
void SynthesiseTone(std::uint32_t frequency, std::uint32_t durationMs, int sampleRate, std::vector<std::int16_t>& out);

}  // namespace kapu

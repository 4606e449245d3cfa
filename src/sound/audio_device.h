// One sound output as the beeper sees it: the seam between the beeper's logic and a real device (SDL's,
// in sound/sdl) or a test's stand-in. Every device plays mono signed 16-bit samples at kSampleRate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kapu {

class AudioDevice {
public:
    static constexpr int kSampleRate = 48000;
    // 480 frames (10 ms) keep the latency low and make SDL's dummy and disk drivers pace in real time.
    static constexpr int kBufferFrames = 480;

    virtual ~AudioDevice() = default;

    // Opens the output and sets it playing (silence while nothing is queued); true when it plays. May
    // block for as long as the sound system takes to answer, also for ever: the beeper calls it on a
    // thread of its own.
    virtual bool Open() = 0;
    // Closes an open output. May block like Open, and is called the same way.
    virtual void Close() = 0;

    // The calls below are made only while the output is open, and must return at once.
    // Hands samples over to be played after those already queued; false when they are refused.
    virtual bool Queue(std::span<const std::int16_t> samples) = 0;
    // Samples handed over and not yet taken by the output.
    virtual std::size_t QueuedSamples() = 0;
    // False once the output has stopped for good (unplugged, its server gone).
    virtual bool Playing() = 0;

protected:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = default;
    AudioDevice& operator=(const AudioDevice&) = default;
};

}  // namespace kapu

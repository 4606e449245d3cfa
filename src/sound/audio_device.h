// One sound output as the beeper sees it: the seam between the beeper's logic and a real output (the
// sound server's, in sound/pulse; ALSA's, in sound/alsa) or a test's stand-in. Every output plays mono
// signed 16-bit samples at kSampleRate. No call may block: an output talks to its sound system on a
// thread of its own, so a sound system that stops answering holds up neither the tones nor the exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kapu {

class AudioDevice {
public:
    static constexpr int kSampleRate = 48000;

    enum class Status {
        Connecting,  // not ready yet, or gone for a while and being connected again
        Ready,       // takes samples
        Absent,      // nothing to connect to here: another kind of output may be
    };

    // Returns at once, also when its sound system no longer answers.
    virtual ~AudioDevice() = default;

    // Starts connecting in the background and returns at once.
    virtual void Start() = 0;
    virtual Status CurrentStatus() = 0;
    // Hands samples over to be played after those already handed over; false when they are refused
    // (not ready).
    virtual bool Queue(std::span<const std::int16_t> samples) = 0;
    // Samples handed over and not yet taken by the sound system.
    virtual std::size_t QueuedSamples() = 0;
    // Forgets the samples not yet taken: the sound system has stopped taking them.
    virtual void Drop() = 0;

protected:
    AudioDevice() = default;
    AudioDevice(const AudioDevice&) = default;
    AudioDevice& operator=(const AudioDevice&) = default;
};

}  // namespace kapu

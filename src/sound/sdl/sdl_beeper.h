// The sound device: tones synthesised and played through SDL2's audio subsystem, mono 48 kHz with a
// 480-frame (10 ms) buffer. SDL_AUDIODRIVER picks another driver (dummy, disk).
#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <vector>

namespace kapu {

class SdlBeeper {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kBufferFrames = 480;

    // Opens the device in the background, so start-up does not wait for the sound system.
    SdlBeeper();
    ~SdlBeeper();
    SdlBeeper(const SdlBeeper&) = delete;
    SdlBeeper& operator=(const SdlBeeper&) = delete;

    // Plays the tone and returns when it has been played; false at once when there is no device.
    // Called from one thread at a time (the tone player's).
    bool Beep(std::uint32_t frequency, std::uint32_t duration);
    bool HasDevice();

    // For measurements: called right after a tone's samples have been handed to the device.
    void SetSamplesQueuedHook(std::function<void()> hook) { m_samplesQueued = std::move(hook); }

private:
    std::uint32_t Open();

    std::shared_future<std::uint32_t> m_device;  // SDL audio device id; 0 when none could be opened
    std::vector<std::int16_t> m_samples;
    std::function<void()> m_samplesQueued;
};

// The tone itself: a sine with a little of its octave for warmth, at about a quarter of full scale,
// faded in and out over 5 ms so it starts and ends without a click. Exposed for tests.
void SynthesiseTone(std::uint32_t frequency, std::uint32_t durationMs, int sampleRate, std::vector<std::int16_t>& out);

}  // namespace kapu

// Plays tones on an audio output, with a fallback for a machine where the first kind of output finds
// nothing to connect to. Every wait has a bound: a tone that finds no ready output when its turn comes is
// dropped at once, so that tones queued behind it while nothing could play them are dropped at their turn
// too rather than played late, and an output that stops taking samples holds at most kMostBehind of sound
// before what it holds is dropped.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sound/audio_device.h"

namespace kapu {

class DeviceBeeper {
public:
    // A tone's samples may still be taken this long after its end before Beep returns regardless.
    static constexpr std::chrono::milliseconds kDrainMargin{50};
    // Sound still queued at that point beyond this much: the output has stalled and its queue is dropped.
    // Together with one tone, also the most the output's queue ever holds.
    static constexpr std::chrono::milliseconds kMostBehind{200};
    // Longer requests are played for this long.
    static constexpr std::uint32_t kLongestToneMs = 10000;

    using DeviceMaker = std::function<std::unique_ptr<AudioDevice>()>;

    // `choices` in order of preference: the next is made when one reports that it is absent. Makes
    // nothing yet: the first output is made and started by StartOpening or the first Beep.
    explicit DeviceBeeper(std::vector<DeviceMaker> choices);
    ~DeviceBeeper();
    DeviceBeeper(const DeviceBeeper&) = delete;
    DeviceBeeper& operator=(const DeviceBeeper&) = delete;

    // Makes and starts the output on a thread of its own (making it opens its library), and the output then
    // connects in the background; returns at once.
    void StartOpening();

    // Plays the tone and returns when it has ended: true when it sounded. Returns within duration +
    // kDrainMargin; at once, false, when no output takes the tone. Called from one thread at a time (the
    // tone player's).
    bool Beep(std::uint32_t frequency, std::uint32_t duration);

    // Waits at most `limit` for the output to be ready; true when it is. Not while a Beep runs.
    bool WaitForReady(std::chrono::milliseconds limit);

    // For measurements: called right after a tone's samples have been handed to the output.
    void SetSamplesQueuedHook(std::function<void()> hook) { m_samplesQueued = std::move(hook); }

private:
    using Clock = std::chrono::steady_clock;

    // The output in use, started; the next choice once it is absent; nullptr when none is left. Only
    // the thread that beeps may call it, as it may replace the output.
    AudioDevice* Device();
    // Makes and starts the first output unless one was made; with m_lock held.
    void MakeFirst();

    const std::vector<DeviceMaker> m_choices;
    std::mutex m_lock;  // StartOpening and the tone thread may both make the output
    std::size_t m_choice = 0;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<std::int16_t> m_samples;
    std::function<void()> m_samplesQueued;
    std::thread m_opening;  // StartOpening's
};

}  // namespace kapu

// Plays tones on an audio device so that no device can hold up the tone thread or the program's exit.
// Every wait has a bound. Opening and closing, which can block for as long as a sound server takes to
// answer, run on threads of their own that nothing waits for beyond a short bound. A device that stops or
// stalls is closed and opened again at a later tone, so sound comes back when a device does. A device
// whose open or close never ends is left to its thread, and a fresh one is made in its place.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "sound/audio_device.h"

namespace kapu {

class DeviceBeeper {
public:
    // A tone that finds an open under way waits this long for it; after that it is silent.
    static constexpr std::chrono::milliseconds kOpenWait{30};
    // A tone's samples may still be taken this long after its end before Beep returns regardless.
    static constexpr std::chrono::milliseconds kDrainMargin{50};
    // Sound still queued at that point beyond this much: the device has stalled. Together with one tone,
    // also the most the device's queue ever holds.
    static constexpr std::chrono::milliseconds kMostBehind{200};
    // A lost device is opened again at the next tone, but never sooner than this after the last attempt.
    static constexpr std::chrono::milliseconds kReopenInterval{1000};
    // Destruction waits this long for the device to close, then leaves the close to finish by itself.
    static constexpr std::chrono::milliseconds kCloseWait{100};
    // An open or close still running after this is taken as hung: the next tone makes a fresh device.
    static constexpr std::chrono::milliseconds kHungAfter{2000};
    // Hung devices left to their threads at one time; beyond that tones stay silent until one returns,
    // so that a sound system that never answers costs a few threads, not one per second.
    static constexpr int kMostHung = 4;
    // Longer requests are played for this long.
    static constexpr std::uint32_t kLongestToneMs = 10000;

    // Makes a device each time one is needed: at the first open and after a hung one.
    using DeviceMaker = std::function<std::unique_ptr<AudioDevice>()>;

    // Makes nothing yet: the first device is made and opened by StartOpening or the first Beep.
    explicit DeviceBeeper(DeviceMaker makeDevice);
    // Closes the device, waiting at most kCloseWait whatever it does. No Beep may be running.
    ~DeviceBeeper();
    DeviceBeeper(const DeviceBeeper&) = delete;
    DeviceBeeper& operator=(const DeviceBeeper&) = delete;

    // Starts opening the device on a thread of its own and returns at once. A Beep before it opens the
    // device itself; this lets the device be ready before the first tone.
    void StartOpening();

    // Plays the tone and returns when it has ended: true when it sounded. Without a working device the
    // tone is silent but still takes its length, so tones keep their pace. Returns within
    // kOpenWait + duration + kDrainMargin. Called from one thread at a time (the tone player's).
    bool Beep(std::uint32_t frequency, std::uint32_t duration);

    // True while the device is open.
    bool HasDevice() const;
    // Waits at most `limit` for an open or close under way to end; true when the device is then open.
    bool WaitForOpen(std::chrono::milliseconds limit) const;

    // For measurements: called right after a tone's samples have been handed to the device.
    void SetSamplesQueuedHook(std::function<void()> hook) { m_samplesQueued = std::move(hook); }

private:
    using Clock = std::chrono::steady_clock;
    struct Shared;  // what the beeper shares with the threads that open and close its devices
    struct Slot;    // one device and its state, shared with the thread that opens or closes it

    AudioDevice* ReadyDevice();
    void LoseDevice();
    static bool Silent(Clock::time_point toneEnd);
    // All called with the shared lock held.
    void ReplaceHungDevice(Clock::time_point now);
    void StartOpen();
    void StartClose();

    std::shared_ptr<Shared> m_shared;
    std::vector<std::int16_t> m_samples;
    std::function<void()> m_samplesQueued;
};

}  // namespace kapu

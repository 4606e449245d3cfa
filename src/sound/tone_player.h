// The tone player: a small queue of tones and a thread of its own that sounds them one after another,
// so drawing never waits for sound. The keyboard side only appends; the player removes the head after
// its tone has ended.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "wake/idle_wake.h"

namespace kapu {

struct ToneRequest {
    std::uint32_t frequency;  // Hz
    std::uint32_t duration;   // milliseconds
};

// Sounds one tone and returns when it has ended; false when it could not sound. It must return within a
// bound (the tone's length and a small margin, whatever the device does): stopping the player waits
// for it.
using Beeper = std::function<bool(std::uint32_t frequency, std::uint32_t duration)>;

class TonePlayer {
public:
    static constexpr int kQueueSize = 32;

    explicit TonePlayer(Beeper beeper);
    ~TonePlayer();  // stops the player if it runs
    TonePlayer(const TonePlayer&) = delete;
    TonePlayer& operator=(const TonePlayer&) = delete;

    void StartTonePlayer();
    // Appends a tone; a full queue (the sounding tone and 31 waiting) drops it. True when queued:
    // the stamper does not look, tests do.
    bool QueueTone(std::uint32_t frequency, std::uint32_t duration);
    // Ends the player: an idle one at once, a sounding one when the Beeper returns from its tone;
    // waiting tones are not played.
    void StopTonePlayer();

    // Entries in the queue, the sounding one included.
    int QueuedCount() const { return m_toneCount.load(std::memory_order_acquire); }
    // True from the moment a stop is asked for until the next start.
    bool StopRequested() const { return m_toneStop.load(std::memory_order_acquire); }

private:
    void TonePlayerThread();
    void Wake();

    Beeper m_beeper;
    // Entries 0 .. count-1 are valid, entry 0 is the oldest and stays while it sounds. Only QueueTone
    // writes, at index count; only the player removes, the head; both under m_toneLock. The player
    // reads the head without the lock: the count is published with release after the entry is written.
    ToneRequest m_toneQueue[kQueueSize] = {};
    std::atomic<int> m_toneCount{0};
    std::atomic<bool> m_toneStop{false};
    std::mutex m_toneLock;
    std::thread m_toneThread;
    // The idle player sleeps on this instead of polling.
    IdleWake m_wake;
};

}  // namespace kapu

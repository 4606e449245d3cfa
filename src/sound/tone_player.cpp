#include "sound/tone_player.h"

#include <system_error>

namespace kapu {

TonePlayer::TonePlayer(Beeper beeper) : m_beeper(std::move(beeper)) {}

TonePlayer::~TonePlayer() { StopTonePlayer(); }

void TonePlayer::StartTonePlayer()
{
    if (g_toneThread.joinable()) return;
    g_toneStop.store(0, std::memory_order_release);
    try {
        g_toneThread = std::thread([this] { TonePlayerThread(); });
    } catch (const std::system_error&) {
        // No thread: tones queue up until the queue is full and are then dropped; drawing goes on.
    }
}

bool TonePlayer::QueueTone(std::uint32_t frequency, std::uint32_t duration)
{
    int count;
    {
        std::lock_guard<std::mutex> lock(g_toneLock);
        count = g_toneCount.load(std::memory_order_relaxed);
        if (count >= kQueueSize) return false;
        g_toneQueue[count] = {frequency, duration};
        g_toneCount.store(count + 1, std::memory_order_release);
    }
    // The player sleeps only on an empty queue, so only the first entry needs to wake it.
    if (count == 0) Wake();
    return true;
}

void TonePlayer::Wake()
{
    // Taking the idle lock once orders this wake after the player's look at the queue: either it has
    // not looked yet and will see the entry, or it is already waiting and gets the notification.
    {
        std::lock_guard<std::mutex> lock(m_idleLock);
    }
    m_wake.notify_one();
}

void TonePlayer::StopTonePlayer()
{
    if (!g_toneThread.joinable()) return;
    g_toneStop.store(1, std::memory_order_release);
    Wake();
    g_toneThread.join();  // bounded by the tone that is sounding; no lock is held here
}

void TonePlayer::TonePlayerThread()
{
    for (;;) {
        if (g_toneStop.load(std::memory_order_acquire)) return;
        if (g_toneCount.load(std::memory_order_acquire) <= 0) {
            std::unique_lock<std::mutex> lock(m_idleLock);
            m_wake.wait(lock, [this] {
                return g_toneStop.load(std::memory_order_acquire) || g_toneCount.load(std::memory_order_acquire) > 0;
            });
            continue;
        }
        const ToneRequest head = g_toneQueue[0];
        (void)m_beeper(head.frequency, head.duration);  // a failed tone counts as played: the queue drains
        std::lock_guard<std::mutex> lock(g_toneLock);
        const int count = g_toneCount.load(std::memory_order_relaxed) - 1;
        for (int i = 0; i < count; ++i) g_toneQueue[i] = g_toneQueue[i + 1];
        g_toneCount.store(count, std::memory_order_release);
    }
}

}  // namespace kapu

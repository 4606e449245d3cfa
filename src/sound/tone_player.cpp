#include "sound/tone_player.h"

#include <system_error>

namespace kapu {

TonePlayer::TonePlayer(Beeper beeper) : m_beeper(std::move(beeper)) {}

TonePlayer::~TonePlayer() { StopTonePlayer(); }

void TonePlayer::StartTonePlayer()
{
    if (m_toneThread.joinable()) return;
    m_toneStop.store(false, std::memory_order_release);
    try {
        m_toneThread = std::thread([this] { TonePlayerThread(); });
    } catch (const std::system_error&) {
        // No thread: tones queue up until the queue is full and are then dropped; drawing goes on.
    }
}

bool TonePlayer::QueueTone(std::uint32_t frequency, std::uint32_t duration)
{
    int count;
    {
        std::lock_guard<std::mutex> lock(m_toneLock);
        count = m_toneCount.load(std::memory_order_relaxed);
        if (count >= kQueueSize) return false;
        m_toneQueue[count] = {frequency, duration};
        m_toneCount.store(count + 1, std::memory_order_release);
    }
    // The player sleeps only on an empty queue, so only the first entry needs to wake it.
    if (count == 0) Wake();
    return true;
}

void TonePlayer::Wake()
{
    // The wake's lock orders this after the player's look at the queue: either it has not looked yet
    // and will see the entry, or it is already waiting and gets the notification.
    m_wake.Notify();
}

void TonePlayer::StopTonePlayer()
{
    if (!m_toneThread.joinable()) return;
    m_toneStop.store(true, std::memory_order_release);
    Wake();
    m_toneThread.join();  // bounded by the tone that is sounding; no lock is held here
}

void TonePlayer::TonePlayerThread()
{
    for (;;) {
        if (m_toneStop.load(std::memory_order_acquire)) return;
        if (m_toneCount.load(std::memory_order_acquire) <= 0) {
            m_wake.Wait([this] {
                return m_toneStop.load(std::memory_order_acquire) || m_toneCount.load(std::memory_order_acquire) > 0;
            });
            continue;
        }
        const ToneRequest head = m_toneQueue[0];
        // A tone that could not sound is dropped like a played one: while nothing can play them the waiting
        // tones go at their turns, and none is left to play late once sound is back.
        (void)m_beeper(head.frequency, head.duration);
        std::lock_guard<std::mutex> lock(m_toneLock);
        const int count = m_toneCount.load(std::memory_order_relaxed) - 1;
        for (int i = 0; i < count; ++i) m_toneQueue[i] = m_toneQueue[i + 1];
        m_toneCount.store(count, std::memory_order_release);
    }
}

}  // namespace kapu

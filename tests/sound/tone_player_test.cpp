// The tone player against beepers that record, block on a gate, or fail. Times are only recorded to
// check order and overlap, never compared against a clock budget.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "sound/tone_player.h"

namespace kapu {
namespace {

using Clock = std::chrono::steady_clock;

struct Played {
    std::uint32_t frequency, duration;
    Clock::time_point start, end;
};

// Records every tone; can hold each tone until the test opens the gate for it.
class RecordingBeeper {
public:
    explicit RecordingBeeper(bool gated = false, std::chrono::milliseconds sleep = std::chrono::milliseconds(0))
        : m_gated(gated), m_sleep(sleep)
    {
    }
    Beeper AsBeeper()
    {
        return [this](std::uint32_t f, std::uint32_t d) { return Beep(f, d); };
    }
    bool Beep(std::uint32_t f, std::uint32_t d)
    {
        const auto start = Clock::now();
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_started;
        m_changed.notify_all();
        if (m_gated) m_changed.wait(lock, [&] { return m_opened >= m_started; });
        lock.unlock();
        if (m_sleep.count()) std::this_thread::sleep_for(m_sleep);
        lock.lock();
        m_played.push_back({f, d, start, Clock::now()});
        m_changed.notify_all();
        return true;
    }
    // Waits until the n-th tone has begun to sound.
    void WaitStarted(int n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started >= n; });
    }
    void WaitPlayed(std::size_t n)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_played.size() >= n; });
    }
    void Open(int n = 1)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_opened += n;
        m_changed.notify_all();
    }
    std::vector<Played> PlayedTones()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_played;
    }

private:
    bool m_gated;
    std::chrono::milliseconds m_sleep;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_started = 0, m_opened = 0;
    std::vector<Played> m_played;
};

TEST(TonePlayerTest, TonesSoundInOrderOneAfterAnother)
{
    RecordingBeeper beeper(false, std::chrono::milliseconds(15));
    TonePlayer player(beeper.AsBeeper());
    player.StartTonePlayer();
    player.QueueTone(262, 150);
    player.QueueTone(440, 150);
    player.QueueTone(587, 150);
    beeper.WaitPlayed(3);
    const auto played = beeper.PlayedTones();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].frequency, 262u);
    EXPECT_EQ(played[1].frequency, 440u);
    EXPECT_EQ(played[2].frequency, 587u);
    for (const Played& p : played) EXPECT_EQ(p.duration, 150u);
    EXPECT_LE(played[0].end, played[1].start);  // no overlap
    EXPECT_LE(played[1].end, played[2].start);
    player.StopTonePlayer();
    EXPECT_EQ(player.QueuedCount(), 0);
}

TEST(TonePlayerTest, AFullQueueHoldsTheSoundingToneAndThirtyOneMore)
{
    RecordingBeeper beeper(true);
    TonePlayer player(beeper.AsBeeper());
    player.StartTonePlayer();
    ASSERT_TRUE(player.QueueTone(1000, 150));
    beeper.WaitStarted(1);  // the head is sounding and still counted
    for (std::uint32_t i = 1; i < 32; ++i) ASSERT_TRUE(player.QueueTone(1000 + i, 150));
    EXPECT_EQ(player.QueuedCount(), 32);
    EXPECT_FALSE(player.QueueTone(9999, 150));  // the 33rd is dropped
    EXPECT_EQ(player.QueuedCount(), 32);
    beeper.Open(32);
    beeper.WaitPlayed(32);
    const auto played = beeper.PlayedTones();
    ASSERT_EQ(played.size(), 32u);
    for (std::uint32_t i = 0; i < 32; ++i) EXPECT_EQ(played[i].frequency, 1000 + i);
}

// The idle player sleeps on a condition: the stop must wake it, and a stopped player sounds nothing more.
TEST(TonePlayerTest, StopWhileIdleEndsThePlayer)
{
    RecordingBeeper beeper;
    TonePlayer player(beeper.AsBeeper());
    player.StartTonePlayer();
    player.QueueTone(440, 150);
    beeper.WaitPlayed(1);
    while (player.QueuedCount() > 0) std::this_thread::yield();  // idle again, waiting for the next tone
    auto stop = std::async(std::launch::async, [&] { player.StopTonePlayer(); });
    ASSERT_EQ(stop.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the idle player did not wake";
    player.StopTonePlayer();  // a second stop is harmless
    EXPECT_TRUE(player.QueueTone(880, 150));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(beeper.PlayedTones().size(), 1u);
    EXPECT_EQ(player.QueuedCount(), 1);
}

TEST(TonePlayerTest, StopWhileSoundingWaitsForThatToneOnlyAndDropsTheRest)
{
    RecordingBeeper beeper(true);
    TonePlayer player(beeper.AsBeeper());
    player.StartTonePlayer();
    player.QueueTone(1, 150);
    player.QueueTone(2, 150);
    player.QueueTone(3, 150);
    beeper.WaitStarted(1);
    std::atomic<bool> stopped{false};
    std::thread stopper([&] {
        player.StopTonePlayer();
        stopped = true;
    });
    while (!player.StopRequested()) std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(stopped);  // the sounding tone is not cut short
    // Opened only once the stop is asked for: a player that went on would sound the next tone now.
    beeper.Open(3);
    stopper.join();
    const auto played = beeper.PlayedTones();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].frequency, 1u);
    EXPECT_EQ(player.QueuedCount(), 2);  // the waiting ones were not played
}

TEST(TonePlayerTest, AFailingBeeperStillDrainsTheQueue)
{
    std::atomic<int> calls{0};
    TonePlayer player([&](std::uint32_t, std::uint32_t) {
        ++calls;
        return false;
    });
    player.StartTonePlayer();
    for (int i = 0; i < 40; ++i) player.QueueTone(440, 150);
    for (int i = 0; i < 5000 && player.QueuedCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(player.QueuedCount(), 0);
    player.StopTonePlayer();
    EXPECT_GE(calls.load(), 32);
}

TEST(TonePlayerTest, WithoutAThreadTonesQueueUpUntilFullAndStopDoesNotWait)
{
    RecordingBeeper beeper;
    TonePlayer player(beeper.AsBeeper());  // never started
    for (int i = 0; i < 40; ++i) player.QueueTone(440, 150);
    EXPECT_EQ(player.QueuedCount(), 32);
    player.StopTonePlayer();
    EXPECT_TRUE(beeper.PlayedTones().empty());
}

// Bursts of tones from one thread against a stop from another, many times over: every tone played
// was queued, in queue order, once; with no stop in the way every queued tone plays.
TEST(TonePlayerTest, ProducerBurstsAgainstAConcurrentStop)
{
    std::mt19937 rng(42);
    for (int round = 0; round < 60; ++round) {
        std::mutex mutex;
        std::vector<std::uint32_t> played;
        TonePlayer player([&](std::uint32_t f, std::uint32_t) {
            std::lock_guard<std::mutex> lock(mutex);
            played.push_back(f);
            return true;
        });
        player.StartTonePlayer();
        std::vector<std::uint32_t> accepted;
        const bool drainFirst = round % 4 == 0;
        const unsigned producerSeed = rng();
        std::thread producer([&, producerSeed] {
            std::mt19937 burstRng(producerSeed);
            std::uint32_t id = 1;
            for (int burst = 0; burst < 20; ++burst) {
                const int n = 1 + static_cast<int>(burstRng() % 40);
                for (int i = 0; i < n; ++i, ++id)
                    if (player.QueueTone(id, 150)) accepted.push_back(id);
                std::this_thread::yield();
            }
        });
        if (!drainFirst) {
            std::this_thread::sleep_for(std::chrono::microseconds(rng() % 300));
            player.StopTonePlayer();
        }
        producer.join();
        if (drainFirst) {
            while (player.QueuedCount() > 0) std::this_thread::yield();
            player.StopTonePlayer();
        }
        std::lock_guard<std::mutex> lock(mutex);
        ASSERT_LE(played.size(), accepted.size());
        for (std::size_t i = 0; i < played.size(); ++i) ASSERT_EQ(played[i], accepted[i]) << "round " << round;
        if (drainFirst) {
            ASSERT_EQ(played.size(), accepted.size());
        }
    }
}

}  // namespace
}  // namespace kapu

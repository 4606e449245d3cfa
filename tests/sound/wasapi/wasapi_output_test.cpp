// Windows's own audio under Wine, heard on the null sink of a sound server of the test's own: the tones
// whole, in tune and in order; the device let go when idle and taken again for the next key; and sound
// back after the sound server went away and returned. Clock readings only bound a wait.
#include "sound/wasapi/wasapi_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include "sound/device_beeper.h"
#include "sound/tone_analysis.h"
#include "sound/tone_player.h"
#include "sound/wasapi/wine_sound_server.h"

namespace kapu {
namespace {

using test::WineSoundServer;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr std::uint32_t kToneMs = 150;    // a note key's tone
constexpr milliseconds kHeardWait{5000};  // a sounded tone reaches the recording within this
constexpr milliseconds kBound{20000};     // only a hang takes this long
constexpr int kMostPresses = 5;           // sound is back within this many presses of the server's return

template <typename Predicate>
bool WaitUntil(milliseconds limit, Predicate done)
{
    for (const auto end = Clock::now() + limit; !done();) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::size_t LoudSamples(const std::vector<std::int16_t>& samples)
{
    std::size_t loud = 0;
    for (const std::int16_t sample : samples) loud += std::abs(int{sample}) > 100;
    return loud;
}

class WasapiOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string elsewhere = WineSoundServer::Missing();
        if (!elsewhere.empty()) GTEST_SKIP() << "runs in " << elsewhere;
        m_server = std::make_unique<WineSoundServer>();
        ASSERT_TRUE(m_server->Start()) << m_server->Log();
        m_beeper = std::make_unique<DeviceBeeper>(
            std::vector<DeviceBeeper::DeviceMaker>{[] { return std::make_unique<WasapiOutput>(); }});
        m_beeper->StartOpening();
        ASSERT_TRUE(m_beeper->WaitForReady(kBound)) << m_server->Log();
        m_player =
            std::make_unique<TonePlayer>([this](std::uint32_t f, std::uint32_t d) { return m_beeper->Beep(f, d); });
        m_player->StartTonePlayer();
        ASSERT_TRUE(m_server->StartRecording());
    }
    void TearDown() override
    {
        m_player.reset();
        m_beeper.reset();
        m_server.reset();
    }

    std::vector<std::int16_t> Recording() const { return test::ReadSamples(m_server->Recording()); }
    bool Drained() const
    {
        return WaitUntil(kBound, [&] { return m_player->QueuedCount() == 0; });
    }
    // One key press, its tone played to its end, then a bounded wait for it to reach the monitor.
    bool PressIsHeard()
    {
        const std::size_t before = LoudSamples(Recording());
        m_player->QueueTone(523, kToneMs);
        EXPECT_TRUE(Drained());
        return WaitUntil(kHeardWait, [&] { return LoudSamples(Recording()) > before; });
    }
    // Presses, a while apart, until one is heard or kMostPresses were: how many, and whether one was.
    std::pair<int, bool> PressUntilHeard()
    {
        int presses = 0;
        bool heard = false;
        while (!heard && presses < kMostPresses) {
            ++presses;
            heard = PressIsHeard();
            if (!heard) std::this_thread::sleep_for(300ms);
        }
        return {presses, heard};
    }
    // The recording has gone quiet after the last tone heard.
    bool Quiet() const
    {
        return WaitUntil(kHeardWait, [&] {
            const auto samples = Recording();
            const auto tones = test::FindTones(samples);
            return tones.empty() || samples.size() - tones.back().end > AudioDevice::kSampleRate / 10;
        });
    }

    std::unique_ptr<WineSoundServer> m_server;
    std::unique_ptr<DeviceBeeper> m_beeper;
    std::unique_ptr<TonePlayer> m_player;
};

// Single presses apart, then a held key's two tones queued together: each key's tone reaches the sink
// whole (every sample of it heard once), in tune, in order. A key's samples are those recorded after its
// press, and each press waits until the last key has been heard whole and quiet after it, so that what
// is heard is known by press, however late the sound chain plays it. Under Wine the stream runs dry between
// tones (the output writes nothing between them, so that the next is heard at once, as on Windows), and
// Wine's bridge to the sound server then loses the first few milliseconds of the next write; on a busy
// machine the tone player, the output's thread or Wine's own audio thread may be later than a tone's lead,
// and the stream runs dry inside a tone or between a held key's pair, or holds a tone back and plays it
// later. So the samples heard are counted, not the time a key spans: that is the machine's schedule.
TEST_F(WasapiOutputTest, TonesReachTheSinkWholeInTuneAndInOrder)
{
    // What Wine's bridge loses of a write into a stream that ran dry; and the quiet stretches, shorter than
    // FindTones' 5 ms, that a part counts in where the stream ran dry only for a moment.
    constexpr double kWineLossMs = 6.0, kCountedGapMs = 5.0;
    const double pitch[] = {262, 440, 587, 660};
    const double length[] = {kToneMs, kToneMs, kToneMs, 2 * kToneMs};
    const auto least = [&](std::size_t key, std::size_t parts) { return length[key] - (parts + 1.0) * kWineLossMs; };
    std::vector<std::size_t> pressedAt;  // the recording's length at each key's press
    std::vector<std::int16_t> samples;
    std::vector<std::vector<test::Segment>> keys;
    const auto listen = [&] {
        samples = Recording();
        keys.assign(pressedAt.size(), {});
        for (const test::Segment part : test::FindTones(samples))
            for (std::size_t k = pressedAt.size(); k-- > 0;)
                if (part.begin >= pressedAt[k]) {
                    keys[k].push_back(part);
                    break;
                }
    };
    const auto heardMs = [](const std::vector<test::Segment>& parts) {
        double ms = 0;
        for (const test::Segment part : parts) ms += part.Milliseconds();
        return ms;
    };
    // The key just pressed heard whole, and the recording quiet for a while after it.
    const auto heardWhole = [&] {
        return WaitUntil(kHeardWait, [&] {
            listen();
            const auto& last = keys.back();
            return !last.empty() && heardMs(last) >= least(keys.size() - 1, last.size()) &&
                   samples.size() - last.back().end > AudioDevice::kSampleRate / 10;
        });
    };
    const auto press = [&](std::initializer_list<std::uint32_t> tones) {
        pressedAt.push_back(Recording().size());
        for (const std::uint32_t f : tones) m_player->QueueTone(f, kToneMs);
        EXPECT_TRUE(Drained());
        heardWhole();
    };
    ASSERT_TRUE(PressIsHeard());
    ASSERT_TRUE(Quiet());
    ASSERT_TRUE(m_server->StartRecording());
    for (std::uint32_t f : {262u, 440u, 587u}) press({f});
    press({660, 660});
    std::ostringstream heard;
    for (std::size_t k = 0; k < keys.size(); ++k)
        for (const test::Segment part : keys[k])
            heard << "key " << k << ": " << part.begin * 1000.0 / AudioDevice::kSampleRate
                  << " ms: " << part.Milliseconds() << " ms\n";
    for (std::size_t t = 0; t < keys.size(); ++t) {
        ASSERT_FALSE(keys[t].empty()) << "tone " << t << " not heard\n" << heard.str();
        const double ms = heardMs(keys[t]);
        EXPECT_GE(ms, least(t, keys[t].size())) << "tone " << t << "\n" << heard.str();
        EXPECT_LE(ms, length[t] + keys[t].size() * kCountedGapMs) << "tone " << t << "\n" << heard.str();
        // Pitch as most of the 20 ms stretches of the key's parts have it: a join of two tones spoils one.
        const std::size_t stretch = AudioDevice::kSampleRate / 50;
        std::vector<double> pitches;
        for (const test::Segment part : keys[t])
            for (std::size_t at = part.begin; at + stretch <= part.end; at += stretch)
                pitches.push_back(test::MeasureFrequency(samples, {at, at + stretch}));
        ASSERT_FALSE(pitches.empty());
        std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
        EXPECT_NEAR(pitches[pitches.size() / 2], pitch[t], pitch[t] * 0.01) << "tone " << t;
    }
}

// Idle, the output lets the device go, so that the server suspends its sink; the next key takes it again
// and is heard. (The monitor is left alone meanwhile: recorded, it would keep the sink awake.)
TEST_F(WasapiOutputTest, AnIdleOutputLetsTheDeviceGoAndTheNextKeyIsHeard)
{
    ASSERT_TRUE(PressIsHeard());
    ASSERT_TRUE(m_server->StopRecording());
    EXPECT_TRUE(WaitUntil(kBound, [&] { return m_server->SinkState() == "SUSPENDED"; }))
        << "the sink stays " << m_server->SinkState();
    ASSERT_TRUE(m_server->StartRecording());
    EXPECT_TRUE(PressIsHeard());
}

// The device goes away under a held key (the sound server killed) and comes back: the keys meanwhile are
// dropped, nothing of them is heard after the return, and sound is back within a few presses.
TEST_F(WasapiOutputTest, AfterTheDeviceReturnsOnlyTheNextKeysAreHeard)
{
    ASSERT_TRUE(PressIsHeard());
    for (int press = 0; press < 10; ++press) m_player->QueueTone(440, kToneMs);
    ASSERT_TRUE(m_server->Kill());
    for (int press = 0; press < 10; ++press) m_player->QueueTone(440, kToneMs);
    ASSERT_TRUE(Drained());
    ASSERT_TRUE(m_server->Start()) << m_server->Log();
    ASSERT_TRUE(m_server->StartRecording());
    ASSERT_TRUE(m_beeper->WaitForReady(kBound));
    std::this_thread::sleep_for(1s);
    EXPECT_EQ(LoudSamples(Recording()), 0u) << "heard without a key after the return";
    const auto [presses, heard] = PressUntilHeard();
    EXPECT_TRUE(heard) << "silent after " << presses << " presses";
    RecordProperty("presses", presses);
}

// A new default device (a headset plugged in) takes the sound. (Under Wine the sound server itself moves
// a stream to its new default sink, so this shows the sound going on there, not the output's own watch of
// the system's devices, which Windows needs.)
TEST_F(WasapiOutputTest, ANewDefaultDeviceTakesTheSound)
{
    ASSERT_TRUE(PressIsHeard());
    ASSERT_TRUE(m_server->MoveDefault()) << m_server->Log();
    const auto [presses, heard] = PressUntilHeard();
    EXPECT_TRUE(heard) << "not on the new default after " << presses << " presses";
    RecordProperty("presses", presses);
}

}  // namespace
}  // namespace kapu

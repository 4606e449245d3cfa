// The tones through a real sound server of the test's own, PulseAudio and PipeWire's pulse server, heard
// on its sink's monitor: whole and in tune, and back after every kind of outage (killed, frozen,
// restarted) whatever the keys did meanwhile. Clock readings only detect a hang with a generous bound.
#include "sound/pulse/pulse_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>
#include <tuple>

#include "sound/device_beeper.h"
#include "sound/pulse/pulse_server.h"
#include "sound/tone_analysis.h"
#include "sound/tone_player.h"

namespace kapu {
namespace {

using test::PulseServer;
using test::WaitUntil;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

constexpr std::uint32_t kToneMs = 150;    // a note key's tone
constexpr milliseconds kAutoRepeat{40};   // a held key's presses
constexpr milliseconds kHeardWait{5000};  // a sounded tone reaches the recording within this
constexpr milliseconds kBound{20000};     // only a hang takes this long
constexpr milliseconds kHang{2000};       // the most the end may take with the server frozen
constexpr int kMostPresses = 5;           // sound is back within this many presses of the server's return

using Kind = PulseServer::Kind;

std::string KindName(Kind kind) { return kind == Kind::PulseAudio ? "PulseAudio" : "PipeWire"; }

}  // namespace
}  // namespace kapu

namespace kapu::test {
// For the tests' names in listings.
void PrintTo(PulseServer::Kind kind, std::ostream* out) { *out << KindName(kind); }
}  // namespace kapu::test

namespace kapu {
namespace {

// The program's sound as it is put together: the tone player on a beeper with the server's output.
class SoundServerFixture {
public:
    void StartServer(Kind kind, PulseServer::Sink sink = PulseServer::Sink::AtStart)
    {
        const std::string missing = PulseServer::Missing(kind);
        if (!missing.empty()) {
            if (std::getenv("CI") != nullptr) FAIL() << missing << " needed (scripts/install-deps.sh)";
            GTEST_SKIP() << "not installed: " << missing;
        }
        m_server = std::make_unique<PulseServer>(kind);
        ASSERT_TRUE(m_server->Start(kBound, sink)) << m_server->Log();
        setenv("PULSE_SERVER", m_server->Address().c_str(), 1);
    }
    void StopAll()
    {
        m_player.reset();
        m_beeper.reset();
        unsetenv("PULSE_SERVER");
    }

    // The beeper with the server's output, opening.
    void OpenSound()
    {
        m_beeper = std::make_unique<DeviceBeeper>(
            std::vector<DeviceBeeper::DeviceMaker>{[] { return std::make_unique<PulseOutput>(); }});
        m_beeper->StartOpening();
    }
    // The beeper and its player, the output ready and the monitor recorded.
    void StartSound()
    {
        if (m_beeper == nullptr) OpenSound();
        ASSERT_TRUE(m_beeper->WaitForReady(kBound)) << m_server->Log();
        m_player =
            std::make_unique<TonePlayer>([this](std::uint32_t f, std::uint32_t d) { return m_beeper->Beep(f, d); });
        m_player->StartTonePlayer();
        ASSERT_TRUE(m_server->StartRecording(kBound));
    }

    void HoldKey(milliseconds held)
    {
        for (const auto from = Clock::now(); Clock::now() - from < held; std::this_thread::sleep_for(kAutoRepeat))
            m_player->QueueTone(440, kToneMs);
    }
    bool Drained() const
    {
        return WaitUntil(kBound, [&] { return m_player->QueuedCount() == 0; });
    }
    // One key press, its tone played to its end, then a bounded wait for it to reach the monitor.
    bool PressIsHeard()
    {
        const std::size_t before = m_server->LoudSamples();
        m_player->QueueTone(523, kToneMs);
        EXPECT_TRUE(Drained());
        return WaitUntil(kHeardWait, [&] { return m_server->LoudSamples() > before; });
    }

    std::unique_ptr<PulseServer> m_server;
    std::unique_ptr<DeviceBeeper> m_beeper;
    std::unique_ptr<TonePlayer> m_player;
};

// Single presses apart, then a held key's two tones queued together: each tone reaches the sink in full,
// in tune, in order, the held ones one right after the other (seamless, or apart by at most a buffer of
// silence when the server asked for more before the second tone came). A busy machine may make the
// server's own mix skip a beat inside a tone: that delays the rest of the tone, never drops it.
class PulseOutputTest : public SoundServerFixture, public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override { StartServer(GetParam()); }
    void TearDown() override { StopAll(); }
};

// On PulseAudio only: PipeWire's pulse server, run here without real-time scheduling, drops samples of
// its mix when the machine is busy, which would be its fault, not the output's.
class PulseAudioTest : public SoundServerFixture, public ::testing::Test {
protected:
    void SetUp() override { StartServer(Kind::PulseAudio); }
    void TearDown() override { StopAll(); }
};

TEST_F(PulseAudioTest, TonesReachTheSinkWholeInTuneAndInOrder)
{
    ASSERT_NO_FATAL_FAILURE(StartSound());
    // The stream wakes with a first tone, and the child plays on: the tones heard are those of a stream
    // awake. (The server starts a waking stream by rewinding its sink, which takes the tone's first
    // milliseconds from what the null sink's monitor already had.)
    ASSERT_TRUE(PressIsHeard());
    ASSERT_TRUE(m_server->StartRecording(kBound));
    for (std::uint32_t f : {262u, 440u, 587u}) {
        m_player->QueueTone(f, kToneMs);
        ASSERT_TRUE(Drained());
        std::this_thread::sleep_for(60ms);  // the key is up: a quiet stretch between the tones
    }
    m_player->QueueTone(660, kToneMs);
    m_player->QueueTone(660, kToneMs);
    ASSERT_TRUE(Drained());
    std::vector<test::Segment> tones;
    std::vector<std::int16_t> samples;
    WaitUntil(kHeardWait, [&] {
        samples = m_server->Recording();
        tones = test::FindTones(samples);
        return tones.size() >= 4 && samples.size() - tones.back().end > AudioDevice::kSampleRate / 10;
    });
    // A key's tone, with any gap a busy server's mix left in it: the parts less than a key-up apart.
    struct Heard {
        test::Segment span, longest;
    };
    std::vector<Heard> heard;
    for (const test::Segment part : tones) {
        if (heard.empty() || test::Segment{heard.back().span.end, part.begin}.Milliseconds() >= 30.0) {
            heard.push_back({part, part});
            continue;
        }
        heard.back().span.end = part.end;
        if (part.end - part.begin > heard.back().longest.end - heard.back().longest.begin) heard.back().longest = part;
    }
    std::ostringstream parts;
    for (const test::Segment part : tones)
        parts << part.begin * 1000.0 / AudioDevice::kSampleRate << " ms: " << part.Milliseconds() << " ms, "
              << test::MeasureFrequency(samples, part) << " Hz\n";
    ASSERT_EQ(heard.size(), 4u) << parts.str();
    // The held key's two tones come as one, seamless or apart by a buffer and what a busy machine adds to
    // the tone thread's wake-up. Pitch is read from the longest part, one tone's length at most.
    const double pitch[] = {262, 440, 587, 660};
    const double length[] = {kToneMs, kToneMs, kToneMs, 2 * kToneMs};
    const std::size_t toneSamples = (kToneMs - 10) * AudioDevice::kSampleRate / 1000;
    for (std::size_t t = 0; t < heard.size(); ++t) {
        EXPECT_GE(heard[t].span.Milliseconds(), length[t] - 2.0) << "tone " << t;
        EXPECT_LE(heard[t].span.Milliseconds(), length[t] + 50.0) << "tone " << t;
        const test::Segment part{heard[t].longest.begin,
                                 std::min(heard[t].longest.end, heard[t].longest.begin + toneSamples)};
        EXPECT_NEAR(test::MeasureFrequency(samples, part), pitch[t], pitch[t] * 0.01) << "tone " << t;
    }
}

// The outages: what the server and the keys do before the server is back, whether it comes back by being
// started again or by going on after a freeze. After each, nothing is heard until a key is pressed:
// neither what was handed to the server before it stopped answering nor the keys pressed while it was
// away. Then sound returns within a few presses.
struct Outage {
    const char* name;
    std::function<void(SoundServerFixture&, PulseServer&)> run;
    bool thaws = false;  // back by going on (SIGCONT), else started again
};

void PrintTo(const Outage& outage, std::ostream* out) { *out << outage.name; }

class PulseOutageTest : public SoundServerFixture, public ::testing::TestWithParam<std::tuple<Kind, Outage>> {
protected:
    void SetUp() override { StartServer(std::get<0>(GetParam())); }
    void TearDown() override { StopAll(); }
};

// How long the sink is listened to, in the server's own time, before the first key after the return.
constexpr std::size_t kQuietSamples = 3 * AudioDevice::kSampleRate / 2;
// A frozen server may still play what it held when it froze: a tone's lead and the stream's buffer
// (PulseAudio's null sink plays it at once when it goes on, catching up on the time it was frozen); of
// the tones handed to it until the freeze is noticed, nothing.
constexpr std::size_t kMostAfterAThaw =
    (ToneSchedule::kLead + milliseconds(20)).count() * AudioDevice::kSampleRate / 1000;

TEST_P(PulseOutageTest, AfterTheServerReturnsOnlyTheNextKeyIsHeard)
{
    ASSERT_NO_FATAL_FAILURE(StartSound());
    ASSERT_TRUE(PressIsHeard()) << "the monitor does not hear the tones";
    const Outage& outage = std::get<1>(GetParam());
    outage.run(*this, *m_server);
    ASSERT_TRUE(Drained()) << "the tones do not drain while the server is away";
    // A frozen server's recorder was frozen with it and goes on with it: what it hears from the thaw on
    // is what the server plays.
    std::size_t loud = 0, from = 0;
    if (outage.thaws) {
        loud = m_server->LoudSamples();
        from = m_server->Recording().size();
        m_server->Thaw();
    } else {
        ASSERT_TRUE(m_server->Start(kBound)) << m_server->Log();
        ASSERT_TRUE(m_server->StartRecording(kBound));
    }
    ASSERT_TRUE(m_beeper->WaitForReady(kBound)) << m_server->Log();
    from = std::max(from, m_server->Recording().size());
    ASSERT_TRUE(WaitUntil(kBound, [&] { return m_server->Recording().size() >= from + kQuietSamples; }));
    const std::size_t unasked = m_server->LoudSamples() - loud;
    RecordProperty("heard_without_a_key_ms", static_cast<int>(unasked * 1000 / AudioDevice::kSampleRate));
    EXPECT_LE(unasked, outage.thaws ? kMostAfterAThaw : 0)
        << unasked * 1000.0 / AudioDevice::kSampleRate << " ms heard without a key after the return";
    int presses = 0;
    bool heard = false;
    while (!heard && presses < kMostPresses) {
        ++presses;
        heard = PressIsHeard();
        if (!heard) std::this_thread::sleep_for(300ms);  // the key is up between presses
    }
    EXPECT_TRUE(heard) << "silent after " << presses << " presses";
    RecordProperty("presses", presses);
}

constexpr milliseconds kLongHold{8000};

const Outage kOutages[] = {
    {"KilledUnderAHeldKey",
     [](SoundServerFixture& test, PulseServer& server) {
         test.HoldKey(1000ms);
         server.Kill();
         test.HoldKey(kLongHold);
     }},
    {"KilledThenAKeyHeldWhileGone",
     [](SoundServerFixture& test, PulseServer& server) {
         server.Kill();
         std::this_thread::sleep_for(1000ms);
         test.HoldKey(kLongHold);
     }},
    {"KilledThenSinglePressesWhileGone",
     [](SoundServerFixture& test, PulseServer& server) {
         server.Kill();
         for (int press = 0; press < 5; ++press) {
             test.HoldKey(kAutoRepeat);
             std::this_thread::sleep_for(600ms);
         }
     }},
    {"FrozenUnderAHeldKeyThenKilled",
     [](SoundServerFixture& test, PulseServer& server) {
         test.HoldKey(1000ms);
         server.Freeze();
         test.HoldKey(kLongHold);
         server.Kill();
     }},
    {"FrozenUnderAHeldKeyThenThawed",
     [](SoundServerFixture& test, PulseServer& server) {
         test.HoldKey(1000ms);
         server.Freeze();
         test.HoldKey(4000ms);
     },
     true},
    // PipeWire's pulse server alone, PipeWire staying (PulseAudio: the whole server).
    {"PulseServerKilledUnderAHeldKey",
     [](SoundServerFixture& test, PulseServer& server) {
         test.HoldKey(1000ms);
         server.KillPulseServer();
         test.HoldKey(2000ms);
     }},
};

INSTANTIATE_TEST_SUITE_P(Outages, PulseOutageTest,
                         ::testing::Combine(::testing::Values(Kind::PulseAudio, Kind::PipeWire),
                                            ::testing::ValuesIn(kOutages)),
                         [](const ::testing::TestParamInfo<std::tuple<Kind, Outage>>& info) {
                             return KindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

// A frozen server holds up neither a held key's tones nor the end of the sound.
TEST_P(PulseOutputTest, AFrozenServerHoldsUpNeitherTheTonesNorTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(StartSound());
    ASSERT_TRUE(PressIsHeard());
    m_server->Freeze();
    HoldKey(1000ms);
    EXPECT_TRUE(Drained());
    HoldKey(300ms);
    const auto start = Clock::now();
    m_player.reset();
    m_beeper.reset();
    EXPECT_LT(Clock::now() - start, kHang);
    m_server->Thaw();
}

// Idle, the output writes nothing and the server suspends its sink; the next key is heard. (The monitor
// is left alone meanwhile: recorded, it would keep the sink awake.)
TEST_P(PulseOutputTest, AnIdleOutputLetsTheSinkSuspendAndTheNextKeyIsHeard)
{
    ASSERT_NO_FATAL_FAILURE(StartSound());
    ASSERT_TRUE(PressIsHeard());
    m_server->StopRecording();
    EXPECT_TRUE(WaitUntil(kBound, [&] { return m_server->SinkState() == "SUSPENDED"; }))
        << "the sink stays " << m_server->SinkState();
    ASSERT_TRUE(m_server->StartRecording(kBound));
    EXPECT_TRUE(PressIsHeard());
}

INSTANTIATE_TEST_SUITE_P(Servers, PulseOutputTest, ::testing::Values(Kind::PulseAudio, Kind::PipeWire),
                         [](const ::testing::TestParamInfo<Kind>& info) { return KindName(info.param); });

// A server that answers but cannot play yet (no sink, as while a session is still being set up) is
// waited for rather than taken for no server: the tones sound once it can play them.
class PulseOutputWaitTest : public SoundServerFixture, public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override { StartServer(GetParam(), PulseServer::Sink::Later); }
    void TearDown() override { StopAll(); }
};

TEST_P(PulseOutputWaitTest, AServerThatCannotPlayYetIsWaitedFor)
{
    OpenSound();
    ASSERT_TRUE(WaitUntil(kBound, [&] { return m_server->HasClient("KAPU"); }));
    ASSERT_TRUE(m_server->AddSink(kBound));
    ASSERT_NO_FATAL_FAILURE(StartSound());
    EXPECT_TRUE(PressIsHeard());
}

INSTANTIATE_TEST_SUITE_P(Servers, PulseOutputWaitTest, ::testing::Values(Kind::PulseAudio, Kind::PipeWire),
                         [](const ::testing::TestParamInfo<Kind>& info) { return KindName(info.param); });

}  // namespace
}  // namespace kapu

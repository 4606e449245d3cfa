// The contract table: every sound output's row against the same cases. Clock readings detect a hang or a
// blocking call with a generous bound; they are not performance figures.
#include "sound/output_contract.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "sound/fake_audio.h"
#include "sound/tone_player.h"

namespace kapu::test {
namespace {

using Clock = std::chrono::steady_clock;
using Status = AudioDevice::Status;
using std::chrono::milliseconds;

constexpr milliseconds kBound{20000};   // only a hang takes this long
constexpr std::uint32_t kToneMs = 150;  // a note key's tone
// What a busy machine may add to a beep's own bound; far less than a call that waits for its system.
constexpr milliseconds kSlack{500};
// A stalled output has its tones dropped within this many presses (what its system's buffers still took).
constexpr int kMostPresses = 12;
// Only a hang of the end takes this long.
constexpr milliseconds kHang{2000};

template <typename Predicate>
bool Within(milliseconds limit, Predicate done)
{
    for (const auto end = Clock::now() + limit; !done();) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

const std::vector<std::int16_t> kTone(kToneMs* AudioDevice::kSampleRate / 1000, 1000);

}  // namespace

void OutputContractTest::SetUp()
{
    m_rig = GetParam().make();
    const std::string elsewhere = m_rig->RunsElsewhere();
    if (!elsewhere.empty()) GTEST_SKIP() << "runs in " << elsewhere;
    const std::string missing = m_rig->Missing();
    if (missing.empty()) return;
    if (std::getenv("CI") != nullptr) FAIL() << missing << " needed (scripts/install-deps.sh)";
    GTEST_SKIP() << "not here: " << missing;
}

void OutputContractTest::TearDown()
{
    if (m_rig != nullptr) m_rig->Release();
}

void OutputContractTest::Prepare(bool present)
{
    std::string why;
    ASSERT_TRUE(m_rig->Prepare(present, why)) << why;
}

TEST_P(OutputContractTest, WithNothingToConnectToTheOutputIsAbsent)
{
    ASSERT_NO_FATAL_FAILURE(Prepare(false));
    const auto output = m_rig->Maker()();
    output->Start();
    EXPECT_TRUE(Within(kBound, [&] { return output->CurrentStatus() == Status::Absent; }));
    EXPECT_FALSE(output->Queue(kTone));
}

// Refused rather than kept for later: a tone that cannot play at its turn is never played late.
TEST_P(OutputContractTest, ATonePassedBeforeTheOutputIsReadyIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Prepare(true));
    const auto output = m_rig->Maker()();
    EXPECT_NE(output->CurrentStatus(), Status::Ready);
    EXPECT_FALSE(output->Queue(kTone));
    output->Start();
    ASSERT_TRUE(Within(kBound, [&] { return output->CurrentStatus() == Status::Ready; }));
    EXPECT_TRUE(output->Queue(kTone));
}

// Every beep keeps its bound while the output takes nothing, and within a few presses the tones are
// dropped rather than piled up.
TEST_P(OutputContractTest, AStalledOutputsTonesAreDroppedWithinTheBound)
{
    ASSERT_NO_FATAL_FAILURE(Prepare(true));
    DeviceBeeper beeper({m_rig->Maker()});
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForReady(kBound));
    EXPECT_TRUE(beeper.Beep(440, kToneMs));
    m_rig->Stall();
    int presses = 0;
    bool dropped = false;
    while (!dropped && presses < kMostPresses) {
        ++presses;
        const auto start = Clock::now();
        dropped = !beeper.Beep(440, kToneMs);
        EXPECT_LT(Clock::now() - start, milliseconds(kToneMs) + DeviceBeeper::kDrainMargin + kSlack)
            << "press " << presses;
    }
    EXPECT_TRUE(dropped) << "still taken after " << presses << " presses";
    RecordProperty("presses", presses);
}

// The exit path with a stalled output while a held key keeps the tone queue full.
TEST_P(OutputContractTest, TheEndIsBoundedWhenTheOutputHasStalled)
{
    ASSERT_NO_FATAL_FAILURE(Prepare(true));
    auto beeper = std::make_unique<DeviceBeeper>(std::vector<DeviceBeeper::DeviceMaker>{m_rig->Maker()});
    beeper->StartOpening();
    ASSERT_TRUE(beeper->WaitForReady(kBound));
    TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper->Beep(f, d); });
    player.StartTonePlayer();
    for (std::uint32_t i = 0; i < 4; ++i) player.QueueTone(440 + i, kToneMs);
    m_rig->Stall();
    for (std::uint32_t i = 0; i < 40; ++i) player.QueueTone(440 + i, kToneMs);
    std::this_thread::sleep_for(milliseconds(3 * kToneMs));
    const auto start = Clock::now();
    player.StopTonePlayer();
    beeper.reset();
    EXPECT_LT(Clock::now() - start, milliseconds(kToneMs) + DeviceBeeper::kDrainMargin + kHang);
}

namespace {

// The beeper's stand-in: connecting until started, then playing in real time, or absent.
class FakeRig final : public OutputRig {
public:
    bool Prepare(bool present, std::string&) override
    {
        m_audio->SetStatus(present ? Status::Connecting : Status::Absent);
        m_audio->SetStatusOnStart(present ? std::optional<Status>(Status::Ready) : std::nullopt);
        return true;
    }
    DeviceBeeper::DeviceMaker Maker() override { return m_audio->Maker(); }
    void Stall() override { m_audio->SetOutput(FakeAudio::Output::Stalls); }

private:
    std::shared_ptr<FakeAudio> m_audio = FakeAudio::Make();
};

INSTANTIATE_TEST_SUITE_P(Fake, OutputContractTest,
                         ::testing::Values(OutputRow{"Fake", [] { return std::make_unique<FakeRig>(); }}), RowName);

}  // namespace
}  // namespace kapu::test

// The beeper against a fake output that plays, goes away for a while, stalls, or is absent. Clock
// readings check pace (a tone is never shorter than itself) or detect a hang with a generous bound; they
// are not performance figures.
#include "sound/device_beeper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "sound/fake_audio.h"
#include "sound/tone_player.h"

namespace kapu {
namespace {

using test::FakeAudio;
using Clock = std::chrono::steady_clock;
using Status = AudioDevice::Status;
using std::chrono::milliseconds;

// Far beyond any bound of the beeper's: only a hang takes this long.
constexpr milliseconds kHang{2000};
constexpr std::uint32_t kToneMs = 150;  // a note key's tone

constexpr std::size_t Samples(milliseconds time)
{
    return static_cast<std::size_t>(time.count()) * AudioDevice::kSampleRate / 1000;
}

// Waits, with a bound, until the player has nothing left to sound.
bool Drained(const TonePlayer& player)
{
    for (const auto end = Clock::now() + kHang; player.QueuedCount() > 0;) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
}

// Plays the tone and checks that it took at least its own length and did not hang.
bool TimedBeep(DeviceBeeper& beeper, std::uint32_t duration = kToneMs)
{
    const auto start = Clock::now();
    const bool sounded = beeper.Beep(440, duration);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, milliseconds(duration));
    EXPECT_LT(took, kHang);
    return sounded;
}

TEST(DeviceBeeperTest, StartsTheOutputOnceWhenAskedAndPlaysWholeTones)
{
    const auto audio = FakeAudio::Make();
    DeviceBeeper beeper({audio->Maker()});
    EXPECT_EQ(audio->Devices(), 0);  // constructing touches nothing
    beeper.StartOpening();
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForReady(kHang));
    EXPECT_TRUE(TimedBeep(beeper, 40));
    EXPECT_TRUE(TimedBeep(beeper, 40));
    EXPECT_EQ(audio->MostQueued(), Samples(milliseconds(40)));
    EXPECT_EQ(audio->Played(), 2 * Samples(milliseconds(40)));
    EXPECT_EQ(audio->Starts(), 1);
    EXPECT_EQ(audio->Devices(), 1);
}

// The sound system is gone for a while under a held key: each tone is dropped at its turn and hands
// nothing over, so the tones that queued up behind it meanwhile go too; once the output is ready again,
// nothing of them plays and the next key's tone sounds, on the same output.
TEST(DeviceBeeperTest, TonesWhileTheOutputIsGoneAreDroppedAndTheNextKeyAfterSounds)
{
    const auto audio = FakeAudio::Make();
    DeviceBeeper beeper({audio->Maker()});
    EXPECT_TRUE(TimedBeep(beeper));  // the first tone starts the output itself
    TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper.Beep(f, d); });
    player.StartTonePlayer();
    audio->SetStatus(Status::Connecting);
    const std::size_t played = audio->Played();
    for (int press = 0; press < TonePlayer::kQueueSize; ++press) player.QueueTone(440, kToneMs);
    ASSERT_TRUE(Drained(player));
    audio->SetStatus(Status::Ready);
    EXPECT_EQ(audio->Played(), played);
    player.QueueTone(523, kToneMs);
    ASSERT_TRUE(Drained(player));
    EXPECT_EQ(audio->Played(), played + Samples(milliseconds(kToneMs)));
    EXPECT_EQ(audio->Devices(), 1);
}

// The output stays ready but takes no more samples (a sound server that stopped answering): a held key's
// tones keep their bound, the queue never holds more than kMostBehind and a tone, and once the output
// takes samples again the next tone sounds.
TEST(DeviceBeeperTest, AStalledOutputHoldsAFewTonesAtMostAndSoundsAgainWhenItTakesSamples)
{
    const auto audio = FakeAudio::Make();
    DeviceBeeper beeper({audio->Maker()});
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForReady(kHang));
    audio->SetOutput(FakeAudio::Output::Stalls);
    for (int press = 0; press < 8; ++press) TimedBeep(beeper);
    EXPECT_LE(audio->MostQueued(), Samples(DeviceBeeper::kMostBehind + milliseconds(kToneMs)));
    EXPECT_GE(audio->Drops(), 1);
    audio->SetOutput(FakeAudio::Output::Plays);
    bool sounded = false;
    for (int press = 0; press < 2 && !sounded; ++press) sounded = TimedBeep(beeper);
    EXPECT_TRUE(sounded);
}

// Where the preferred kind of output finds nothing to connect to, the next one plays; where none is left,
// tones are dropped.
TEST(DeviceBeeperTest, AnAbsentOutputGivesWayToTheNextChoice)
{
    const auto server = FakeAudio::Make(), direct = FakeAudio::Make();
    server->SetStatus(Status::Absent);
    {
        DeviceBeeper beeper({server->Maker(), direct->Maker()});
        beeper.StartOpening();
        ASSERT_TRUE(beeper.WaitForReady(kHang));
        EXPECT_TRUE(TimedBeep(beeper, 40));
        EXPECT_EQ(direct->Played(), Samples(milliseconds(40)));
    }
    direct->SetStatus(Status::Absent);
    DeviceBeeper beeper({server->Maker(), direct->Maker()});
    EXPECT_FALSE(beeper.WaitForReady(kHang));
    EXPECT_FALSE(beeper.Beep(440, 40));
}

}  // namespace
}  // namespace kapu

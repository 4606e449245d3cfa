// The beeper against a fake device that plays, loses itself, stalls, or never answers its open or
// close. Clock readings check order and pace (a tone is never shorter than itself) or detect a hang
// with a generous bound; they are not performance figures.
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
using std::chrono::milliseconds;

// Far beyond any bound of the beeper's: only a hang takes this long.
constexpr milliseconds kHang{2000};

constexpr std::size_t Samples(milliseconds time)
{
    return static_cast<std::size_t>(time.count()) * AudioDevice::kSampleRate / 1000;
}

// Plays the tone and checks that it took at least its own length and did not hang.
bool TimedBeep(DeviceBeeper& beeper, std::uint32_t duration)
{
    const auto start = Clock::now();
    const bool sounded = beeper.Beep(440, duration);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, milliseconds(duration));
    EXPECT_LT(took, kHang);
    return sounded;
}

TEST(DeviceBeeperTest, OpensOnlyWhenAskedAndClosesAtTheEnd)
{
    const auto audio = FakeAudio::Make();
    {
        DeviceBeeper beeper(audio->Maker());
        EXPECT_TRUE(audio->OpenTimes().empty());  // constructing touches nothing
        EXPECT_FALSE(beeper.HasDevice());
        beeper.StartOpening();
        ASSERT_TRUE(beeper.WaitForOpen(kHang));
        beeper.StartOpening();  // already open: not opened twice
        EXPECT_TRUE(TimedBeep(beeper, 40));
        EXPECT_EQ(audio->MostQueued(), Samples(milliseconds(40)));
        EXPECT_EQ(audio->OpenTimes().size(), 1u);
    }
    EXPECT_TRUE(audio->WaitForCloses(1, kHang));
    EXPECT_FALSE(audio->IsOpen());
}

TEST(DeviceBeeperTest, AToneBeforeTheOpenOpensTheDevice)
{
    const auto audio = FakeAudio::Make();
    DeviceBeeper beeper(audio->Maker());
    TimedBeep(beeper, 30);  // sounds if the open was quick enough, else is silent: either is right
    ASSERT_TRUE(beeper.WaitForOpen(kHang));
    EXPECT_TRUE(TimedBeep(beeper, 30));
    EXPECT_EQ(audio->OpenTimes().size(), 1u);
}

// The device goes away (unplugged) and no other is there for a while: a held key goes on at the pace of
// real tones, the device is closed, opens are tried again at tones but no more than once a second, and
// sound comes back once a device does.
TEST(DeviceBeeperTest, ALostDeviceIsClosedAndOpenedAgainAtMostOnceASecond)
{
    const auto audio = FakeAudio::Make();
    DeviceBeeper beeper(audio->Maker());
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForOpen(kHang));
    EXPECT_TRUE(TimedBeep(beeper, 50));

    audio->SetOutput(FakeAudio::Output::Stops);
    audio->SetOpenResult(FakeAudio::OpenResult::Fails);
    EXPECT_FALSE(TimedBeep(beeper, 50));
    EXPECT_TRUE(audio->WaitForCloses(1, kHang));
    const auto heldFrom = Clock::now();
    while (Clock::now() - heldFrom < milliseconds(2500)) EXPECT_FALSE(TimedBeep(beeper, 50));
    const auto opens = audio->OpenTimes();
    EXPECT_GE(opens.size(), 2u);  // tried again
    EXPECT_LE(opens.size(), 4u);
    for (std::size_t i = 1; i < opens.size(); ++i)
        EXPECT_GE(opens[i] - opens[i - 1], milliseconds(900)) << "open " << i;  // scheduling may shift one a bit

    audio->SetOpenResult(FakeAudio::OpenResult::Succeeds);
    audio->SetOutput(FakeAudio::Output::Plays);
    bool sounded = false;
    for (const auto backFrom = Clock::now(); !sounded && Clock::now() - backFrom < milliseconds(3000);)
        sounded = TimedBeep(beeper, 50);
    EXPECT_TRUE(sounded);
    EXPECT_TRUE(beeper.HasDevice());
}

// The sound system goes away under a held key for longer than any bound of the beeper's, and whatever it
// did meanwhile (refused opens, opens that never answer, a close that never returns), single presses
// after its return sound again within a few. The hung calls are let go only at the end.
TEST(DeviceBeeperTest, AfterALongOutageUnderAHeldKeySoundReturnsWithinAFewPresses)
{
    struct Outage {
        const char* name;
        FakeAudio::OpenResult opens;
        bool closeHangs;
    };
    const Outage outages[] = {
        {"opens refused", FakeAudio::OpenResult::Fails, false},
        {"opens never answer", FakeAudio::OpenResult::Hangs, false},
        {"close never returns, opens refused", FakeAudio::OpenResult::Fails, true},
    };
    constexpr int kFewPresses = 5;
    for (const Outage& outage : outages) {
        SCOPED_TRACE(outage.name);
        const auto audio = FakeAudio::Make();
        {
            DeviceBeeper beeper(audio->Maker());
            beeper.StartOpening();
            ASSERT_TRUE(beeper.WaitForOpen(kHang));
            audio->SetCloseHangs(outage.closeHangs);
            audio->SetOutput(FakeAudio::Output::Stops);
            audio->SetOpenResult(outage.opens);
            for (const auto heldFrom = Clock::now(); Clock::now() - heldFrom < milliseconds(3000);)
                EXPECT_FALSE(TimedBeep(beeper, 150));

            audio->SetOutput(FakeAudio::Output::Plays);
            audio->SetOpenResult(FakeAudio::OpenResult::Succeeds);
            int presses = 0;
            bool sounded = false;
            while (!sounded && presses < kFewPresses) {
                ++presses;
                sounded = TimedBeep(beeper, 150);
                std::this_thread::sleep_for(milliseconds(300));  // the key is up between presses
            }
            EXPECT_TRUE(sounded) << "silent after " << presses << " presses";
        }
        audio->Release();
    }
}

// A close that never returns leaves its device to its thread: a later tone sounds on a fresh device
// while the old close still hangs.
TEST(DeviceBeeperTest, ACloseThatNeverReturnsGivesWayToAFreshDevice)
{
    const auto audio = FakeAudio::Make();
    {
        DeviceBeeper beeper(audio->Maker());
        beeper.StartOpening();
        ASSERT_TRUE(beeper.WaitForOpen(kHang));
        audio->SetCloseHangs(true);
        audio->SetOutput(FakeAudio::Output::Stops);
        EXPECT_FALSE(TimedBeep(beeper, 150));
        ASSERT_TRUE(audio->WaitForCloseCalls(1, kHang));
        audio->SetOutput(FakeAudio::Output::Plays);
        bool sounded = false;
        for (int tone = 0; tone < 40 && !sounded; ++tone) sounded = TimedBeep(beeper, 150);
        EXPECT_TRUE(sounded);
        EXPECT_EQ(audio->OpenTimes().size(), 2u);
        EXPECT_EQ(audio->Closes(), 0);  // the first close still hangs
    }
    audio->Release();
    EXPECT_TRUE(audio->WaitForCloses(2, kHang));  // the old device's and the fresh one's
}

// The device stays "playing" but takes no more samples: its queue holds only a few tones, the tones
// keep their bound, and the device is closed and later opened again.
TEST(DeviceBeeperTest, AStalledDeviceHoldsAFewTonesAtMostAndIsOpenedAgain)
{
    const auto audio = FakeAudio::Make();
    DeviceBeeper beeper(audio->Maker());
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForOpen(kHang));
    audio->SetOutput(FakeAudio::Output::Stalls);
    bool soundedAgain = false;
    for (int tone = 0; tone < 14 && !soundedAgain; ++tone) {
        const bool sounded = TimedBeep(beeper, 150);
        if (audio->Closes() > 0) {
            soundedAgain = sounded;
            audio->SetOutput(FakeAudio::Output::Plays);  // a working device from the next open on
        }
    }
    EXPECT_LE(audio->MostQueued(), Samples(DeviceBeeper::kMostBehind + milliseconds(150)));
    EXPECT_EQ(audio->Closes(), 1);
    EXPECT_TRUE(soundedAgain);
    const auto opens = audio->OpenTimes();
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_GE(opens[1] - opens[0], milliseconds(900));
}

TEST(DeviceBeeperTest, AnOpenThatNeverAnswersHoldsNeitherTonesNorTheEnd)
{
    const auto audio = FakeAudio::Make();
    audio->SetOpenResult(FakeAudio::OpenResult::Hangs);
    auto beeper = std::make_unique<DeviceBeeper>(audio->Maker());
    beeper->StartOpening();
    ASSERT_TRUE(audio->WaitForOpenCalls(1, kHang));
    EXPECT_FALSE(beeper->HasDevice());
    EXPECT_FALSE(TimedBeep(*beeper, 50));
    const auto start = Clock::now();
    beeper.reset();
    EXPECT_LT(Clock::now() - start, kHang);
    // The open answers after all: with the beeper gone, the device is closed again at once.
    audio->Release();
    EXPECT_TRUE(audio->WaitForCloses(1, kHang));
    EXPECT_FALSE(audio->IsOpen());
}

// The exit path with the worst device: stalled while a held key keeps the tone queue full, and its
// close never returns. Stopping the tone player and ending the beeper are bounded all the same.
TEST(DeviceBeeperTest, StoppingWithAStalledDeviceWhoseCloseHangsIsBounded)
{
    const auto audio = FakeAudio::Make();
    audio->SetCloseHangs(true);
    auto beeper = std::make_unique<DeviceBeeper>(audio->Maker());
    beeper->StartOpening();
    ASSERT_TRUE(beeper->WaitForOpen(kHang));
    audio->SetOutput(FakeAudio::Output::Stalls);
    {
        TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper->Beep(f, d); });
        player.StartTonePlayer();
        for (std::uint32_t i = 0; i < 40; ++i) player.QueueTone(440 + i, 150);
        ASSERT_TRUE(audio->WaitForCloseCalls(1, kHang));  // the stall was seen; the close hangs
        const auto start = Clock::now();
        player.StopTonePlayer();
        beeper.reset();
        EXPECT_LT(Clock::now() - start, kHang);
    }
    audio->Release();
    EXPECT_TRUE(audio->WaitForCloses(1, kHang));
}

}  // namespace
}  // namespace kapu

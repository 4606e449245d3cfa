// The streaming outputs' schedule on a clock of the test's own: where a tone starts, how far ahead it is
// written, when a system that stopped is given up on, and when the stream sleeps.
#include "sound/tone_schedule.h"

#include <gtest/gtest.h>

#include <vector>

#include "sound/audio_device.h"

namespace kapu {
namespace {

using Clock = ToneSchedule::Clock;
using Handed = ToneSchedule::Handed;
using Start = ToneSchedule::Start;
using std::chrono::milliseconds;

constexpr std::size_t Samples(milliseconds time)
{
    return static_cast<std::size_t>(time.count()) * AudioDevice::kSampleRate / 1000;
}

const std::vector<std::int16_t> kTone(Samples(milliseconds(150)), 1000);
constexpr milliseconds kBuffer{10};

class ToneScheduleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_schedule.Open(m_now);
        m_schedule.SetBufferTime(kBuffer);
    }
    // Writes what the schedule offers now, as an output whose system takes it all.
    std::size_t WriteNext(Start start = Start::AfterWritten)
    {
        const auto piece = m_schedule.NextPiece(m_now, start);
        if (!piece) return 0;
        m_schedule.Written(piece->samples.size());
        return piece->samples.size();
    }
    // The first tone wakes the stream, which the output wakes.
    void Wake()
    {
        ASSERT_EQ(m_schedule.Hand(kTone, m_now).handed, Handed::Wakes);
        WriteNext(Start::WhereItReads);
        m_schedule.Woke();
    }
    // Time passes with the system asking for samples and every piece written.
    void PlayFor(milliseconds time)
    {
        for (const auto end = m_now + time; m_now < end; m_now += milliseconds(10)) {
            m_schedule.Asked(m_now);
            WriteNext();
        }
    }

    Clock::time_point m_now = Clock::time_point{} + std::chrono::hours(1);
    ToneSchedule m_schedule;
};

TEST_F(ToneScheduleTest, ATonesStartIsWrittenAtOnceAndTheRestKeptALeadAhead)
{
    const auto handing = m_schedule.Hand(kTone, m_now);
    EXPECT_EQ(handing.handed, Handed::Wakes);
    EXPECT_EQ(handing.start, Start::WhereItReads);
    EXPECT_EQ(WriteNext(handing.start), Samples(ToneSchedule::kLead));
    m_schedule.Woke();
    EXPECT_EQ(WriteNext(), 0u);  // a lead ahead already
    m_now += milliseconds(10);
    EXPECT_EQ(WriteNext(), Samples(milliseconds(10)));
    EXPECT_EQ(m_schedule.Unwritten(), kTone.size() - Samples(ToneSchedule::kLead + milliseconds(10)));
}

TEST_F(ToneScheduleTest, ATonePassedOnAfterTheLastHasPlayedThroughStartsWhereTheSystemReads)
{
    Wake();
    PlayFor(milliseconds(100));
    // The last still being written: this one follows it.
    const std::size_t unwritten = m_schedule.Unwritten();
    EXPECT_EQ(m_schedule.Hand(kTone, m_now).handed, Handed::Follows);
    EXPECT_EQ(m_schedule.Unwritten(), unwritten + kTone.size());
    PlayFor(milliseconds(180));
    ASSERT_FALSE(m_schedule.Writing());
    // Written, not yet played through: after it.
    auto handing = m_schedule.Hand(kTone, m_now);
    EXPECT_EQ(handing.handed, Handed::Starts);
    EXPECT_EQ(handing.start, Start::AfterWritten);
    PlayFor(milliseconds(400));
    // Played through: where it reads, over the silence.
    handing = m_schedule.Hand(kTone, m_now);
    EXPECT_EQ(handing.start, Start::WhereItReads);
}

TEST_F(ToneScheduleTest, EachPieceWaitsForTheAnswerToTheOneBefore)
{
    Wake();
    m_schedule.AskedForAnswer();
    m_now += milliseconds(20);
    EXPECT_FALSE(m_schedule.NextPiece(m_now, Start::AfterWritten));
    EXPECT_TRUE(m_schedule.Answered(m_now, true));  // a top-up waits for it
    EXPECT_EQ(WriteNext(), Samples(milliseconds(20)));
    // Late beyond the lead and the buffer: the rest starts where the system reads, rather than in the past.
    m_now += milliseconds(200);
    const auto piece = m_schedule.NextPiece(m_now, Start::AfterWritten);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->start, Start::WhereItReads);
    EXPECT_EQ(piece->samples.size(), Samples(ToneSchedule::kLead));
}

TEST_F(ToneScheduleTest, ASystemThatStoppedAskingHasItsTonesRefusedAndIsFlushedOnce)
{
    Wake();
    PlayFor(milliseconds(500));
    m_schedule.Asked(m_now);
    m_now += ToneSchedule::kAnswerWithin;  // not asked since, and due now
    EXPECT_EQ(m_schedule.Hand(kTone, m_now).handed, Handed::Starts);
    m_now += milliseconds(500);
    EXPECT_EQ(m_schedule.Hand(kTone, m_now).handed, Handed::Refused);
    EXPECT_TRUE(m_schedule.Forget());
    m_schedule.Flushed();
    EXPECT_FALSE(m_schedule.Writing());
    EXPECT_FALSE(m_schedule.Forget());  // flushed already
    m_schedule.Asked(m_now);
    EXPECT_TRUE(m_schedule.Forget());  // it answered since
    EXPECT_EQ(m_schedule.Hand(kTone, m_now).handed, Handed::Starts);
}

TEST_F(ToneScheduleTest, TheStreamSleepsALongWhileAfterTheLastToneHasPlayedThrough)
{
    EXPECT_TRUE(m_schedule.Asleep());
    Wake();
    EXPECT_FALSE(m_schedule.SleepsNow(m_now + ToneSchedule::kIdleBeforeSleep));  // still being written
    PlayFor(milliseconds(200));
    ASSERT_FALSE(m_schedule.Writing());
    const auto due = m_schedule.SleepDue();
    EXPECT_GE(due, m_now + ToneSchedule::kIdleBeforeSleep - milliseconds(50));
    EXPECT_FALSE(m_schedule.SleepsNow(due - milliseconds(1)));
    EXPECT_TRUE(m_schedule.SleepsNow(due));
    m_schedule.Slept();
    // Asleep, a stream that was not waiting for an answer is not given up on, however long it slept.
    EXPECT_EQ(m_schedule.Hand(kTone, due + std::chrono::hours(1)).handed, Handed::Wakes);
}

}  // namespace
}  // namespace kapu

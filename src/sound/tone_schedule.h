// When an output that streams to its sound system writes a tone, notices that the system has stopped,
// and lets its stream sleep; the outputs (the sound server's in sound/pulse, Windows's in sound/wasapi)
// only carry these choices out with their system's calls. Plain bookkeeping on the times the output
// reports, with no clock and no thread of its own: the output calls it under its own lock.
//
// A tone's start is written when it arrives, the rest kept kLead ahead of where the system plays, so that
// a system that freezes under a tone holds little of it to play when it goes on. A tone handed over once
// the last has played through starts where the system reads now; one handed over before follows the last.
// While a child plays, the stream plays silence between tones; kIdleBeforeSleep after the last tone has
// played through the stream sleeps, until the next tone wakes it. A system that has asked for no samples
// kAnswerWithin after it should have has stopped: its tones are refused and what it holds is forgotten.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kapu {

class ToneSchedule {
public:
    using Clock = std::chrono::steady_clock;

    // Longer than the pause of a child playing, so that playing keeps the running stream.
    static constexpr std::chrono::milliseconds kIdleBeforeSleep{3000};
    // How far a tone is written ahead of where the system plays it, and how often it is topped up: the
    // output's thread, and the system's answer, may be late by the difference on a busy machine before the
    // tone runs dry.
    static constexpr std::chrono::milliseconds kLead{30};
    static constexpr std::chrono::milliseconds kTopUpEvery{10};
    // A system that has asked for no samples this long after it should have (once it has played through
    // what it held at its last request) has stopped.
    static constexpr std::chrono::milliseconds kAnswerWithin{2000};

    // Where the next samples go: right after those written, or where the system reads now (over the
    // silence it holds).
    enum class Start { AfterWritten, WhereItReads };
    // What became of a tone handed over.
    enum class Handed {
        Refused,  // the system has stopped: the output forgets what it holds (Forget)
        Wakes,  // the stream sleeps: the output writes the tone's start (at WhereItReads), wakes the stream, then Woke
        Follows,  // appended to a tone still being written
        Starts,   // the output writes its start, at `start`
    };
    struct Handing {
        Handed handed;
        Start start = Start::AfterWritten;
    };
    struct Piece {
        std::span<const std::int16_t> samples;  // may be empty
        Start start;
    };

    // A fresh stream, asleep until the first tone.
    void Open(Clock::time_point now);
    // The sound the stream's buffer holds, as the system set it up.
    void SetBufferTime(Clock::duration buffer) { m_bufferTime = buffer; }

    Handing Hand(std::span<const std::int16_t> samples, Clock::time_point now);
    // The stream is awake again after Handed::Wakes: the system is waited for from the tone on.
    void Woke();

    // The tone's next samples to write now, up to kLead ahead of the system; none while the answer to
    // the last ones is awaited (the output tops up again once it comes). `start` for these samples,
    // unless the system has played everything written before them.
    std::optional<Piece> NextPiece(Clock::time_point now, Start start);
    // `count` samples of the piece were written.
    void Written(std::size_t count);

    // The system asks for samples: it runs, and asks again once it has played what it holds.
    void Asked(Clock::time_point now);
    // An answer was asked for after a piece (where the system asks for nothing while a tone is written
    // ahead); Answered returns whether a top-up waits for it.
    void AskedForAnswer() { m_asking = true; }
    bool AwaitsAnswer() const { return m_asking; }
    bool Answered(Clock::time_point now, bool success);

    // Forgets the tone; true when the system should also drop what it holds (once since it last asked).
    bool Forget();
    // The system drops what it holds.
    void Flushed() { m_forgotten = true; }
    // Forgets the tone, for a stream lost or a caller that stopped waiting for it.
    void Clear();

    void Slept() { m_asleep = true; }
    bool Asleep() const { return m_asleep; }
    // When the stream is to sleep, and whether that time has come.
    Clock::time_point SleepDue() const { return m_playedBy + m_bufferTime + kIdleBeforeSleep; }
    bool SleepsNow(Clock::time_point now) const { return !Writing() && now >= SleepDue(); }

    // A tone is still being written.
    bool Writing() const { return m_next < m_tone.size(); }
    std::size_t Unwritten() const { return m_tone.size() - m_next; }

private:
    bool Stalled(Clock::time_point now) const;

    Clock::duration m_bufferTime{0};   // the stream's buffer as the system set it up
    Clock::time_point m_answerDue;     // the system is to ask for samples again by then
    Clock::time_point m_playedBy;      // when the system will have played the tones written
    bool m_asleep = true;              // the stream sleeps, and nothing is written
    bool m_forgotten = false;          // dropped for a system that stopped answering
    bool m_asking = false;             // an answer is awaited
    bool m_topUpWaits = false;         // for that answer
    std::vector<std::int16_t> m_tone;  // those before m_next are written
    std::size_t m_next = 0;
};

}  // namespace kapu

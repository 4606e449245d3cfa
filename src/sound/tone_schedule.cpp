#include "sound/tone_schedule.h"

#include <algorithm>

#include "sound/audio_device.h"

namespace kapu {

void ToneSchedule::Open(Clock::time_point now)
{
    m_playedBy = now;
    m_answerDue = now;
    m_asleep = true;
    m_forgotten = false;
    m_asking = false;
    m_topUpWaits = false;
}

bool ToneSchedule::Stalled(Clock::time_point now) const
{
    // The tones written since the system last asked do not count: a held key keeps writing them. A stream
    // asleep has nothing to be answered for, unless it fell asleep waiting.
    return now > m_answerDue + kAnswerWithin && (!m_asleep || m_asking);
}

ToneSchedule::Handing ToneSchedule::Hand(std::span<const std::int16_t> samples, Clock::time_point now)
{
    if (Stalled(now)) return {Handed::Refused};
    if (!m_asleep && Writing()) {
        // An earlier tone handed over late: this one follows it.
        const std::size_t end = m_tone.size();
        m_tone.resize(end + samples.size());
        std::copy(samples.begin(), samples.end(), m_tone.begin() + static_cast<std::ptrdiff_t>(end));
        return {Handed::Follows};
    }
    m_tone.assign(samples.begin(), samples.end());
    m_next = 0;
    // The tone goes where the system reads, over whatever silence the stream held when it went to sleep.
    if (m_asleep) return {Handed::Wakes, Start::WhereItReads};
    // Once the last tone has been played through, the tone starts where the system reads now, over the
    // silence (which may have run behind the system on a busy machine); before, it follows the last tone.
    // The choice is made from the time the tone was handed over.
    const bool playedThrough = now >= m_playedBy + m_bufferTime;
    return {Handed::Starts, playedThrough ? Start::WhereItReads : Start::AfterWritten};
}

void ToneSchedule::Woke()
{
    m_asleep = false;
    // The system had nothing to ask for while the stream slept: its answers are awaited from now on.
    m_answerDue = m_playedBy;
}

std::optional<ToneSchedule::Piece> ToneSchedule::NextPiece(Clock::time_point now, Start start)
{
    // Each piece of a tone waits for the answer to the one before: a system that froze holds little more
    // than kLead of it.
    if (m_asking) {
        m_topUpWaits = true;
        return std::nullopt;
    }
    m_topUpWaits = false;
    // Late beyond the lead and the stream's buffer: the system has run dry, and the rest of the tone starts
    // where it reads now (later, whole) rather than where its samples would have been (dropped, as past).
    if (start == Start::AfterWritten && m_playedBy + m_bufferTime < now) start = Start::WhereItReads;
    if (start == Start::WhereItReads) m_playedBy = now;
    const auto ahead = std::chrono::duration_cast<std::chrono::microseconds>(m_playedBy - now);
    const auto wanted = std::max<std::int64_t>((kLead - ahead).count() * AudioDevice::kSampleRate / 1000000, 0);
    const std::size_t count = std::min(static_cast<std::size_t>(wanted), Unwritten());
    return Piece{std::span<const std::int16_t>(m_tone).subspan(m_next, count), start};
}

void ToneSchedule::Written(std::size_t count)
{
    m_next += count;
    m_playedBy += std::chrono::microseconds(count * 1000000 / AudioDevice::kSampleRate);
}

void ToneSchedule::Asked(Clock::time_point now)
{
    // The next request comes before what the system holds now has played.
    m_answerDue = std::max(now, m_playedBy);
    m_forgotten = false;  // the system answers again
}

bool ToneSchedule::Answered(Clock::time_point now, bool success)
{
    m_asking = false;
    if (success) m_answerDue = std::max(m_answerDue, now);
    return m_topUpWaits;
}

bool ToneSchedule::Forget()
{
    Clear();
    m_topUpWaits = false;
    return !m_forgotten;
}

void ToneSchedule::Clear()
{
    m_tone.clear();
    m_next = 0;
}

}  // namespace kapu

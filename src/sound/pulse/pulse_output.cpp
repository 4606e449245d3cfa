#include "sound/pulse/pulse_output.h"

#include <algorithm>

#include "sound/pulse/pulse_library.h"

namespace kapu {
namespace {

// The latency the stream asks for: low enough that a tone follows its key closely, high enough that a
// busy machine does not starve the server.
constexpr pa_usec_t kTargetLatency = 10 * PA_USEC_PER_MSEC;
// A lost server is looked for again this often.
constexpr pa_usec_t kReconnectInterval = 250 * PA_USEC_PER_MSEC;
constexpr pa_sample_spec kSpec = {PA_SAMPLE_S16NE, AudioDevice::kSampleRate, 1};

}  // namespace

// The loop's lock for a scope, from a thread other than the loop's.
class PulseOutput::LoopLock {
public:
    explicit LoopLock(const PulseOutput& output) : m_pulse(*output.m_pulse), m_loop(output.m_loop)
    {
        m_pulse.pa_threaded_mainloop_lock(m_loop);
    }
    ~LoopLock() { m_pulse.pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    const PulseLibrary& m_pulse;
    pa_threaded_mainloop* m_loop;
};

PulseOutput::~PulseOutput()
{
    if (m_loop == nullptr) return;
    // The loop's thread only ever waits in poll: stopping it is bounded whatever the server does.
    m_pulse->pa_threaded_mainloop_stop(m_loop);
    Disconnect();
    pa_mainloop_api* api = m_pulse->pa_threaded_mainloop_get_api(m_loop);
    if (m_timer != nullptr) api->time_free(m_timer);
    if (m_sleepTimer != nullptr) api->time_free(m_sleepTimer);
    if (m_topUpTimer != nullptr) api->time_free(m_topUpTimer);
    m_pulse->pa_threaded_mainloop_free(m_loop);
}

void PulseOutput::Start()
{
    if (m_loop != nullptr) return;
    // The library is opened here, by the first output made, rather than with the program.
    m_pulse = Pulse();
    if (m_pulse != nullptr) m_loop = m_pulse->pa_threaded_mainloop_new();
    if (m_loop == nullptr || m_pulse->pa_threaded_mainloop_start(m_loop) < 0) {
        m_status.store(Status::Absent, std::memory_order_release);
        return;
    }
    // Even the first connection is made on the loop's thread: finding the server reads files and may ask
    // the X server, which the caller should not wait for.
    LoopLock lock(*this);
    ConnectLater(0);
}

void PulseOutput::ConnectLater(pa_usec_t delay)
{
    m_timer = StartTimer(m_timer, std::chrono::microseconds(delay), &PulseOutput::OnTimer);
}

pa_time_event* PulseOutput::StartTimer(pa_time_event* timer, Clock::duration delay, pa_time_event_cb_t callback)
{
    timeval when{};
    const auto usec = std::chrono::duration_cast<std::chrono::microseconds>(std::max(delay, Clock::duration::zero()));
    m_pulse->pa_timeval_add(m_pulse->pa_gettimeofday(&when), static_cast<pa_usec_t>(usec.count()));
    pa_mainloop_api* api = m_pulse->pa_threaded_mainloop_get_api(m_loop);
    if (timer == nullptr) return api->time_new(api, &when, callback, this);
    api->time_restart(timer, &when);
    return timer;
}

void PulseOutput::OnTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    api->time_free(event);
    output->m_timer = nullptr;
    output->Disconnect();
    if (output->m_status.load(std::memory_order_relaxed) != Status::Absent) output->Connect();
}

void PulseOutput::Connect()
{
    m_context = m_pulse->pa_context_new(m_pulse->pa_threaded_mainloop_get_api(m_loop), "KAPU");
    if (m_context == nullptr) return Lose();
    m_pulse->pa_context_set_state_callback(m_context, &PulseOutput::OnContextState, this);
    // Never start a server of our own. The first connection finds out whether there is a server at all;
    // after that, a server that is away is waited for.
    const auto flags =
        static_cast<pa_context_flags_t>(PA_CONTEXT_NOAUTOSPAWN | (m_serverFound ? PA_CONTEXT_NOFAIL : 0));
    if (m_pulse->pa_context_connect(m_context, nullptr, flags, nullptr) < 0) Lose();
}

void PulseOutput::OnContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (output->m_pulse->pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        // A server is there, even if its stream fails to start (a sink not set up yet, a busy server's
        // timeout): from now on it is waited for, never given up.
        output->m_serverFound = true;
        output->OpenStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: output->Lose(); break;
    default: break;
    }
}

void PulseOutput::OpenStream()
{
    pa_proplist* properties = m_pulse->pa_proplist_new();
    m_pulse->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_stream = m_pulse->pa_stream_new_with_proplist(m_context, "Tones", &kSpec, nullptr, properties);
    m_pulse->pa_proplist_free(properties);
    if (m_stream == nullptr) return Lose();
    m_pulse->pa_stream_set_state_callback(m_stream, &PulseOutput::OnStreamState, this);
    m_pulse->pa_stream_set_write_callback(m_stream, &PulseOutput::OnStreamWrite, this);
    // No prebuffering: a tone plays as soon as its first samples are there.
    const auto maximum = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr attributes = {
        maximum, static_cast<std::uint32_t>(m_pulse->pa_usec_to_bytes(kTargetLatency, &kSpec)), 0, maximum, maximum};
    m_schedule.Open(Clock::now());
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
    if (m_pulse->pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) Lose();
}

void PulseOutput::OnStreamState(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (output->m_pulse->pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        const pa_buffer_attr* attributes = output->m_pulse->pa_stream_get_buffer_attr(stream);
        const std::uint32_t bytes = attributes != nullptr ? attributes->tlength : 0;
        output->m_schedule.SetBufferTime(std::chrono::microseconds(output->m_pulse->pa_bytes_to_usec(bytes, &kSpec)));
        output->m_status.store(Status::Ready, std::memory_order_release);
        break;
    }
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // The sink went away or the connection did: start afresh with a new connection.
        output->Lose();
        break;
    default: break;
    }
}

void PulseOutput::Lose()
{
    m_status.store(m_serverFound ? Status::Connecting : Status::Absent, std::memory_order_release);
    m_schedule.Clear();  // what was left of a tone is not played on the next connection
    // Nothing more from the old connection. It is let go from the timer rather than here, inside one of
    // libpulse's own callbacks, which still uses it after this returns.
    if (m_stream != nullptr) {
        m_pulse->pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        m_pulse->pa_stream_set_write_callback(m_stream, nullptr, nullptr);
    }
    if (m_context != nullptr) m_pulse->pa_context_set_state_callback(m_context, nullptr, nullptr);
    // Without a server at the first try this output is done, and another kind takes over; otherwise the
    // server is looked for again.
    ConnectLater(m_serverFound ? kReconnectInterval : 0);
}

void PulseOutput::Disconnect()
{
    // The callbacks go first: a disconnect reports its own state change, which must not come back.
    if (m_stream != nullptr) {
        m_pulse->pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        m_pulse->pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        m_pulse->pa_stream_disconnect(m_stream);
        m_pulse->pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context != nullptr) {
        m_pulse->pa_context_set_state_callback(m_context, nullptr, nullptr);
        m_pulse->pa_context_disconnect(m_context);
        m_pulse->pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseOutput::OnStreamWrite(pa_stream*, std::size_t bytes, void* self)
{
    static_cast<PulseOutput*>(self)->Feed(bytes);
}

void PulseOutput::Feed(std::size_t bytes)
{
    m_schedule.Asked(Clock::now());
    if (m_schedule.Asleep()) return;
    if (m_schedule.Writing()) return TopUp(ToneSchedule::Start::AfterWritten);
    // Silence between tones keeps the stream running while a child plays, and a tone replaces it from the
    // server's read position. The stream is corked only long after its last tone has played through, by
    // the output's own timer, never on the server's report of running dry: corked on that, it may be
    // corked under a tone whose samples came after that report, splitting the tone.
    m_silence.resize(std::max(m_silence.size(), bytes));
    if (m_pulse->pa_stream_write(m_stream, m_silence.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
}

void PulseOutput::TopUp(ToneSchedule::Start start)
{
    const auto piece = m_schedule.NextPiece(Clock::now(), start);
    if (!piece) return;  // once the server has answered
    const pa_seek_mode_t seek =
        piece->start == ToneSchedule::Start::WhereItReads ? PA_SEEK_RELATIVE_ON_READ : PA_SEEK_RELATIVE;
    if (!piece->samples.empty() &&
        m_pulse->pa_stream_write(m_stream, piece->samples.data(), piece->samples.size_bytes(), nullptr, 0, seek) == 0) {
        m_schedule.Written(piece->samples.size());
        AskForAnswer();
    }
    if (m_schedule.Writing())
        m_topUpTimer = StartTimer(m_topUpTimer, ToneSchedule::kTopUpEvery, &PulseOutput::OnTopUpTimer);
}

void PulseOutput::OnTopUpTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    api->time_free(event);
    output->m_topUpTimer = nullptr;
    if (output->m_stream != nullptr && output->m_status.load(std::memory_order_relaxed) == Status::Ready)
        output->TopUp(ToneSchedule::Start::AfterWritten);
}

void PulseOutput::SleepLater()
{
    m_sleepTimer = StartTimer(m_sleepTimer, m_schedule.SleepDue() - Clock::now(), &PulseOutput::OnSleepTimer);
}

void PulseOutput::OnSleepTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    api->time_free(event);
    output->m_sleepTimer = nullptr;
    output->Sleep();
}

void PulseOutput::Sleep()
{
    if (m_stream == nullptr || m_schedule.Asleep() || m_status.load(std::memory_order_relaxed) != Status::Ready) return;
    // A tone written after the timer was set moves the time on; the loop's lock keeps Queue out meanwhile.
    if (!m_schedule.SleepsNow(Clock::now())) return SleepLater();
    Cork(true);
}

bool PulseOutput::Cork(bool corked)
{
    if (!Sent(m_pulse->pa_stream_cork(m_stream, corked ? 1 : 0, nullptr, nullptr))) return false;
    if (corked)
        m_schedule.Slept();
    else
        m_schedule.Woke();
    return true;
}

bool PulseOutput::Sent(pa_operation* operation) const
{
    if (operation == nullptr) return false;
    m_pulse->pa_operation_unref(operation);
    return true;
}

void PulseOutput::AskForAnswer()
{
    if (m_schedule.AwaitsAnswer()) return;
    if (Sent(m_pulse->pa_stream_update_timing_info(m_stream, &PulseOutput::OnAnswer, this)))
        m_schedule.AskedForAnswer();
}

void PulseOutput::OnAnswer(pa_stream* stream, int success, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    if (stream != output->m_stream) return;  // an earlier connection's
    if (output->m_schedule.Answered(Clock::now(), success != 0)) output->TopUp(ToneSchedule::Start::AfterWritten);
}

void PulseOutput::Forget()
{
    // The server takes the flush after everything written before it, when it goes on.
    if (m_schedule.Forget() && Sent(m_pulse->pa_stream_flush(m_stream, nullptr, nullptr))) m_schedule.Flushed();
}

bool PulseOutput::Queue(std::span<const std::int16_t> samples)
{
    if (m_loop == nullptr) return false;
    LoopLock lock(*this);
    if (m_stream == nullptr || m_status.load(std::memory_order_relaxed) != Status::Ready) return false;
    const ToneSchedule::Handing handing = m_schedule.Hand(samples, Clock::now());
    switch (handing.handed) {
    case ToneSchedule::Handed::Refused:
        // Rather than piled up for a server that has stopped, and what it holds is dropped.
        Forget();
        return false;
    case ToneSchedule::Handed::Follows: return true;
    case ToneSchedule::Handed::Wakes:
        // Over whatever silence the stream held when it was corked, and the stream is uncorked right behind
        // it: the server has the samples when it starts again.
        TopUp(handing.start);
        if (!Cork(false)) return false;
        break;
    case ToneSchedule::Handed::Starts: TopUp(handing.start); break;
    }
    SleepLater();
    return true;
}

std::size_t PulseOutput::QueuedSamples()
{
    if (m_loop == nullptr) return 0;
    LoopLock lock(*this);
    return m_schedule.Unwritten();
}

void PulseOutput::Drop()
{
    if (m_loop == nullptr) return;
    LoopLock lock(*this);
    m_schedule.Clear();
}

}  // namespace kapu

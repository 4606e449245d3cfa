#include "sound/pulse/pulse_output.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kapu {
namespace {

// The latency the stream asks for: low enough that a tone follows its key closely, high enough that a
// busy machine does not starve the server.
constexpr pa_usec_t kTargetLatency = 10 * PA_USEC_PER_MSEC;
// A lost server is looked for again this often.
constexpr pa_usec_t kReconnectInterval = 250 * PA_USEC_PER_MSEC;
constexpr pa_sample_spec kSpec = {PA_SAMPLE_S16NE, AudioDevice::kSampleRate, 1};
constexpr std::size_t kBytesPerSample = sizeof(std::int16_t);
// Picks what the stream does between tones, for measuring one against the other: "silence" or "corked".
constexpr const char* kBetweenTonesVariable = "KAPU_PULSE_BETWEEN_TONES";

}  // namespace

// The loop's lock for a scope, from a thread other than the loop's.
class PulseOutput::LoopLock {
public:
    explicit LoopLock(pa_threaded_mainloop* loop) : m_loop(loop) { pa_threaded_mainloop_lock(m_loop); }
    ~LoopLock() { pa_threaded_mainloop_unlock(m_loop); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

private:
    pa_threaded_mainloop* m_loop;
};

PulseOutput::~PulseOutput()
{
    if (m_loop == nullptr) return;
    // The loop's thread only ever waits in poll: stopping it is bounded whatever the server does.
    pa_threaded_mainloop_stop(m_loop);
    Disconnect();
    if (m_timer != nullptr) pa_threaded_mainloop_get_api(m_loop)->time_free(m_timer);
    pa_threaded_mainloop_free(m_loop);
}

void PulseOutput::Start()
{
    if (m_loop != nullptr) return;
    const char* between = std::getenv(kBetweenTonesVariable);
    if (between != nullptr && std::strcmp(between, "silence") == 0) m_between = BetweenTones::Silence;
    if (between != nullptr && std::strcmp(between, "corked") == 0) m_between = BetweenTones::Corked;
    m_loop = pa_threaded_mainloop_new();
    if (m_loop == nullptr || pa_threaded_mainloop_start(m_loop) < 0) {
        m_status.store(Status::Absent, std::memory_order_release);
        return;
    }
    // Even the first connection is made on the loop's thread: finding the server reads files and may ask
    // the X server, which the caller should not wait for.
    LoopLock lock(m_loop);
    ConnectLater(0);
}

int PulseOutput::Connections()
{
    if (m_loop == nullptr) return 0;
    LoopLock lock(m_loop);
    return m_connections;
}

void PulseOutput::ConnectLater(pa_usec_t delay)
{
    timeval when{};
    pa_timeval_add(pa_gettimeofday(&when), delay);
    pa_mainloop_api* api = pa_threaded_mainloop_get_api(m_loop);
    if (m_timer != nullptr)
        api->time_restart(m_timer, &when);
    else
        m_timer = api->time_new(api, &when, &PulseOutput::OnTimer, this);
}

void PulseOutput::OnTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    api->time_free(event);
    output->m_timer = nullptr;
    output->Connect();
}

void PulseOutput::Connect()
{
    ++m_connections;
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "KAPU");
    if (m_context == nullptr) return Lose();
    pa_context_set_state_callback(m_context, &PulseOutput::OnContextState, this);
    // Never start a server of our own. The first connection finds out whether there is a server at all;
    // after that, a server that is away is waited for.
    const auto flags = static_cast<pa_context_flags_t>(PA_CONTEXT_NOAUTOSPAWN | (m_wasReady ? PA_CONTEXT_NOFAIL : 0));
    if (pa_context_connect(m_context, nullptr, flags, nullptr) < 0) Lose();
}

void PulseOutput::OnContextState(pa_context* context, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY: output->OpenStream(); break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: output->Lose(); break;
    default: break;
    }
}

void PulseOutput::OpenStream()
{
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    m_stream = pa_stream_new_with_proplist(m_context, "Tones", &kSpec, nullptr, properties);
    pa_proplist_free(properties);
    if (m_stream == nullptr) return Lose();
    pa_stream_set_state_callback(m_stream, &PulseOutput::OnStreamState, this);
    pa_stream_set_write_callback(m_stream, &PulseOutput::OnStreamWrite, this);
    pa_stream_set_underflow_callback(m_stream, &PulseOutput::OnUnderflow, this);
    // No prebuffering: a tone plays as soon as its first samples are there.
    const auto maximum = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr attributes = {maximum, static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &kSpec)), 0,
                                       maximum, maximum};
    const bool corked = m_between == BetweenTones::Corked;
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | (corked ? PA_STREAM_START_CORKED : 0));
    m_corked = corked;
    m_drained = true;
    m_silenceBytes = 0;
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) Lose();
}

void PulseOutput::OnStreamState(pa_stream* stream, void* self)
{
    auto* output = static_cast<PulseOutput*>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY: {
        const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(stream);
        output->m_targetBytes = attributes != nullptr ? attributes->tlength : 0;
        output->m_wasReady = true;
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
    m_status.store(m_wasReady ? Status::Connecting : Status::Absent, std::memory_order_release);
    m_tone.clear();
    m_next = 0;
    Disconnect();
    // Without a server at the first try this output is done: another kind takes over.
    if (m_wasReady) ConnectLater(kReconnectInterval);
}

void PulseOutput::Disconnect()
{
    // The callbacks go first: a disconnect reports its own state change, which must not come back here.
    if (m_stream != nullptr) {
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context != nullptr) {
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

void PulseOutput::Write(std::size_t bytes, pa_seek_mode_t seek)
{
    const std::size_t samples = std::min(bytes / kBytesPerSample, m_tone.size() - m_next);
    if (samples == 0) return;
    if (pa_stream_write(m_stream, m_tone.data() + m_next, samples * kBytesPerSample, nullptr, 0, seek) < 0) return;
    m_next += samples;
    m_drained = false;
    m_silenceBytes = 0;
    if (m_next == m_tone.size()) {
        m_tone.clear();
        m_next = 0;
    }
}

void PulseOutput::OnStreamWrite(pa_stream*, std::size_t bytes, void* self)
{
    static_cast<PulseOutput*>(self)->Feed(bytes);
}

void PulseOutput::Feed(std::size_t bytes)
{
    if (m_next < m_tone.size()) return Write(bytes, PA_SEEK_RELATIVE);
    if (m_between != BetweenTones::Silence) return;
    m_silence.resize(std::max(m_silence.size(), bytes));
    if (pa_stream_write(m_stream, m_silence.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
    // Once the server has asked for a buffer's worth of silence, the last tone has been played through.
    m_silenceBytes += bytes;
    if (m_silenceBytes >= m_targetBytes) m_drained = true;
}

void PulseOutput::OnUnderflow(pa_stream*, void* self) { static_cast<PulseOutput*>(self)->Drained(); }

void PulseOutput::Drained()
{
    if (m_next < m_tone.size()) return;  // a tone came meanwhile
    m_drained = true;
    if (m_between != BetweenTones::Corked || m_corked) return;
    m_corked = true;
    if (pa_operation* operation = pa_stream_cork(m_stream, 1, nullptr, nullptr)) pa_operation_unref(operation);
}

bool PulseOutput::Queue(std::span<const std::int16_t> samples)
{
    if (m_loop == nullptr) return false;
    LoopLock lock(m_loop);
    if (m_stream == nullptr || m_status.load(std::memory_order_relaxed) != Status::Ready) return false;
    const bool idle = m_next == m_tone.size();
    m_tone.insert(m_tone.end(), samples.begin(), samples.end());
    if (!idle) return true;  // follows the tone still being written
    const std::size_t asked = pa_stream_writable_size(m_stream);
    if (m_drained) {
        // Nothing of ours is left to play: the tone starts where the server reads now, over any silence,
        // with at least a buffer's worth at once.
        Write(std::max(asked, m_targetBytes), PA_SEEK_RELATIVE_ON_READ);
    } else if (asked != static_cast<std::size_t>(-1)) {
        Write(asked, PA_SEEK_RELATIVE);
    }
    if (m_corked) {
        m_corked = false;
        if (pa_operation* operation = pa_stream_cork(m_stream, 0, nullptr, nullptr)) pa_operation_unref(operation);
    }
    return true;
}

std::size_t PulseOutput::QueuedSamples()
{
    if (m_loop == nullptr) return 0;
    LoopLock lock(m_loop);
    return m_tone.size() - m_next;
}

void PulseOutput::Drop()
{
    if (m_loop == nullptr) return;
    LoopLock lock(m_loop);
    m_tone.clear();
    m_next = 0;
}

}  // namespace kapu

// The desktop's sound server as the tones' output, through libpulse (PulseAudio, and PipeWire's pulse
// server): one playback stream, mono 16-bit at the beeper's rate, asking for a low latency, kept for the
// whole run. Everything that talks to the server runs on libpulse's threaded main loop and its callbacks:
// the calls below only take that loop's lock, which no callback holds for long, so a server that stops
// answering holds up neither the tones nor the exit. When to write, to sleep and to give up on a stalled
// server is the tone schedule's (sound/tone_schedule.h); here the stream sleeps corked, so that the loop's
// thread sleeps and the server can suspend its sink, and wakes with the next tone written where the server
// reads. Each piece of a tone waits for the server's answer to the one before (the server asks for no
// samples while a tone is written ahead); tones handed to a server that then stopped answering are flushed
// once that is noticed, so that it plays none of them when it goes on. When the connection is lost, the
// output connects again by itself and tones meanwhile are refused at once. Absent when the very first
// connection finds no server; a server that answered once is waited for, whatever becomes of its streams.
#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/audio_device.h"
#include "sound/tone_schedule.h"

namespace kapu {

struct PulseLibrary;

class PulseOutput final : public AudioDevice {
public:
    PulseOutput() = default;
    ~PulseOutput() override;
    PulseOutput(const PulseOutput&) = delete;
    PulseOutput& operator=(const PulseOutput&) = delete;

    void Start() override;
    Status CurrentStatus() override { return m_status.load(std::memory_order_acquire); }
    bool Queue(std::span<const std::int16_t> samples) override;
    std::size_t QueuedSamples() override;
    void Drop() override;

private:
    class LoopLock;
    using Clock = std::chrono::steady_clock;

    // All called on the loop's thread, or with its lock held.
    void ConnectLater(pa_usec_t delay);
    void Connect();
    void OpenStream();
    void Lose();
    void Disconnect();
    void Feed(std::size_t bytes);
    // Writes the tone's next piece (ToneSchedule::NextPiece); again after kTopUpEvery while some are left.
    void TopUp(ToneSchedule::Start start);
    // The stream corked once the schedule says so.
    void SleepLater();
    void Sleep();
    // Corks or uncorks the stream; false when the request could not be sent.
    bool Cork(bool corked);
    // Lets go of an operation sent to the server; false when it could not be sent.
    bool Sent(pa_operation* operation) const;
    // Tones handed to a server that has stopped answering are dropped from the stream.
    void Forget();
    // Asks the server for an answer, which tells that it still runs while it asks for no samples (a tone
    // written ahead).
    void AskForAnswer();
    pa_time_event* StartTimer(pa_time_event* timer, Clock::duration delay, pa_time_event_cb_t callback);

    static void OnTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* self);
    static void OnSleepTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* self);
    static void OnAnswer(pa_stream* stream, int success, void* self);
    static void OnTopUpTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* self);
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnStreamWrite(pa_stream* stream, std::size_t bytes, void* self);

    const PulseLibrary* m_pulse = nullptr;  // opened by Start
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_timer = nullptr;       // the next connection
    pa_time_event* m_sleepTimer = nullptr;  // the stream's cork
    pa_time_event* m_topUpTimer = nullptr;  // the tone's next samples
    std::atomic<Status> m_status{Status::Connecting};
    bool m_serverFound = false;  // a connection has reached a server
    ToneSchedule m_schedule;     // asleep while the stream is corked
    std::vector<std::uint8_t> m_silence;
};

}  // namespace kapu

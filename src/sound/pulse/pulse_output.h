// The desktop's sound server as the tones' output, through libpulse (PulseAudio, and PipeWire's pulse
// server): one playback stream, mono 16-bit at the beeper's rate, asking for a low latency, kept for the
// whole run. Everything that talks to the server runs on libpulse's threaded main loop and its callbacks:
// the calls below only take that loop's lock, which no callback holds for long, so a server that stops
// answering holds up neither the tones nor the exit. A tone's start is written when it arrives, the rest
// kept kLead ahead of where the server plays, so that a server frozen under a tone holds little of it to
// play when it goes on. While a child plays, the stream plays silence between tones; a while after the
// last tone has played through it is corked and nothing is written, so the loop's thread sleeps and the
// server can suspend its sink, until the next tone is written where the server reads and the stream
// uncorked with it. When the connection is lost, the output connects again by itself and tones meanwhile
// are refused at once; tones handed to a server that then stopped answering are flushed once that is
// noticed, so that it plays none of them when it goes on. Absent when the very first connection finds no
// server; a server that answered once is waited for, whatever becomes of its streams.
#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/audio_device.h"

namespace kapu {

struct PulseLibrary;

class PulseOutput final : public AudioDevice {
public:
    // How long the stream plays silence after the last tone has played through before it is corked:
    // longer than the pause of a child playing, so that playing keeps the running stream.
    static constexpr std::chrono::milliseconds kIdleBeforeSleep{3000};
    // How far a tone is written ahead of where the server plays it, and how often it is topped up: the
    // output's thread, and the server's answer, may be late by the difference on a busy machine before
    // the tone runs dry.
    static constexpr std::chrono::milliseconds kLead{30};
    static constexpr std::chrono::milliseconds kTopUpEvery{10};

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
    // Writes the tone's next samples, up to kLead ahead of the server, once the server has answered since
    // the last ones; again after kTopUpEvery while some are left. `seek` for these samples, unless the
    // server has played everything written before them.
    void TopUp(pa_seek_mode_t seek);
    // The stream corked once the tones have played through and kIdleBeforeSleep has passed.
    Clock::time_point SleepDue() const { return m_playedBy + m_bufferTime + kIdleBeforeSleep; }
    void SleepLater();
    void Sleep();
    // Corks or uncorks the stream; false when the request could not be sent.
    bool Cork(bool corked);
    // Lets go of an operation sent to the server; false when it could not be sent.
    bool Sent(pa_operation* operation) const;
    // Tones handed to a server that has stopped answering are dropped from the stream.
    void Forget();
    // Asks the server for an answer, which tells that it still runs while it asks for no samples (a tone
    // written ahead). Each piece of a tone waits for the answer to the one before: a server that froze
    // holds little more than kLead of it.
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
    bool m_serverFound = false;                 // a connection has reached a server
    std::chrono::microseconds m_bufferTime{0};  // the stream's buffer as the server set it up
    Clock::time_point m_answerDue;              // the server is to ask for samples again by then
    Clock::time_point m_playedBy;               // when the server will have played the tones written
    bool m_asleep = false;                      // the stream is corked, and nothing is written
    bool m_forgotten = false;                   // flushed for a server that stopped answering
    bool m_asking = false;                      // an answer is awaited
    bool m_topUpWaits = false;                  // for that answer
    std::vector<std::uint8_t> m_silence;
    std::vector<std::int16_t> m_tone;  // those before m_toneNext are written
    std::size_t m_toneNext = 0;
};

}  // namespace kapu

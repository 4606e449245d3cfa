// The desktop's sound server as the tones' output, through libpulse (PulseAudio, and PipeWire's pulse
// server): one playback stream, mono 16-bit at the beeper's rate, asking for a low latency, kept for the
// whole run. Everything that talks to the server runs on libpulse's threaded main loop and its callbacks:
// the calls below only take that loop's lock, which no callback holds for long, so a server that stops
// answering holds up neither the tones nor the exit. A tone is written whole when it arrives; between
// tones the stream plays silence. When the connection is lost, the output connects again by itself
// and tones meanwhile are refused at once. Absent when the very first connection finds no server; a
// server that answered once is waited for, whatever becomes of its streams.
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

    static void OnTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* self);
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnStreamWrite(pa_stream* stream, std::size_t bytes, void* self);

    const PulseLibrary* m_pulse = nullptr;  // opened by Start
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_timer = nullptr;
    std::atomic<Status> m_status{Status::Connecting};
    bool m_serverFound = false;                 // a connection has reached a server
    std::chrono::microseconds m_bufferTime{0};  // the stream's buffer as the server set it up
    Clock::time_point m_lastAsked;              // the server's last request for samples
    Clock::time_point m_playedBy;               // when the server will have played the tones written
    std::vector<std::uint8_t> m_silence;
};

}  // namespace kapu

// The desktop's sound server as the tones' output, through libpulse (PulseAudio, and PipeWire's pulse
// server): one playback stream, mono 16-bit at the beeper's rate, asking for a low latency, kept for the
// whole run. Everything that talks to the server runs on libpulse's threaded main loop and its callbacks:
// the calls below only take that loop's lock, which no callback holds for long, so a server that stops
// answering holds up neither the tones nor the exit. A tone's first samples are written when it arrives,
// the rest as the server asks for them. When the connection is lost, the output connects again by itself
// and tones meanwhile are refused at once. Absent when the very first connection finds no server.
#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound/audio_device.h"

namespace kapu {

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

    // Connections made so far, the first included: for tests.
    int Connections();

private:
    class LoopLock;

    // All called on the loop's thread, or with its lock held.
    void ConnectLater(pa_usec_t delay);
    void Connect();
    void OpenStream();
    void Lose();
    void Disconnect();
    void Write(std::size_t bytes, pa_seek_mode_t seek);
    void Feed(std::size_t bytes);
    void Drained();

    static void OnTimer(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* self);
    static void OnContextState(pa_context* context, void* self);
    static void OnStreamState(pa_stream* stream, void* self);
    static void OnStreamWrite(pa_stream* stream, std::size_t bytes, void* self);
    static void OnUnderflow(pa_stream* stream, void* self);

    // What the stream does while no tone plays: stands corked, or plays silence that a tone replaces.
    enum class BetweenTones { Corked, Silence };

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    pa_time_event* m_timer = nullptr;
    std::atomic<Status> m_status{Status::Connecting};
    BetweenTones m_between = BetweenTones::Corked;
    int m_connections = 0;
    bool m_wasReady = false;        // a connection has reached the server
    std::size_t m_targetBytes = 0;  // the stream's buffer as the server set it up
    // The tone's samples; those before m_next have been written to the stream.
    std::vector<std::int16_t> m_tone;
    std::size_t m_next = 0;
    // The server has played everything of ours: a tone may start at its read position at once.
    bool m_drained = true;
    bool m_corked = false;
    std::size_t m_silenceBytes = 0;  // written since the last tone sample
    std::vector<std::uint8_t> m_silence;
};

}  // namespace kapu

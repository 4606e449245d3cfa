// Key to heard tone, from outside: a note key sent through XTEST, and the first loud sample of the sink's
// monitor after it, recorded with a 1 ms latency request. The programs named take turns, round by round,
// each started afresh on the display and the sound server of the environment (DISPLAY, PULSE_SERVER).
// Warm keys come as a child plays them (each once the last tone has been quiet a moment); cold keys each
// after a long quiet (--cold-gap), by which the program's stream sleeps and the server has suspended its
// sink: the recording does not keep the sink awake, and the sink's state before each cold key is read.
// p50, p90, p99 of each, and each one's difference from the first program (the floor).
//
//   kapu_sound_latency_observer [--samples N] [--rounds N] [--cold-samples N] [--cold-gap S]
//                               [--monitor SOURCE] LABEL=COMMAND...
#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "latency/fake_input.h"
#include "latency/watch.h"
#include "sound/audio_device.h"
#include "startup/observer/child.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kChunkSamples = kapu::AudioDevice::kSampleRate / 1000;  // 1 ms
constexpr int kLoud = 1000;            // well above any noise, well below the tone's quarter of full scale
constexpr std::uint8_t kNoteKey = 40;  // d on the server's default keymap: a note key of the program
constexpr auto kQuietBefore = 300ms;   // the monitor is silent this long before each key
constexpr auto kHeardWithin = 1000ms;  // a key not heard by then counts as lost
constexpr auto kSettle = 3000ms;       // a started program's window and sound are up by then
constexpr auto kQuietWait = 5000ms;    // the most a warm key waits for the monitor to be quiet

struct Program {
    std::string label;
    std::vector<std::string> argv;
};

// The monitor, read 1 ms at a time on libpulse's own thread: when each loud millisecond arrived. The
// recording lets the sink be suspended (it resumes when something plays), as a monitor left alone would.
class Recorder {
public:
    explicit Recorder(const std::string& source)
    {
        m_loop = pa_threaded_mainloop_new();
        if (m_loop == nullptr) return;
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), "observer");
        pa_context_set_state_callback(m_context, &Recorder::Signal, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0 ||
            pa_threaded_mainloop_start(m_loop) < 0)
            return;
        pa_threaded_mainloop_lock(m_loop);
        while (pa_context_get_state(m_context) != PA_CONTEXT_READY &&
               PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            pa_threaded_mainloop_wait(m_loop);
        if (pa_context_get_state(m_context) == PA_CONTEXT_READY) Connect(source);
        pa_threaded_mainloop_unlock(m_loop);
        if (!m_usable) std::fprintf(stderr, "observer: cannot record %s\n", source.c_str());
    }
    ~Recorder()
    {
        if (m_loop == nullptr) return;
        pa_threaded_mainloop_stop(m_loop);
        if (m_stream != nullptr) pa_stream_unref(m_stream);
        if (m_context != nullptr) {
            pa_context_disconnect(m_context);
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_free(m_loop);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool Usable() const { return m_usable; }
    // The arrival of the first loud sample after `from`, estimated from its place in what arrived with it.
    bool FirstLoudAfter(Clock::time_point from, Clock::time_point& heard)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const Chunk& chunk : m_chunks)
            if (chunk.arrived > from && chunk.firstLoud >= 0) {
                heard = chunk.arrived - std::chrono::microseconds((chunk.samples - chunk.firstLoud) * 1000000LL /
                                                                  kapu::AudioDevice::kSampleRate);
                return true;
            }
        return false;
    }
    Clock::time_point LastLoud()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_lastLoud;
    }

private:
    struct Chunk {
        Clock::time_point arrived;
        int samples;
        int firstLoud;  // -1 when quiet
    };
    static void Signal(pa_context*, void* self)
    {
        pa_threaded_mainloop_signal(static_cast<Recorder*>(self)->m_loop, 0);
    }
    static void StreamSignal(pa_stream*, void* self)
    {
        pa_threaded_mainloop_signal(static_cast<Recorder*>(self)->m_loop, 0);
    }
    void Connect(const std::string& source)
    {
        const pa_sample_spec format = {PA_SAMPLE_S16NE, kapu::AudioDevice::kSampleRate, 1};
        m_stream = pa_stream_new(m_context, "monitor", &format, nullptr);
        if (m_stream == nullptr) return;
        pa_stream_set_state_callback(m_stream, &Recorder::StreamSignal, this);
        pa_stream_set_read_callback(m_stream, &Recorder::OnRead, this);
        const auto most = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr attributes = {most, most, most, most, kChunkSamples * sizeof(std::int16_t)};
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_DONT_INHIBIT_AUTO_SUSPEND);
        if (pa_stream_connect_record(m_stream, source.c_str(), &attributes, flags) < 0) return;
        while (pa_stream_get_state(m_stream) == PA_STREAM_CREATING) pa_threaded_mainloop_wait(m_loop);
        m_usable = pa_stream_get_state(m_stream) == PA_STREAM_READY;
    }
    static void OnRead(pa_stream* stream, std::size_t, void* self)
    {
        auto* recorder = static_cast<Recorder*>(self);
        const void* data = nullptr;
        std::size_t bytes = 0;
        while (pa_stream_readable_size(stream) > 0 && pa_stream_peek(stream, &data, &bytes) == 0 && bytes > 0) {
            if (data != nullptr) recorder->Take(static_cast<const std::int16_t*>(data), bytes / sizeof(std::int16_t));
            pa_stream_drop(stream);
        }
    }
    void Take(const std::int16_t* samples, std::size_t count)
    {
        const auto now = Clock::now();
        int first = -1;
        for (std::size_t i = 0; i < count && first < 0; ++i)
            if (std::abs(int{samples[i]}) > kLoud) first = static_cast<int>(i);
        std::lock_guard<std::mutex> lock(m_lock);
        m_chunks.push_back({now, static_cast<int>(count), first});
        if (m_chunks.size() > 3000) m_chunks.pop_front();
        if (first >= 0) m_lastLoud = now;
    }

    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
    bool m_usable = false;
    std::mutex m_lock;
    std::deque<Chunk> m_chunks;
    Clock::time_point m_lastLoud;
};

// The sink's state as pactl names it (RUNNING, IDLE, SUSPENDED).
std::string SinkState(const std::string& sink)
{
    std::string state;
    if (FILE* out = popen("pactl list sinks short 2>/dev/null", "r")) {
        char line[512];
        while (std::fgets(line, sizeof line, out) != nullptr) {
            std::istringstream words(line);
            std::string index, name, word, last;
            words >> index >> name;
            while (words >> word) last = word;
            if (name == sink) state = last;
        }
        pclose(out);
    }
    return state;
}

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// p50, p90, p99 of each program, and each one's difference from the first.
void Report(const char* title, const std::vector<Program>& programs, const std::vector<std::vector<double>>& latencies,
            const std::vector<int>& lost)
{
    std::printf("%s\n%-16s %5s %5s %8s %8s %8s %10s %10s %10s\n", title, "program", "n", "lost", "p50 ms", "p90 ms",
                "p99 ms", "p50 diff", "p90 diff", "p99 diff");
    const kapu::latency::Percentiles floor = kapu::latency::PercentilesOf(latencies[0]);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const kapu::latency::Percentiles q = kapu::latency::PercentilesOf(latencies[p]);
        std::printf("%-16s %5zu %5d %8s %8s %8s %10s %10s %10s\n", programs[p].label.c_str(), q.count, lost[p],
                    Fixed(q.p50).c_str(), Fixed(q.p90).c_str(), Fixed(q.p99).c_str(), Fixed(q.p50 - floor.p50).c_str(),
                    Fixed(q.p90 - floor.p90).c_str(), Fixed(q.p99 - floor.p99).c_str());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    int samples = 20, rounds = 3, coldSamples = 5;
    std::chrono::seconds coldGap{10};
    std::string monitor = "kapu.monitor";
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--samples" && i + 1 < argc) {
            samples = std::atoi(argv[++i]);
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (arg == "--cold-samples" && i + 1 < argc) {
            coldSamples = std::atoi(argv[++i]);
        } else if (arg == "--cold-gap" && i + 1 < argc) {
            coldGap = std::chrono::seconds(std::atoi(argv[++i]));
        } else if (arg == "--monitor" && i + 1 < argc) {
            monitor = argv[++i];
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            Program program{arg.substr(0, eq), {}};
            std::istringstream words(arg.substr(eq + 1));
            for (std::string word; words >> word;) program.argv.push_back(word);
            programs.push_back(program);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--samples N] [--rounds N] [--cold-samples N] [--cold-gap S] [--monitor SOURCE] "
                         "LABEL=COMMAND...\n",
                         argv[0]);
            return 2;
        }
    }
    if (programs.empty()) return 2;
    const std::string sink = monitor.substr(0, monitor.rfind(".monitor"));
    Recorder recorder(monitor);
    kapu::latency::FakeInput input("");
    if (!recorder.Usable() || !input.Usable()) return 1;

    std::vector<std::vector<double>> warm(programs.size()), cold(programs.size());
    std::vector<int> warmLost(programs.size()), coldLost(programs.size()), suspended(programs.size());
    // One key, timed from its press to the first loud sample heard after it.
    const auto press = [&](std::vector<double>& latencies, int& lost) {
        const auto pressed = Clock::now();
        input.Key(kNoteKey, true);
        input.Key(kNoteKey, false);
        Clock::time_point heard;
        while (!recorder.FirstLoudAfter(pressed, heard) && Clock::now() - pressed < kHeardWithin)
            std::this_thread::sleep_for(1ms);
        if (recorder.FirstLoudAfter(pressed, heard))
            latencies.push_back(std::chrono::duration<double, std::milli>(heard - pressed).count());
        else
            ++lost;
    };
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            std::optional<kapu::startup::Child> child =
                kapu::startup::Child::Spawn(programs[p].argv, {}, programs[p].label + ".err");
            if (!child) return 1;
            std::this_thread::sleep_for(kSettle);
            for (int s = 0; s < samples; ++s) {
                const auto quietFrom = Clock::now();
                while (Clock::now() - recorder.LastLoud() < kQuietBefore && Clock::now() - quietFrom < kQuietWait)
                    std::this_thread::sleep_for(5ms);
                press(warm[p], warmLost[p]);
            }
            for (int s = 0; s < coldSamples; ++s) {
                while (Clock::now() - recorder.LastLoud() < coldGap) std::this_thread::sleep_for(50ms);
                suspended[p] += SinkState(sink) == "SUSPENDED";
                press(cold[p], coldLost[p]);
            }
            child->Stop();
        }
    }

    std::printf("key to first loud sample on the monitor, %d rounds\n", rounds);
    Report("warm: keys as a child plays them", programs, warm, warmLost);
    if (coldSamples > 0) {
        std::printf("\n");
        const std::string title = "cold: each key after " + std::to_string(coldGap.count()) + " s of quiet";
        Report(title.c_str(), programs, cold, coldLost);
        for (std::size_t p = 0; p < programs.size(); ++p)
            std::printf("%-16s sink suspended before %d of %d cold keys\n", programs[p].label.c_str(), suspended[p],
                        coldSamples * rounds);
    }
    return 0;
}

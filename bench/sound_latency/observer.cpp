// Key to heard tone, from outside: a note key sent through XTEST, and the first loud sample of the sink's
// monitor after it, recorded with a 1 ms latency request. The programs named take turns, round by round,
// each started afresh on the display and the sound server of the environment (DISPLAY, PULSE_SERVER).
// p50, p90, p99 of each, and each one's difference from the first program (the floor).
//
//   kapu_sound_latency_observer [--samples N] [--rounds N] [--monitor SOURCE] LABEL=COMMAND...
#include <pulse/error.h>
#include <pulse/simple.h>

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
constexpr auto kQuietWait = 5000ms;    // the most a key waits for the monitor to be quiet

struct Program {
    std::string label;
    std::vector<std::string> argv;
};

// The monitor, read 1 ms at a time on a thread of its own: when each loud millisecond arrived.
class Recorder {
public:
    explicit Recorder(const std::string& source)
    {
        const pa_sample_spec format = {PA_SAMPLE_S16NE, kapu::AudioDevice::kSampleRate, 1};
        const auto most = static_cast<std::uint32_t>(-1);
        const pa_buffer_attr attributes = {most, most, most, most, kChunkSamples * sizeof(std::int16_t)};
        int error = 0;
        m_stream = pa_simple_new(nullptr, "observer", PA_STREAM_RECORD, source.c_str(), "monitor", &format, nullptr,
                                 &attributes, &error);
        if (m_stream == nullptr) {
            std::fprintf(stderr, "observer: cannot record %s: %s\n", source.c_str(), pa_strerror(error));
            return;
        }
        m_thread = std::thread([this] { Run(); });
    }
    ~Recorder()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        if (m_stream != nullptr) pa_simple_free(m_stream);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool Usable() const { return m_stream != nullptr; }
    // The arrival of the first loud sample after `from`, estimated from its place in its millisecond.
    bool FirstLoudAfter(Clock::time_point from, Clock::time_point& heard)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        for (const Chunk& chunk : m_chunks)
            if (chunk.arrived > from && chunk.firstLoud >= 0) {
                heard =
                    chunk.arrived - std::chrono::microseconds((kChunkSamples - chunk.firstLoud) * 1000 / kChunkSamples);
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
        int firstLoud;  // -1 when quiet
    };
    void Run()
    {
        std::int16_t samples[kChunkSamples];
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_stream, samples, sizeof samples, &error) < 0) return;
            const auto now = Clock::now();
            int first = -1;
            for (int i = 0; i < kChunkSamples && first < 0; ++i)
                if (std::abs(int{samples[i]}) > kLoud) first = i;
            std::lock_guard<std::mutex> lock(m_lock);
            m_chunks.push_back({now, first});
            if (m_chunks.size() > 3000) m_chunks.pop_front();
            if (first >= 0) m_lastLoud = now;
        }
    }

    pa_simple* m_stream = nullptr;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_lock;
    std::deque<Chunk> m_chunks;
    Clock::time_point m_lastLoud;
};

std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    int samples = 20, rounds = 3;
    std::string monitor = "kapu.monitor";
    std::vector<Program> programs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--samples" && i + 1 < argc) {
            samples = std::atoi(argv[++i]);
        } else if (arg == "--rounds" && i + 1 < argc) {
            rounds = std::atoi(argv[++i]);
        } else if (arg == "--monitor" && i + 1 < argc) {
            monitor = argv[++i];
        } else if (const auto eq = arg.find('='); eq != std::string::npos) {
            Program program{arg.substr(0, eq), {}};
            std::istringstream words(arg.substr(eq + 1));
            for (std::string word; words >> word;) program.argv.push_back(word);
            programs.push_back(program);
        } else {
            std::fprintf(stderr, "usage: %s [--samples N] [--rounds N] [--monitor SOURCE] LABEL=COMMAND...\n", argv[0]);
            return 2;
        }
    }
    if (programs.empty()) return 2;
    Recorder recorder(monitor);
    kapu::latency::FakeInput input("");
    if (!recorder.Usable() || !input.Usable()) return 1;

    std::vector<std::vector<double>> latencies(programs.size());
    std::vector<int> lost(programs.size());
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
                const auto pressed = Clock::now();
                input.Key(kNoteKey, true);
                input.Key(kNoteKey, false);
                Clock::time_point heard;
                while (!recorder.FirstLoudAfter(pressed, heard) && Clock::now() - pressed < kHeardWithin)
                    std::this_thread::sleep_for(1ms);
                if (recorder.FirstLoudAfter(pressed, heard))
                    latencies[p].push_back(std::chrono::duration<double, std::milli>(heard - pressed).count());
                else
                    ++lost[p];
            }
            child->Stop();
        }
    }

    std::printf("key to first loud sample on the monitor, %d rounds of %d keys\n", rounds, samples);
    std::printf("%-16s %5s %5s %8s %8s %8s %10s %10s %10s\n", "program", "n", "lost", "p50 ms", "p90 ms", "p99 ms",
                "p50 diff", "p90 diff", "p99 diff");
    const kapu::latency::Percentiles floor = kapu::latency::PercentilesOf(latencies[0]);
    for (std::size_t p = 0; p < programs.size(); ++p) {
        const kapu::latency::Percentiles q = kapu::latency::PercentilesOf(latencies[p]);
        std::printf("%-16s %5zu %5d %8s %8s %8s %10s %10s %10s\n", programs[p].label.c_str(), q.count, lost[p],
                    Fixed(q.p50).c_str(), Fixed(q.p90).c_str(), Fixed(q.p99).c_str(), Fixed(q.p50 - floor.p50).c_str(),
                    Fixed(q.p90 - floor.p90).c_str(), Fixed(q.p99 - floor.p99).c_str());
    }
    return 0;
}

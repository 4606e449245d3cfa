// The keyboard instrument: stamping the largest shapes, queueing a tone, how soon a queued tone
// reaches the sound device, and how long the sound holds up the exit when the device hangs.
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "draw/random.h"
#include "draw/stamp.h"
#include "floor.h"
#include "null_services.h"
#include "sound/device_beeper.h"
#include "sound/sdl/sdl_beeper.h"
#include "sound/tone_player.h"

namespace kapu::bench {
namespace {

// Every draw at its largest: half-sizes 300 x 300 on the 1800 x 1200 canvas.
int LargestDraw() { return 32767; }

void BM_LargestStamp(benchmark::State& state)
{
    BigView big;
    const bool square = state.range(0) != 0;
    SetRandomSourceForTest(&LargestDraw);
    const draw::StampGeometry shape = draw::ChooseStamp(kBigWidth, kBigHeight, Tone::Normal, 4, 2);
    SetRandomSourceForTest(nullptr);
    const CanvasRef canvas = big.view.Canvas();
    RunAgainstFloor(state, [&] {
        draw::PaintStamp(canvas, square ? draw::Shape::Square : draw::Shape::Circle, shape);
        benchmark::ClobberMemory();
    });
    state.SetLabel(square ? "rectangle 601x601" : "ellipse 601x601");
}
BENCHMARK(BM_LargestStamp)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// QueueTone into a running player whose beeper returns at once: the lock, the entry and the wake.
void BM_QueueTone(benchmark::State& state)
{
    TonePlayer player([](std::uint32_t, std::uint32_t) { return true; });
    player.StartTonePlayer();
    for (auto _ : state) {
        player.QueueTone(440, 150);
        if (player.QueuedCount() >= TonePlayer::kQueueSize) std::this_thread::yield();
    }
    player.StopTonePlayer();
}
BENCHMARK(BM_QueueTone);

// QueueTone into a full queue: the drop path a held key takes once 32 tones wait.
void BM_QueueToneFull(benchmark::State& state)
{
    TonePlayer player([](std::uint32_t, std::uint32_t) { return true; });  // never started: stays full
    for (int i = 0; i < TonePlayer::kQueueSize; ++i) player.QueueTone(440, 150);
    for (auto _ : state) benchmark::DoNotOptimize(player.QueueTone(440, 150));
}
BENCHMARK(BM_QueueToneFull);

// From QueueTone into an empty queue to the tone's samples handed to SDL (dummy driver, real time).
void BM_ToneLatency(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlBeeper beeper;
    beeper.StartOpening();
    if (!beeper.WaitForOpen(std::chrono::seconds(5))) {
        state.SkipWithError("no SDL audio device");
        return;
    }
    std::atomic<std::int64_t> handedNs{0};
    beeper.SetSamplesQueuedHook([&] {
        handedNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
    });
    TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper.Beep(f, d); });
    player.StartTonePlayer();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    for (auto _ : state) {
        handedNs = 0;
        const auto start = std::chrono::steady_clock::now();
        player.QueueTone(880, 10);
        while (handedNs == 0) std::this_thread::yield();
        const auto handed = std::chrono::steady_clock::time_point(std::chrono::nanoseconds(handedNs.load()));
        state.SetIterationTime(std::chrono::duration<double>(handed - start).count());
        while (player.QueuedCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    player.StopTonePlayer();
    unsetenv("SDL_AUDIODRIVER");
}
BENCHMARK(BM_ToneLatency)->UseManualTime()->Iterations(40)->Unit(benchmark::kMicrosecond);

// The silence between two tones queued back to back, read from what the disk driver wrote.
void BM_ToneGap(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("gap.raw").toStdString();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    double gapMs = 0;
    for (auto _ : state) {
        {
            SdlBeeper beeper;
            beeper.StartOpening();
            beeper.WaitForOpen(std::chrono::seconds(5));
            TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper.Beep(f, d); });
            player.StartTonePlayer();
            player.QueueTone(440, 150);
            player.QueueTone(660, 150);
            while (player.QueuedCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            player.StopTonePlayer();
        }
        std::ifstream in(file, std::ios::binary);
        std::vector<std::int16_t> samples;
        std::int16_t v;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
        // Tone ends and starts: the longest run of exact zeros between the first and the last sound.
        const auto first = std::find_if(samples.begin(), samples.end(), [](std::int16_t x) { return x != 0; });
        const auto last = std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t x) { return x != 0; }).base();
        std::size_t run = 0, longest = 0;
        for (auto it = first; it < last; ++it) {
            run = *it == 0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        gapMs = longest * 1000.0 / AudioDevice::kSampleRate;
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    state.counters["gap_ms"] = gapMs;
}
BENCHMARK(BM_ToneGap)->Iterations(1)->Unit(benchmark::kMillisecond);

// The worst a sound system can do at exit: the device takes no samples while saying it plays, and its
// close never returns.
class HungDevice final : public AudioDevice {
public:
    bool Open() override { return true; }
    void Close() override
    {
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    }
    bool Queue(std::span<const std::int16_t>) override { return true; }
    std::size_t QueuedSamples() override { return kSampleRate; }  // a second of sound that never goes
    bool Playing() override { return true; }
};

// The sound's share of closing the window: from the tone player's stop to the beeper's end, with a held
// key's tones (150 ms each) queued and the device hung, stopped at a random point of the sounding tone.
// Reported as the mean (the benchmark's time) and the worst, also against the 150 ms tone, the least a
// stop in the middle of a tone may wait.
void BM_StopWithHungDevice(benchmark::State& state)
{
    std::mt19937 rng(7);
    double worstMs = 0;
    for (auto _ : state) {
        auto beeper = std::make_unique<DeviceBeeper>([] { return std::make_unique<HungDevice>(); });
        beeper->StartOpening();
        beeper->WaitForOpen(std::chrono::seconds(1));
        TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper->Beep(f, d); });
        player.StartTonePlayer();
        for (int i = 0; i < TonePlayer::kQueueSize; ++i) player.QueueTone(440, 150);
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 400));
        const auto start = std::chrono::steady_clock::now();
        player.StopTonePlayer();
        beeper.reset();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / 1000);
        worstMs = std::max(worstMs, took.count());
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["worst_x_tone"] = worstMs / 150;
}
BENCHMARK(BM_StopWithHungDevice)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kapu::bench

// The keyboard instrument: stamping the largest shapes, queueing a tone, and how long the sound holds up
// the exit when the output stalls.
#include <algorithm>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "draw/random.h"
#include "draw/stamp.h"
#include "floor.h"
#include "null_services.h"
#include "sound/device_beeper.h"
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

// The worst a sound system can do at exit: the output says it is ready and takes no samples.
class StalledDevice final : public AudioDevice {
public:
    void Start() override {}
    Status CurrentStatus() override { return Status::Ready; }
    bool Queue(std::span<const std::int16_t>) override { return true; }
    std::size_t QueuedSamples() override { return kSampleRate; }  // a second of sound that never goes
    void Drop() override {}
};

// The sound's share of closing the window: from the tone player's stop to the beeper's end, with a held
// key's tones (150 ms each) queued and the output stalled, stopped at a random point of the sounding tone.
// Reported as the mean (the benchmark's time) and the worst, also against the 150 ms tone, the least a
// stop in the middle of a tone may wait.
void BM_StopWithStalledOutput(benchmark::State& state)
{
    std::mt19937 rng(7);
    double worstMs = 0;
    for (auto _ : state) {
        auto beeper = std::make_unique<DeviceBeeper>(
            std::vector<DeviceBeeper::DeviceMaker>{[] { return std::make_unique<StalledDevice>(); }});
        beeper->StartOpening();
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
BENCHMARK(BM_StopWithStalledOutput)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kapu::bench

// Undo's cost on the largest canvas: a clear that keeps the drawing for undo against a clear that does
// not, an undo, and how small a typical drawing packs.
#include <chrono>
#include <cstring>
#include <vector>

#include "child_drawing.h"
#include "floor.h"
#include "null_services.h"
#include "res/menu.h"
#include "view/canvas_store.h"

namespace kapu::bench {
namespace {

std::vector<std::uint8_t> Copy(const CanvasRef& canvas) { return {canvas.pixels, canvas.pixels + canvas.ByteCount()}; }

// Each round puts the typical drawing on two canvases, then times a clear of each and the fill it leads
// to: the plain canvas store (a clear that keeps nothing) and the view (whose clear keeps the drawing).
// The view packs the drawing later, on its history timer (BM_PackTypicalDrawing times that packing).
void BM_ClearKeepingTheDrawing(benchmark::State& state)
{
    BigView big;
    DrawChildsPicture(big.view, 7);
    const std::vector<std::uint8_t> drawing = Copy(big.view.Canvas());
    CanvasStore plain;
    plain.Allocate(kBigWidth, kBigHeight, {0, 0, 0});
    const double floor = MemcpyFloorNs();
    double keeping = 0, notKeeping = 0;
    for (auto _ : state) {
        std::memcpy(plain.Canvas().pixels, drawing.data(), drawing.size());
        std::memcpy(big.view.Canvas().pixels, drawing.data(), drawing.size());
        big.view.OnTimer(CChildView::kHistoryTimer);  // the previous round's drawing packed, as when idle
        auto start = std::chrono::steady_clock::now();
        plain.Clear({0, 0, 0});
        (void)plain.Canvas();
        benchmark::ClobberMemory();
        notKeeping += NsSince(start);
        start = std::chrono::steady_clock::now();
        big.view.ClearCanvas();
        (void)big.view.Canvas();
        benchmark::ClobberMemory();
        keeping += NsSince(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["x_memcpy"] = keeping / n / floor;
    state.counters["x_plain_clear"] = keeping / notKeeping;
    state.counters["plain_x_memcpy"] = notKeeping / n / floor;
}
BENCHMARK(BM_ClearKeepingTheDrawing)->Unit(benchmark::kMicrosecond);

// Undo turning between two typical drawings: the one on the canvas is handed over to the history, the
// other unpacked onto the canvas. The hand-over is packed on the history's timer, which a window runs
// once the undo has been shown: between rounds here, untimed (BM_PackTypicalDrawing times a packing).
void BM_UndoBetweenTwoDrawings(benchmark::State& state)
{
    BigView big;
    DrawChildsPicture(big.view, 7);
    big.view.ClearCanvas();
    DrawChildsPicture(big.view, 8);
    const double floor = MemcpyFloorNs();
    double total = 0;
    for (auto _ : state) {
        big.view.OnTimer(CChildView::kHistoryTimer);
        const auto start = std::chrono::steady_clock::now();
        big.view.OnCmdMsg(cmd::EditUndo);
        benchmark::ClobberMemory();
        total += NsSince(start);
    }
    state.counters["x_memcpy"] = total / static_cast<double>(state.iterations()) / floor;
}
BENCHMARK(BM_UndoBetweenTwoDrawings)->Unit(benchmark::kMicrosecond);

// How small the typical drawing packs, and how many such drawings the history keeps.
void BM_PackTypicalDrawing(benchmark::State& state)
{
    BigView big;
    DrawChildsPicture(big.view, 7);
    draw::PackBuffer buffer;
    std::size_t bytes = 0;
    RunAgainstFloor(state, [&] { bytes = draw::PackedPicture::Pack(big.view.Canvas(), buffer).ByteCount(); });
    const HistoryLimits limits;
    state.counters["packed_bytes"] = static_cast<double>(bytes);
    state.counters["drawings_kept"] =
        static_cast<double>(std::min(limits.maxPictures, limits.maxBytes / std::max<std::size_t>(bytes, 1)));
    state.counters["fit_in_bytes"] = static_cast<double>(limits.maxBytes / std::max<std::size_t>(bytes, 1));
}
BENCHMARK(BM_PackTypicalDrawing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kapu::bench

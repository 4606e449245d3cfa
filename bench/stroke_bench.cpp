// Pen lines and the rubber band on the largest canvas.
#include <cmath>

#include "draw/stroke.h"
#include "floor.h"
#include "null_services.h"

namespace kapu::bench {
namespace {

const Bgr kInk{223, 223, 223};

// The rubber band's step: restore from the backup, anchor dot, end dot, line, at thickness 20 along the
// full diagonal, the end jumping between two far corners so every restore covers the previous line.
void BM_RubberBandStep(benchmark::State& state)
{
    BigView big;
    CChildView& view = big.view;
    ChooseThickness(view, 20);
    view.OnRButtonDown(0, kBigHeight - 1);
    bool flip = false;
    RunAgainstFloor(state, [&] {
        view.OnMouseMove(kBigWidth - 1, flip ? 0 : 40);
        flip = !flip;
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_RubberBandStep)->Unit(benchmark::kMicrosecond);

void BM_DiagonalPenLine(benchmark::State& state)
{
    BigView big;
    const CanvasRef canvas = big.view.Canvas();
    RunAgainstFloor(state, [&] {
        draw::DrawPenLine(canvas, {0, 0}, {kBigWidth - 1, kBigHeight - 1}, 20, kInk);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_DiagonalPenLine)->Unit(benchmark::kMicrosecond);

// One freehand pen step of a brisk stroke: the dot at the new point and a 12-pixel line to it.
void BM_FreehandSegment(benchmark::State& state)
{
    BigView big;
    CChildView& view = big.view;
    ChooseThickness(view, 20);
    view.OnLButtonDown(100, 600);
    int x = 100;
    RunAgainstFloor(state, [&] {
        x = x >= 1700 ? 100 : x + 10;
        view.OnMouseMove(x, 600 + (x / 10) % 7);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_FreehandSegment)->Unit(benchmark::kMicrosecond);

// For comparison: the line drawn the straightforward way, every pixel of the bounding box tested with
// the rotated floating-point distances.
void BM_DiagonalPenLineBoxScan(benchmark::State& state)
{
    BigView big;
    const CanvasRef canvas = big.view.Canvas();
    RunAgainstFloor(state, [&] {
        const Point from{0, 0}, to{kBigWidth - 1, kBigHeight - 1};
        const int r = 10;
        const double cx = (from.x + to.x) * 0.5, cy = (from.y + to.y) * 0.5;
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double h = std::sqrt(dx * dx + dy * dy) * 0.5, th = std::atan2(dy, dx);
        const double cs = std::cos(th), sn = std::sin(th);
        const DirtyRect box = ClipBox(from.x - r, from.y - r, to.x + r, to.y + r, canvas.width, canvas.height);
        for (int y = box.y0; y <= box.y1; ++y)
            for (int x = box.x0; x <= box.x1; ++x) {
                const double ex = x - cx, ey = y - cy;
                if (std::fabs(ex * cs + ey * sn) > h || std::fabs(ey * cs - ex * sn) > r) continue;
                canvas.SetPixel(x, y, kInk);
            }
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_DiagonalPenLineBoxScan)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kapu::bench

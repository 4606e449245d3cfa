// Ten fingers on the largest canvas at once: one input frame moves each of them 40 pixels with the widest
// pen, and the paint that follows converts what they changed into the window's 32-bit image.
#include <QImage>
#include <array>

#include "floor.h"
#include "null_services.h"
#include "view/present.h"

namespace kapu::bench {
namespace {

// Two hands' fingertips, a little apart, one hand on each half of the canvas (window coordinates).
constexpr std::array<QPoint, 10> kFingers{{{200, 500},
                                           {300, 420},
                                           {400, 400},
                                           {500, 430},
                                           {560, 560},
                                           {1240, 560},
                                           {1300, 430},
                                           {1400, 400},
                                           {1500, 420},
                                           {1600, 500}}};
constexpr int kStep = 40;
constexpr int kSweep = 12;  // frames down the canvas before the hands go back up

void BM_TenFingersOneFrame(benchmark::State& state)
{
    BigView big;
    CChildView& view = big.view;
    ChooseThickness(view, 20);
    QImage screen(kBigWidth, kBigHeight, QImage::Format_RGB32);
    auto* const image = reinterpret_cast<std::uint32_t*>(screen.bits());
    const std::size_t stride = static_cast<std::size_t>(screen.bytesPerLine()) / 4;
    for (int id = 0; id < 10; ++id) view.OnTouchDown(id, kFingers[id].x(), kFingers[id].y());
    (void)view.OnPaint(view.Canvas().Whole());
    int frame = 0;
    RunAgainstFloor(state, [&] {
        // Down the canvas and back, each finger a little to the side at every frame, as a hand smears.
        const int row = frame % (2 * kSweep), dy = row < kSweep ? kStep : -kStep;
        const int y = (row < kSweep ? row : 2 * kSweep - row) * kStep;
        for (int id = 0; id < 10; ++id) {
            const int dx = (frame + id) % 2 ? 6 : -6;
            view.OnTouchMove(id, kFingers[id].x() + dx, kFingers[id].y() + y + dy);
        }
        ++frame;
        // As the widget paints: the places that changed, each converted on its own.
        const DirtyRegion changed = view.ChangedPlacesSincePaint();
        const CChildView::PaintUpdate update = view.OnPaint(changed.Bounds());
        for (const DirtyRect& place : changed.Rects()) ConvertToXrgb32(update.canvas, place, image, stride);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_TenFingersOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kapu::bench

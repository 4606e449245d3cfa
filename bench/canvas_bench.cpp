// Clearing and painting the largest canvas.
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "floor.h"
#include "null_services.h"
#include "view/child_view.h"
#include "view/present.h"
#include "view/qt/child_view_widget.h"

namespace kapu::bench {
namespace {

void BM_ClearCanvas(benchmark::State& state)
{
    BigView big;
    RunAgainstFloor(state, [&] {
        // A clear only notes the colour; the pixels are written when next asked for, as here.
        big.view.ClearCanvas();
        (void)big.view.Canvas();
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ClearCanvas)->Unit(benchmark::kMicrosecond);

// The whole canvas converted into a 32-bit image (what the conversion of a paint of the whole view costs).
void BM_ConvertWholeCanvas(benchmark::State& state)
{
    std::vector<std::uint8_t> pixels(kBigBytes, 77);
    const CanvasRef canvas{pixels.data(), kBigWidth, kBigHeight};
    QImage image(kBigWidth, kBigHeight, QImage::Format_RGB32);
    RunAgainstFloor(state, [&] {
        ConvertToXrgb32(canvas, canvas.Whole(), reinterpret_cast<std::uint32_t*>(image.bits()),
                        static_cast<std::size_t>(image.bytesPerLine()) / 4);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ConvertWholeCanvas)->Unit(benchmark::kMicrosecond);

// A full paint of the 1800 x 1200 view through Qt's paint path into an image: what a repaint of the whole
// view costs.
void BM_PaintWholeView(benchmark::State& state)
{
    ChildViewWidget widget;
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QImage target(kBigWidth, kBigHeight, QImage::Format_RGB32);
    widget.render(&target);  // the first paint fits the canvas to the big screen and converts it once
    if (widget.ChildView().Canvas().width != kBigWidth) {
        state.SkipWithError("needs a screen that fits the 1800 x 1200 canvas");
        return;
    }
    RunAgainstFloor(state, [&] {
        widget.render(&target, QPoint(), QRegion(), QWidget::RenderFlags());
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_PaintWholeView)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kapu::bench

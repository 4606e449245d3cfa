// From a mouse move to the end of the repaint it causes, in the real window. Needs an X display with
// room for the 1800 x 1200 canvas:
//   xvfb-run -a -s '-screen 0 1920x1280x24' env QT_QPA_PLATFORM=xcb build/kapu_bench --benchmark_filter=Repaint
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/main_frame.h"
#include "floor.h"
#include "view/qt/child_view_widget.h"

namespace kapu::bench {
namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Sends one move to the view and runs the event loop until the repaint it asked for has run.
void MoveAndRepaint(ChildViewWidget* widget, PaintCounter& counter, QPointF pos, Qt::MouseButton held)
{
    const int before = counter.paints;
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, held, {});
    QApplication::sendEvent(widget, &move);
    for (int i = 0; i < 1000 && counter.paints == before; ++i) QCoreApplication::processEvents();
}

template <typename Step>
void RunInRealWindow(benchmark::State& state, Qt::MouseButton button, Step step)
{
    if (QGuiApplication::platformName() != "xcb") {
        state.SkipWithError("needs a real X display: run under xvfb-run with QT_QPA_PLATFORM=xcb");
        return;
    }
    CMainFrame frame;
    frame.show();
    (void)QTest::qWaitForWindowExposed(&frame);
    for (int i = 0; i < 100 && frame.ViewWidget()->ChildView().PlacePending(); ++i) QTest::qWait(10);
    QTest::qWait(100);
    ChildViewWidget* widget = frame.ViewWidget();
    state.counters["canvas_width"] = widget->ChildView().Canvas().width;
    PaintCounter counter;
    widget->installEventFilter(&counter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), widget->mapToGlobal(QPointF(10, 10)), button, button,
                      {});
    QApplication::sendEvent(widget, &press);
    int n = 0;
    RunAgainstFloor(state, [&] { MoveAndRepaint(widget, counter, step(n++, widget->size()), button); });
}

// The rubber band's free end jumping across the whole canvas: the largest repaint a move can cause.
void BM_RubberBandMoveToRepaint(benchmark::State& state)
{
    RunInRealWindow(state, Qt::RightButton, [](int n, QSize size) {
        return n % 2 ? QPointF(size.width() - 5, size.height() - 5) : QPointF(size.width() - 5, size.height() / 2);
    });
}
BENCHMARK(BM_RubberBandMoveToRepaint)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A freehand stroke moving a few pixels per event: the usual case.
void BM_FreehandMoveToRepaint(benchmark::State& state)
{
    RunInRealWindow(state, Qt::LeftButton, [](int n, QSize size) {
        const int x = 10 + (n * 6) % (size.width() - 20);
        return QPointF(x, size.height() / 2 + (n % 9));
    });
}
BENCHMARK(BM_FreehandMoveToRepaint)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace
}  // namespace kapu::bench

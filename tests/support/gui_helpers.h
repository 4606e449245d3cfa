// Helpers for tests that run the real main window on Qt's offscreen platform.
#pragma once

#include <QImage>
#include <QTest>
#include <memory>

#include "app/main_frame.h"
#include "view/qt/child_view_widget.h"

namespace kapu::test {

// A main window shown and settled: the first paint has fitted the canvas and the frame has its size.
struct ShownFrame {
    std::unique_ptr<CMainFrame> frame = std::make_unique<CMainFrame>();

    ShownFrame()
    {
        frame->show();
        frame->activateWindow();
        (void)QTest::qWaitForWindowExposed(frame.get());
        Settle();
    }
    // Runs the event loop until the view has painted with its fitted size and nothing is pending.
    void Settle()
    {
        const ChildViewWidget* widget = frame->ViewWidget();
        const CChildView& view = widget->ChildView();
        for (int i = 0; i < 200; ++i) {
            QCoreApplication::processEvents();
            const qreal dpr = widget->devicePixelRatioF();
            if (view.HasCanvas() && !view.PlacePending() && qRound(widget->width() * dpr) == view.Canvas().width &&
                qRound(widget->height() * dpr) == view.Canvas().height)
                break;
            QTest::qWait(5);
        }
        QCoreApplication::processEvents();
    }
};

// What the view shows, one image pixel per physical pixel.
inline QImage GrabView(CMainFrame& frame)
{
    QCoreApplication::processEvents();
    QImage image = frame.ViewWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace kapu::test

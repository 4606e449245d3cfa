// Helpers for tests that run the real main window on Qt's offscreen platform.
#pragma once

#include <QImage>
#include <QTest>
#include <memory>

#include "app/main_frame.h"
#include "view/child_view_widget.h"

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
        const CChildView& view = frame->View()->View();
        for (int i = 0; i < 200; ++i) {
            QCoreApplication::processEvents();
            const qreal dpr = frame->View()->devicePixelRatioF();
            if (view.HasCanvas() && !view.m_placePending && qRound(frame->View()->width() * dpr) == view.m_width &&
                qRound(frame->View()->height() * dpr) == view.m_height)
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
    QImage image = frame.View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
}

}  // namespace kapu::test

// Touch through Qt's own delivery on the offscreen platform, from a test touchscreen: every finger its own
// pen on the real widget, beside the mouse, and no mouse event made from a finger drawn a second time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QTouchEvent>
#include <QWindow>
#include <functional>

#include "lock/qt/child_lock.h"
#include "support/canvas_fixture.h"
#include "support/gui_helpers.h"
#include "view/qt/status_line_pane.h"

namespace kapu {
namespace {

QPointingDevice* Touchscreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

class TouchGuiTest : public ::testing::Test {
protected:
    explicit TouchGuiTest(FrameMode mode = FrameMode::Normal)
    {
        (void)Touchscreen();  // there before the window, as a laptop's is
        if (mode == FrameMode::Normal) {
            shown = std::make_unique<test::ShownFrame>();
            frame = shown->frame.get();
        } else {
            locked = std::make_unique<CMainFrame>(Beeper{}, FrameMode::ChildLock);
            locked->ShowWindow();
            (void)QTest::qWaitForWindowExposed(locked.get());
            for (int i = 0; i < 200 && !locked->ViewWidget()->ChildView().HasCanvas(); ++i) QTest::qWait(5);
            frame = locked.get();
        }
        widget = frame->ViewWidget();
        window = frame->windowHandle();
        origin = widget->mapTo(frame, QPoint(0, 0));
    }
    CChildView& View() const { return widget->ChildView(); }
    int Height() const { return View().Canvas().height; }
    // Window position of a canvas point (dpr 1 here).
    QPoint At(Point p) const { return origin + QPoint(p.x, Height() - 1 - p.y); }
    QTest::QTouchEventSequence Touch(QPointingDevice* device = Touchscreen()) const
    {
        return QTest::touchEvent(window, device);
    }
    std::vector<std::uint8_t> Pixels() const
    {
        const CanvasRef c = View().Canvas();
        return {c.pixels, c.pixels + c.ByteCount()};
    }
    // A fresh canvas with pen strokes through each list of points, as left-button drags draw them.
    std::vector<std::uint8_t> Strokes(const std::vector<std::vector<Point>>& strokes) const
    {
        const CanvasRef c = View().Canvas();
        std::vector<std::uint8_t> pixels(c.ByteCount(), 32);
        const CanvasRef m{pixels.data(), c.width, c.height};
        const Bgr ink = View().GetColors().line[View().GetPen().Color()];
        for (const auto& points : strokes) test::PenStroke(m, points, 4, ink);
        return pixels;
    }

    std::unique_ptr<test::ShownFrame> shown;
    std::unique_ptr<CMainFrame> locked;
    CMainFrame* frame = nullptr;
    ChildViewWidget* widget = nullptr;
    QWindow* window = nullptr;
    QPoint origin;
};

// Two fingers at once, then a palm that rests while a finger lands, paints and lifts and another lands:
// each its own stroke, no line between any two, and the status line follows the finger that moved last.
TEST_F(TouchGuiTest, EveryFingerPaintsItsOwnStroke)
{
    Touch().press(0, At({100, 100})).press(1, At({100, 400}));
    for (int step = 1; step <= 4; ++step)
        Touch().move(0, At({100 + step * 50, 100})).move(1, At({100 + step * 50, 400}));
    Touch().release(0, At({300, 100})).release(1, At({300, 400}));
    EXPECT_EQ(Pixels(), Strokes({{{100, 100}, {150, 100}, {200, 100}, {250, 100}, {300, 100}, {300, 100}},
                                 {{100, 400}, {150, 400}, {200, 400}, {250, 400}, {300, 400}, {300, 400}}}));
    EXPECT_FALSE(View().GetTouch().Active());

    View().ClearCanvas();
    Touch().press(5, At({600, 300}));                // the palm lands first
    Touch().stationary(5).press(6, At({500, 100}));  // a finger beside it
    Touch().stationary(5).move(6, At({560, 120}));
    widget->repaint();
    EXPECT_EQ(frame->StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4 位置(560,%1)").arg(Height() - 1 - 120));
    Touch().stationary(5).release(6, At({560, 120}));  // lifts while the palm stays
    Touch().stationary(5).press(6, At({400, 200}));    // and lands again elsewhere: the id again
    Touch().stationary(5).move(6, At({420, 260}));
    Touch().release(5, At({600, 300})).release(6, At({420, 260}));
    widget->repaint();
    EXPECT_EQ(frame->StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4"));
    EXPECT_EQ(Pixels(), Strokes({{{600, 300}, {600, 300}},
                                 {{500, 100}, {560, 120}, {560, 120}},
                                 {{400, 200}, {420, 260}, {420, 260}}}));
}

// A cancel (the desktop took the touches) ends the strokes where they are; the rest of the sequence draws
// nothing, and the next touch draws again.
TEST_F(TouchGuiTest, ACancelKeepsWhatWasDrawn)
{
    Touch().press(0, At({100, 100})).press(1, At({100, 300}));
    Touch().move(0, At({200, 100})).move(1, At({200, 300}));
    QTouchEvent cancel(QEvent::TouchCancel, Touchscreen());
    QApplication::sendEvent(widget, &cancel);
    EXPECT_FALSE(View().GetTouch().Active());
    const auto kept = Strokes({{{100, 100}, {200, 100}}, {{100, 300}, {200, 300}}});
    EXPECT_EQ(Pixels(), kept);
    Touch().press(2, At({400, 400}));
    Touch().release(2, At({400, 400}));
    EXPECT_NE(Pixels(), kept);
}

// The mouse draws its own stroke while a finger draws, with nothing between the two paths; mouse events
// made from a finger (the X server's emulation, Qt's own, the X pointer at a finger) and a touchpad's
// touches draw nothing.
TEST_F(TouchGuiTest, TheMouseIsItsOwnPenAndNoFingerDrawsTwice)
{
    Touch().press(0, At({100, 300}));
    QTest::mousePress(window, Qt::LeftButton, {}, At({100, 100}));
    for (int step = 1; step <= 3; ++step) {
        Touch().move(0, At({100 + step * 100, 300}));
        QTest::mouseMove(window, At({100 + step * 100, 100}));
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, At({400, 100}));
    Touch().release(0, At({400, 300}));
    const auto both = Strokes({{{100, 300}, {200, 300}, {300, 300}, {400, 300}, {400, 300}},
                               {{100, 100}, {200, 100}, {300, 100}, {400, 100}, {400, 100}}});
    EXPECT_EQ(Pixels(), both);

    const auto send = [&](QEvent::Type type, Point p, Qt::MouseEventSource source, const QPointingDevice* device) {
        const QPointF local = widget->mapFrom(frame, QPointF(At(p)));
        const bool press = type == QEvent::MouseButtonPress;
        QMouseEvent event(type, local, local, widget->mapToGlobal(local), Qt::LeftButton,
                          press || type == QEvent::MouseMove ? Qt::LeftButton : Qt::NoButton, {}, source, device);
        QApplication::sendEvent(widget, &event);
    };
    for (const auto& [source, device] :
         {std::pair{Qt::MouseEventSynthesizedBySystem, QPointingDevice::primaryPointingDevice()},
          std::pair{Qt::MouseEventSynthesizedByQt, static_cast<const QPointingDevice*>(Touchscreen())}}) {
        send(QEvent::MouseButtonPress, {500, 200}, source, device);
        send(QEvent::MouseMove, {600, 250}, source, device);
        send(QEvent::MouseButtonRelease, {600, 250}, source, device);
        EXPECT_EQ(Pixels(), both) << "mouse made from a finger, source " << source;
    }

    // An X server moves its one pointer to the first finger down: a mouse report at a finger's place is the
    // finger's, and a button let go there lets go where the mouse was.
    View().ClearCanvas();
    Touch().press(3, At({500, 300}));
    QTest::mousePress(window, Qt::LeftButton, {}, At({200, 500}));
    QTest::mouseMove(window, At({500, 300}));
    QTest::mouseRelease(window, Qt::LeftButton, {}, At({500, 300}));
    Touch().release(3, At({500, 300}));
    EXPECT_EQ(Pixels(), Strokes({{{500, 300}, {500, 300}}, {{200, 500}, {200, 500}}}));

    // A stylus's mouse, which Qt makes from a pen nobody took as a tablet, draws as the left button.
    static const QPointingDevice stylus("stylus", 77, QInputDevice::DeviceType::Stylus,
                                        QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 2);
    send(QEvent::MouseButtonPress, {700, 100}, Qt::MouseEventSynthesizedByQt, &stylus);
    send(QEvent::MouseMove, {800, 100}, Qt::MouseEventSynthesizedByQt, &stylus);
    send(QEvent::MouseButtonRelease, {800, 100}, Qt::MouseEventSynthesizedByQt, &stylus);
    const auto withPen =
        Strokes({{{500, 300}, {500, 300}}, {{200, 500}, {200, 500}}, {{700, 100}, {800, 100}, {800, 100}}});
    EXPECT_EQ(Pixels(), withPen) << "the stylus did not draw";

    static QPointingDevice* const touchpad = QTest::createTouchDevice(QInputDevice::DeviceType::TouchPad);
    Touch(touchpad).press(0, At({500, 400}));
    Touch(touchpad).move(0, At({600, 400}));
    Touch(touchpad).release(0, At({600, 400}));
    EXPECT_EQ(Pixels(), withPen) << "a touchpad drew";
}

class LockedTouchGuiTest : public TouchGuiTest {
protected:
    LockedTouchGuiTest() : TouchGuiTest(FrameMode::ChildLock) {}
};

// In the child lock a palm may rest on the background around the canvas, where Qt hands the finger that
// lands next to it to the same widget: the finger still paints, the palm draws nothing.
TEST_F(LockedTouchGuiTest, APalmBesideTheCanvasBlocksNothing)
{
    // With a touchscreen the lock says from the start that this desktop's gestures can leave it.
    const QString hands = QString::fromUtf8("手のジェスチャー");
    EXPECT_TRUE(frame->Lock()->Notice().contains(hands)) << frame->Lock()->Notice().toStdString();
    const QPoint palm = origin + QPoint(-30, 200);  // left of the canvas, on the surround
    Touch().press(0, palm);
    Touch().stationary(0).press(1, At({20, 500}));
    Touch().stationary(0).move(1, At({120, 500}));
    Touch().release(0, palm).release(1, At({120, 500}));
    EXPECT_EQ(Pixels(), Strokes({{{20, 500}, {120, 500}, {120, 500}}}));
    EXPECT_EQ(frame->LockNoticePane()->text(), frame->Lock()->Notice());
}

}  // namespace
}  // namespace kapu

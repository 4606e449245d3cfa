// Mouse gestures through real Qt events on the offscreen platform: the window's own delivery (the
// implicit grab while a button is held, double clicks) decides what the view sees.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <functional>

#include "draw/stroke.h"
#include "support/canvas_fixture.h"
#include "support/gui_helpers.h"
#include "support/view_driver.h"
#include "view/qt/status_line_pane.h"

namespace kapu {
namespace {

using test::ScriptedRandom;

// Gestures go in as window positions through QTest and results are read back from the view's
// canvas bytes, so a test covers the whole path from Qt event to pixel.
class MouseGuiTest : public ::testing::Test {
protected:
    MouseGuiTest() : view(shown.frame->ViewWidget()->ChildView()), window(shown.frame->windowHandle())
    {
        // QTest takes positions relative to the window, and the view need not start at the
        // window's corner, so each point is shifted by the view's top-left.
        origin = shown.frame->ViewWidget()->mapTo(shown.frame.get(), QPoint(0, 0));
    }
    int Height() const { return view.Canvas().height; }
    std::vector<std::uint8_t> Pixels() const
    {
        // Copies the bytes, so a snapshot keeps its contents when the view draws again.
        const CanvasRef c = view.Canvas();
        return std::vector<std::uint8_t>(c.pixels, c.pixels + c.ByteCount());
    }
    // Window position of a canvas point (dpr 1 here).
    QPoint At(int x, int y) const { return origin + QPoint(x, Height() - 1 - y); }
    void Press(Qt::MouseButton b, QPoint p) { QTest::mousePress(window, b, {}, p); }
    void Release(Qt::MouseButton b, QPoint p) { QTest::mouseRelease(window, b, {}, p); }
    void Move(QPoint p) { QTest::mouseMove(window, p); }
    // Looks at the first byte of each three-byte pixel and counts those that differ from the
    // background's 32. White ink (223) is counted; an ink whose blue is also 32, such as red,
    // would be missed.
    int ChangedPixels() const
    {
        const CanvasRef c = view.Canvas();
        int n = 0;
        for (std::size_t i = 0; i < c.ByteCount(); i += 3)
            if (c.pixels[i] != 32) ++n;
        return n;
    }
    // Builds the canvas a gesture should leave: a buffer of the view's size filled with 32, onto
    // which `draw` plots. Size and ink are read at the call, so the view must still have the pen
    // the gesture used.
    std::vector<std::uint8_t> Expected(const std::function<void(const CanvasRef&, const Bgr&)>& draw) const
    {
        const CanvasRef c = view.Canvas();
        std::vector<std::uint8_t> pixels(c.ByteCount(), 32);
        draw(CanvasRef{pixels.data(), c.width, c.height}, view.GetColors().line[view.GetPen().Color()]);
        return pixels;
    }
    bool CanvasIs(const std::vector<std::uint8_t>& expected) const { return Pixels() == expected; }

    // Must stay ahead of view and window: members are initialised in declaration order, and both
    // are taken from its frame.
    test::ShownFrame shown;
    CChildView& view;
    QWindow* window;
    QPoint origin;
};

TEST_F(MouseGuiTest, ClicksLeaveOneMarkAndTheScreenShowsIt)
{
    Press(Qt::LeftButton, At(100, 50));
    Release(Qt::LeftButton, At(100, 50));
    // One dot of the pen covers 13 pixels; the release at the same point adds none.
    EXPECT_EQ(ChangedPixels(), 13);
    const QImage screen = test::GrabView(*shown.frame);
    // Image rows count from the top and canvas rows from the bottom, hence the flip. Row 50 holds
    // the dot's centre; three rows further up the background still shows.
    EXPECT_EQ(screen.pixel(100, Height() - 1 - 50), qRgb(223, 223, 223));
    EXPECT_EQ(screen.pixel(100, Height() - 1 - 53), qRgb(32, 32, 32));

    Press(Qt::RightButton, At(300, 300));
    Release(Qt::RightButton, At(300, 300));
    EXPECT_EQ(ChangedPixels(), 26);

    test::ChooseTool(view, Tool::Brush);
    ScriptedRandom script({}, 16383);
    Press(Qt::LeftButton, At(500, 500));
    Release(Qt::LeftButton, At(500, 500));
    EXPECT_EQ(ScriptedRandom::Draws(), 4);  // one dab at the press, one at the release
    // The script gives every draw the same value, so both dabs fall on one pixel: 26 + 1.
    EXPECT_EQ(ChangedPixels(), 27);
}

// Counts the double-click events a widget receives.
class DoubleClickCounter : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) ++count;
        // False passes the event on to the widget, so counting does not disturb what is tested.
        return false;
    }
};

TEST_F(MouseGuiTest, TheSecondPressOfADoubleClickStartsNothing)
{
    ChildViewWidget* widget = shown.frame->ViewWidget();
    DoubleClickCounter counter;
    widget->installEventFilter(&counter);
    ScriptedRandom script({}, 16383);
    test::ChooseTool(view, Tool::Brush);
    QTest::mouseDClick(window, Qt::LeftButton, {}, At(200, 200));  // press, release, double-click, release
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(ScriptedRandom::Draws(), 4);  // the dabs of the first click only
    test::ChooseTool(view, Tool::Pen);
    // Outlasts the double-click interval, so the next press cannot pair with the click before it.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        view.ClearCanvas();
        QTest::mouseDClick(window, b, {}, At(200, 200));
        EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
        EXPECT_EQ(ChangedPixels(), 13) << "button " << b;
        // A drag begun with the second press draws nothing: its moves and release find no gesture.
        const QPointF local(300, 300), moved(400, 350);
        // These events go straight to the widget in its own top-down coordinates. The path lies
        // away from the dot at (200, 200), so anything it drew would raise the count above 13.
        QMouseEvent dbl(QEvent::MouseButtonDblClick, local, widget->mapToGlobal(local), b, b, {});
        QApplication::sendEvent(widget, &dbl);
        QMouseEvent move(QEvent::MouseMove, moved, widget->mapToGlobal(moved), Qt::NoButton, b, {});
        QApplication::sendEvent(widget, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, moved, widget->mapToGlobal(moved), b, Qt::NoButton, {});
        QApplication::sendEvent(widget, &release);
        EXPECT_EQ(ChangedPixels(), 13) << "button " << b;
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    }
}

TEST_F(MouseGuiTest, ADragOutOfTheViewAndBackDrawsTheClippedPath)
{
    Press(Qt::LeftButton, At(100, 100));
    const QPoint outside = origin + QPoint(-300, -200);  // beyond the window's top-left
    Move(outside);
    Move(At(200, 150));
    Release(Qt::LeftButton, At(200, 150));
    // Turns the window position back into canvas coordinates, giving x = -300 and y = Height() - 1
    // + 200. The point is not clamped to the edge: that would change the slope of both lines.
    const Point out{outside.x() - origin.x(), Height() - 1 - (outside.y() - origin.y())};
    EXPECT_TRUE(CanvasIs(Expected([&](const CanvasRef& c, const Bgr& ink) {
        draw::PlotPenDot(c, {100, 100}, 4, ink);
        draw::PlotPenDot(c, out, 4, ink);
        draw::DrawPenLine(c, {100, 100}, out, 4, ink);
        // The release repeats the last move's position, so it adds no further pixels to expect.
        draw::PlotPenDot(c, {200, 150}, 4, ink);
        draw::DrawPenLine(c, out, {200, 150}, 4, ink);
    })));
}

TEST_F(MouseGuiTest, AReleaseOutsideTheViewEndsTheGesture)
{
    Press(Qt::RightButton, At(100, 100));
    Move(origin + QPoint(view.Canvas().width + 100, 50));
    Release(Qt::RightButton, origin + QPoint(view.Canvas().width + 100, 50));
    EXPECT_EQ(view.GetGesture().Mode(), DragMode::None);
    // Taken after the release, so the rubber band's final result is included and just the later
    // move is tested.
    const auto fixed = Pixels();
    Move(At(300, 300));  // back over the view with no button held: nothing follows the pointer
    EXPECT_TRUE(CanvasIs(fixed));
}

TEST_F(MouseGuiTest, StatusLineFollowsThePointerDuringADragOnly)
{
    const StatusLinePane* status = shown.frame->StatusPane();
    Press(Qt::LeftButton, At(10, 20));
    Move(At(30, 40));
    // Paints at once, so the text is read after a paint that has seen the move.
    shown.frame->ViewWidget()->repaint();
    // The status line shows the view's top-down y, so canvas row 40 appears as Height() - 1 - 40.
    EXPECT_EQ(status->text(), QString::fromUtf8("白 ペン 太さ 4 位置(30,%1)").arg(Height() - 1 - 40));
    Release(Qt::LeftButton, At(30, 40));
    shown.frame->ViewWidget()->repaint();
    EXPECT_EQ(status->text(), QString::fromUtf8("白 ペン 太さ 4"));
}

}  // namespace
}  // namespace kapu

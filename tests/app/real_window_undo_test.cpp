// Undo in the real program on a real X window: the keys reach it through the accelerator table, and the
// picture comes back pixel for pixel.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "support/program_fixture.h"

namespace kapu {
namespace {

class RealWindowUndoTest : public test::FocusedProgramOnXvfbTest {
protected:
    QImage Shown() const { return x->Screenshot(canvas).convertToFormat(QImage::Format_RGB32); }
    // The canvas on the screen once it has settled into what `done` waits for (or after 3 s).
    QImage WaitFor(const std::function<bool(const QImage&)>& done) const
    {
        QElapsedTimer timer;
        timer.start();
        QImage shown = Shown();
        while (!done(shown) && timer.elapsed() < 3000) {
            QThread::msleep(50);
            shown = Shown();
        }
        QThread::msleep(150);  // nothing more is on its way
        return Shown();
    }
    QImage WaitForEmpty() const
    {
        return WaitFor([](const QImage& i) { return i.pixel(300, 700) == test::kFreshCanvas; });
    }
};

TEST_F(RealWindowUndoTest, AltBackspaceAndCtrlZBringTheDrawingBackPixelForPixel)
{
    Xdo({"key", "d"});  // a circle in column 2, band 1
    const QPoint from = canvas.topLeft() + QPoint(300, 700), to = canvas.topLeft() + QPoint(900, 650);
    Xdo({"mousemove", QString::number(from.x()), QString::number(from.y())});
    Xdo({"mousedown", "1"});
    Xdo({"mousemove", QString::number(to.x()), QString::number(to.y())});
    Xdo({"mouseup", "1"});
    const QImage drawn = WaitFor([](const QImage& i) { return i.pixel(300, 700) != test::kFreshCanvas; });
    ASSERT_NE(drawn.pixel(300, 700), test::kFreshCanvas);

    Xdo({"key", "space"});
    ASSERT_EQ(WaitForEmpty().pixel(300, 700), test::kFreshCanvas);
    Xdo({"key", "alt+BackSpace"});
    EXPECT_EQ(WaitFor([&](const QImage& i) { return i == drawn; }), drawn);

    // Ctrl+Z stamps its square, then the undo replaces the canvas: the square is nowhere, not even in
    // the history (the empty canvas under it is not kept, so a further undo finds nothing).
    Xdo({"key", "space"});
    ASSERT_EQ(WaitForEmpty().pixel(300, 700), test::kFreshCanvas);
    Xdo({"key", "ctrl+z"});
    EXPECT_EQ(WaitFor([&](const QImage& i) { return i == drawn; }), drawn);
    Xdo({"key", "alt+BackSpace"});
    QThread::msleep(300);
    EXPECT_EQ(Shown(), drawn);
}

}  // namespace
}  // namespace kapu

// Undo in the real program on a real X window: the keys reach it through the accelerator table, and the
// picture comes back pixel for pixel.
#include <gtest/gtest.h>

#include <functional>

#include "support/pointer.h"
#include "support/program_fixture.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);

class RealWindowUndoTest : public test::FocusedProgramOnXvfbTest {
protected:
    QImage Shown() const { return x->Screenshot(canvas).convertToFormat(QImage::Format_RGB32); }
    // The canvas on the screen once `done` accepts it (or as it is at the deadline).
    QImage WaitFor(const std::function<bool(const QImage&)>& done) const
    {
        QImage shown;
        test::WaitUntil([&] { return done(shown = Shown()); });
        return shown;
    }
    QImage WaitForEmpty() const
    {
        return WaitFor([](const QImage& i) { return test::CountOtherThan(i, test::kFreshCanvas) == 0; });
    }
    // The status line below the canvas, where the pen's colour is written.
    QImage StatusLine() const
    {
        return x->Screenshot(QRect(canvas.bottomLeft() + QPoint(0, 1), QSize(canvas.width(), 19)));
    }
};

TEST_F(RealWindowUndoTest, AltBackspaceAndCtrlZBringTheDrawingBackPixelForPixel)
{
    Xdo({"key", "d"});  // a circle in column 2, band 1
    const QRect cell(canvas.topLeft() + QPoint(240, 400), QSize(120, 200));
    ASSERT_TRUE(test::WaitForMarks(*x, cell));
    const QPoint from = canvas.topLeft() + QPoint(300, 700), to = canvas.topLeft() + QPoint(900, 650);
    ASSERT_TRUE(test::Pointer(*x).Stroke({from, to}, kWhiteLine));
    const QImage drawn = Shown();

    Xdo({"key", "space"});
    ASSERT_EQ(test::CountOtherThan(WaitForEmpty(), test::kFreshCanvas), 0);
    Xdo({"key", "alt+BackSpace"});
    EXPECT_EQ(WaitFor([&](const QImage& i) { return i == drawn; }), drawn);

    // Ctrl+Z stamps its square, then the undo replaces the canvas: the square is nowhere, not even in
    // the history (the empty canvas under it is not kept, so a further undo finds nothing).
    Xdo({"key", "space"});
    ASSERT_EQ(test::CountOtherThan(WaitForEmpty(), test::kFreshCanvas), 0);
    Xdo({"key", "ctrl+z"});
    EXPECT_EQ(WaitFor([&](const QImage& i) { return i == drawn; }), drawn);
    // F2 after the further undo turns the pen red, which the status line says: once it does, the undo
    // has been handled too.
    const QImage status = StatusLine();
    Xdo({"key", "alt+BackSpace", "F2"});
    ASSERT_TRUE(test::WaitUntil([&] { return StatusLine() != status; })) << "F2 changed nothing";
    EXPECT_EQ(Shown(), drawn);
}

}  // namespace
}  // namespace kapu

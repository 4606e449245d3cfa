// The child lock on Qt's offscreen platform (1920 x 1080): the window covers the screen with no menu, the
// canvas is centred at the largest size that fits above the status line, drawing lands where the pointer
// is, and only the way out closes the window.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

#include "app/main_frame.h"
#include "lock/qt/child_lock.h"
#include "support/gui_helpers.h"
#include "view/qt/child_view_widget.h"
#include "view/qt/status_line_pane.h"

namespace kapu {
namespace {

class ChildLockTest : public ::testing::Test {
protected:
    ChildLockTest()
    {
        frame->ShowWindow();
        (void)QTest::qWaitForWindowExposed(frame.get());
        for (int i = 0; i < 100 && !frame->ViewWidget()->ChildView().HasCanvas(); ++i) QTest::qWait(5);
        QTest::qWait(20);
    }
    ChildViewWidget* View() const { return frame->ViewWidget(); }
    QImage Screen() const
    {
        QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }

    std::unique_ptr<CMainFrame> frame = std::make_unique<CMainFrame>(Beeper{}, FrameMode::ChildLock);
};

TEST_F(ChildLockTest, TheCanvasSitsCentredOnTheWholeScreenWithTheStatusLineUnderIt)
{
    const QRect screen = frame->screen()->geometry();
    EXPECT_EQ(frame->geometry(), screen);
    EXPECT_TRUE(frame->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(frame->findChild<QMenuBar*>(), nullptr);  // no menu for F10 or Alt to open
    const int statusHeight = frame->statusBar()->height();
    EXPECT_GT(statusHeight, 0);
    EXPECT_EQ(frame->statusBar()->geometry().bottom(), screen.height() - 1);

    // 1920 x (1080 - status line): 1500 x 1000 fits, 1800 x 1200 does not.
    const CChildView& view = View()->ChildView();
    EXPECT_EQ(view.CanvasSize(), (PixelSize{1500, 1000}));
    EXPECT_EQ(View()->size(), QSize(1500, 1000));
    const QPoint at = View()->mapTo(frame.get(), QPoint(0, 0));
    EXPECT_EQ(at, QPoint((1920 - 1500) / 2, (1080 - statusHeight - 1000) / 2));
    EXPECT_EQ(frame->StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4"));

    // Around the canvas, its background colour.
    const QImage shot = Screen();
    for (const QPoint p : {QPoint(5, 5), QPoint(1914, 5), QPoint(5, at.y() + 500), QPoint(1914, at.y() + 999)})
        EXPECT_EQ(shot.pixel(p), qRgb(32, 32, 32)) << p.x() << "," << p.y();
}

TEST_F(ChildLockTest, WhereTheKeysCannotBeHeldTheStatusLineSaysWhatToDo)
{
    // Qt's offscreen platform grabs nothing: the lock does not hold, and says so in the status line's place.
    ASSERT_TRUE(frame->Lock());
    EXPECT_FALSE(frame->Lock()->Hold().Holds());
    EXPECT_EQ(frame->Lock()->Hold().Notice(), LockNotice::ChooseSession);
    const StatusLinePane* notice = frame->LockNoticePane();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_FALSE(frame->StatusPane()->isVisible());
    EXPECT_EQ(notice->text(), frame->Lock()->Notice());
    EXPECT_TRUE(notice->text().contains(QString::fromUtf8("「KAPU (こどもロック)」"))) << notice->text().toStdString();
    // The same height as the status line it stands in for: the canvas does not move.
    EXPECT_EQ(frame->statusBar()->height(), frame->statusBar()->sizeHint().height());
}

TEST_F(ChildLockTest, ADragDrawsWhereThePointerIs)
{
    QWindow* window = frame->windowHandle();
    const QPoint at = View()->mapTo(frame.get(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, at + QPoint(100, 100));
    QTest::mouseMove(window, at + QPoint(300, 100));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(300, 100));
    const CanvasRef canvas = View()->ChildView().Canvas();
    for (int x = 100; x <= 300; x += 50) EXPECT_EQ(canvas.Row(999 - 100)[x * 3], 223) << x;  // canvas y upwards
    EXPECT_EQ(canvas.Row(999 - 110)[200 * 3], 32);
    const QImage shot = Screen();
    EXPECT_EQ(shot.pixel(at + QPoint(200, 100)), qRgb(223, 223, 223));
    EXPECT_EQ(shot.pixel(at + QPoint(200, 110)), qRgb(32, 32, 32));
}

TEST_F(ChildLockTest, OnlyTheWayOutClosesTheWindow)
{
    frame->close();  // what a desktop's close request or Alt+F4 would do
    QTest::keyClick(View(), Qt::Key_Escape);
    QTest::keyClick(View(), Qt::Key_F4, Qt::AltModifier);
    QTest::keyClick(View(), Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(View(), Qt::Key_F10);
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::ShiftModifier;
    for (const Qt::Key key : {Qt::Key_Q, Qt::Key_U, Qt::Key_I}) QTest::keyClick(View(), key, held);
    EXPECT_TRUE(frame->isVisible());
    QTest::keyClick(View(), Qt::Key_T, held);
    EXPECT_FALSE(frame->isVisible());
}

}  // namespace
}  // namespace kapu

/*
 * Shows the main frame in the test process and checks it from outside: size and place, drawn
 * pixels, menus, status text and closing. Each test builds its own ShownFrame, so no drawing or
 * setting made on one frame is carried to the next through it. Input goes straight to the view's
 * handlers or the frame's command entry, and results are read back from Qt properties or a grabbed
 * image. Expected sizes and positions are computed from the live screen and frame, so the first
 * test follows the screen it runs on.
 */
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "app/main_frame.h"
#include "draw/canvas_sizes.h"
#include "res/menu.h"
#include "support/gui_helpers.h"
#include "support/view_driver.h"
#include "view/qt/child_view_widget.h"
#include "view/qt/status_line_pane.h"
#include "view/window_fit.h"

namespace kapu {
namespace {

TEST(MainFrameTest, FirstPaintFitsTheCanvasToTheScreenAndCentresTheFrame)
{
    test::ShownFrame shown;
    CMainFrame& frame = *shown.frame;
    const CChildView& view = frame.ViewWidget()->ChildView();
    const CanvasRef canvas = view.Canvas();
    // Qt reports geometry in logical pixels while the canvas is counted in physical ones, so each
    // Qt length is multiplied by this ratio before comparing. At 1.5, a view 800 wide covers a
    // 1200 pixel canvas.
    const qreal dpr = frame.devicePixelRatioF();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size() * dpr;
    // What the frame needs beyond the canvas, such as borders, menu bar and status line. The same
    // two margins feed both the size limit and the placement below.
    const int dx = qRound(frame.frameGeometry().width() * dpr) - canvas.width;
    const int dy = qRound(frame.frameGeometry().height() * dpr) - canvas.height;
    const int limit = FitSizeLimit(screen.width(), screen.height(), dx, dy);
    EXPECT_EQ(view.SizeLimit(), limit);
    // The expectation above comes from FitSizeLimit itself. A run on a screen of known size can
    // set this variable to check against a fixed number as well.
    if (qEnvironmentVariableIsSet("KAPU_EXPECT_SIZE_LIMIT")) {
        EXPECT_EQ(view.SizeLimit(), qEnvironmentVariableIntValue("KAPU_EXPECT_SIZE_LIMIT"));
    }
    // The limit can be negative, which is no valid index into g_windowSizes; the first entry is
    // then expected.
    EXPECT_EQ(view.GetSettings().sizeIndex, std::max(limit, 0));
    EXPECT_EQ(canvas.width, g_windowSizes[view.GetSettings().sizeIndex].width);
    // The view's client area is exactly the canvas, in physical pixels.
    EXPECT_EQ(qRound(frame.ViewWidget()->width() * dpr), canvas.width);
    EXPECT_EQ(qRound(frame.ViewWidget()->height() * dpr), canvas.height);
    const FramePlacement place = PlaceFrame(screen.width(), screen.height(), dx, dy, canvas.width, canvas.height);
    EXPECT_EQ(qRound(frame.frameGeometry().x() * dpr), place.x);
    EXPECT_EQ(qRound(frame.frameGeometry().y() * dpr), place.y);
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4"));
}

TEST(MainFrameTest, ShowsTheCanvasBottomRowAtTheBottomPixelForPixel)
{
    test::ShownFrame shown;
    CChildView& view = shown.frame->ViewWidget()->ChildView();
    const int width = view.Canvas().width, height = view.Canvas().height;
    // Thickness 1 dots (a plus of five pixels): red around canvas (1, 1), blue around the top-right (w-2, h-2).
    test::ChooseThickness(view, 1);
    test::Key(view, vk::F2);
    // The handlers take window coordinates with y downwards. With a height of 800, y = 798 lands
    // on canvas row 799 - 798 = 1. The colour key has to come before the press it applies to.
    view.OnLButtonDown(1, height - 2);
    view.OnLButtonUp(1, height - 2);
    test::Key(view, vk::F1);
    view.OnLButtonDown(width - 2, 1);
    view.OnLButtonUp(width - 2, 1);
    const QImage image = test::GrabView(*shown.frame);
    // The reads below use canvas coordinates, so a grab of another size has to stop the test here.
    ASSERT_EQ(image.width(), width);
    ASSERT_EQ(image.height(), height);
    const int bottom = height - 1;
    const QRgb red = qRgb(223, 32, 32), blue = qRgb(32, 32, 223), background = qRgb(32, 32, 32);
    EXPECT_EQ(image.pixel(1, bottom), red);  // canvas row 0 is the window's bottom row
    // A plus leaves its corners empty, so background here and red on two sides of it prove the
    // shape and its exact place; a shift by one pixel would fail.
    EXPECT_EQ(image.pixel(0, bottom), background);
    EXPECT_EQ(image.pixel(0, bottom - 1), red);
    EXPECT_EQ(image.pixel(1, bottom - 2), red);
    EXPECT_EQ(image.pixel(1, bottom - 3), background);
    EXPECT_EQ(image.pixel(width - 2, 0), blue);  // the top row
    EXPECT_EQ(image.pixel(width - 1, 0), background);
    EXPECT_EQ(image.pixel(width - 1, 1), blue);
    EXPECT_EQ(image.pixel(width / 2, height / 2), background);
}

TEST(MainFrameTest, TitleMenusAndFixedSize)
{
    test::ShownFrame shown;
    CMainFrame& frame = *shown.frame;
    EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("ノルカポ for Windows"));
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowCloseButtonHint);
    // Equal minimum and maximum sizes are how Qt keeps a window from being resized.
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    // focusWidget() is null unless a window of this application is active, so this also needs the
    // frame to have been activated.
    EXPECT_EQ(QApplication::focusWidget(), frame.ViewWidget());  // keys go to the view

    struct Entry {
        const char* text;
        int id;  // 0 for a popup
    };
    const std::vector<Entry> bar = {{"ファイル(&F)", 0}, {"設定(&S)...", 32773}, {"ヘルプ(&H)", 0}};
    const QList<QAction*> actions = frame.menuBar()->actions();
    // The loop indexes the actions by the expected list, so a differing count must end the test
    // first.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(bar.size()));
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(bar[i].text));
        if (bar[i].id) {
            EXPECT_EQ(actions[i]->data().toInt(), bar[i].id);
        }
    }
    // Takes only actions that own a popup, since menu() is null for others. An action without data
    // yields 0, which is why the separator is expected as an empty text with id 0.
    auto items = [](QAction* popup) {
        std::vector<std::pair<QString, int>> out;
        for (QAction* a : popup->menu()->actions()) out.emplace_back(a->text(), a->data().toInt());
        return out;
    };
    // The parent's commands above Exit, with no key of their own (every letter is a note key); the pictures'
    // folder only where pictures are kept.
    EXPECT_EQ(items(actions[0]),
              (std::vector<std::pair<QString, int>>{{QString::fromUtf8("絵のフォルダーを開く(&O)"), 32780},
                                                    {QString::fromUtf8("印刷(&P)..."), 57607},
                                                    {QString(), 0},
                                                    {QString::fromUtf8("アプリケーションの終了(&X)"), 57665}}));
    for (QAction* a : actions[0]->menu()->actions()) EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_TRUE(actions[0]->menu()->actions()[2]->isSeparator());
    EXPECT_FALSE(actions[0]->menu()->actions()[0]->isEnabled());
    EXPECT_EQ(items(actions[2]),
              (std::vector<std::pair<QString, int>>{{QString::fromUtf8("遊び方(&A)..."), 32775},
                                                    {QString::fromUtf8("ヘルプ(&H)..."), 32778},
                                                    {QString::fromUtf8("バージョン情報(&V)..."), 57664}}));
    EXPECT_EQ(actions[1]->statusTip(), QString::fromUtf8("設定を変更する"));
}

TEST(MainFrameTest, MenuPromptsFillTheStatusPaneAndReadyFollows)
{
    test::ShownFrame shown;
    CMainFrame& frame = *shown.frame;
    QAction* help = frame.menuBar()->actions()[2];
    QAction* about = help->menu()->actions()[2];
    // Sends the frame the status tip event that hovering over the item would cause.
    about->showStatusText(&frame);
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("プログラム情報、バージョン、著作権を表示する"));
    // An empty tip is what Qt sends when the pointer leaves an item. sendEvent delivers it before
    // returning, so the pane can be read at once.
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(&frame, &leave);
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("レディ"));
    // The view's next paint puts the status line back.
    frame.ViewWidget()->repaint();
    // No waiting is needed, as repaint() paints before it returns, where update() would only
    // schedule it.
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4"));
}

TEST(MainFrameTest, ExitCommandClosesTheFrame)
{
    test::ShownFrame shown;
    EXPECT_TRUE(shown.frame->isVisible());
    EXPECT_TRUE(shown.frame->OnCmdMsg(cmd::Exit));
    // The frame is read after closing, so the command must hide it without deleting it on the
    // spot.
    EXPECT_FALSE(shown.frame->isVisible());
}

}  // namespace
}  // namespace kapu

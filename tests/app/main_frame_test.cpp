#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "app/main_frame.h"
#include "support/gui_helpers.h"
#include "view/child_view_widget.h"
#include "view/window_fit.h"

namespace kapu {
namespace {

TEST(MainFrameTest, FirstPaintFitsTheCanvasToTheScreenAndCentresTheFrame)
{
    test::ShownFrame shown;
    CMainFrame& frame = *shown.frame;
    CChildView& view = frame.View()->View();
    const qreal dpr = frame.devicePixelRatioF();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size() * dpr;
    const int dx = qRound(frame.frameGeometry().width() * dpr) - view.m_width;
    const int dy = qRound(frame.frameGeometry().height() * dpr) - view.m_height;
    const int limit = FitSizeLimit(screen.width(), screen.height(), dx, dy);
    EXPECT_EQ(view.m_sizeLimit, limit);
    if (qEnvironmentVariableIsSet("KAPU_EXPECT_SIZE_LIMIT")) {
        EXPECT_EQ(view.m_sizeLimit, qEnvironmentVariableIntValue("KAPU_EXPECT_SIZE_LIMIT"));
    }
    EXPECT_EQ(view.m_sizeIndex, std::max(limit, 0));
    EXPECT_EQ(view.m_width, g_windowSizes[view.m_sizeIndex].width);
    // The view's client area is exactly the canvas, in physical pixels.
    EXPECT_EQ(qRound(frame.View()->width() * dpr), view.m_width);
    EXPECT_EQ(qRound(frame.View()->height() * dpr), view.m_height);
    const FramePlacement place = PlaceFrame(screen.width(), screen.height(), dx, dy, view.m_width, view.m_height);
    EXPECT_EQ(qRound(frame.frameGeometry().x() * dpr), place.x);
    EXPECT_EQ(qRound(frame.frameGeometry().y() * dpr), place.y);
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4"));
}

TEST(MainFrameTest, ShowsTheCanvasBottomRowAtTheBottomPixelForPixel)
{
    test::ShownFrame shown;
    CChildView& view = shown.frame->View()->View();
    const CanvasRef canvas = view.Canvas();
    canvas.FillSpan(0, 0, 9, Bgr{0, 0, 255});                              // bottom-left: red
    canvas.SetPixel(view.m_width - 1, view.m_height - 1, Bgr{255, 0, 0});  // top-right: blue
    view.CanvasChanged(canvas.Whole());
    shown.frame->View()->update();
    const QImage image = test::GrabView(*shown.frame);
    ASSERT_EQ(image.width(), view.m_width);
    ASSERT_EQ(image.height(), view.m_height);
    const int bottom = view.m_height - 1;
    EXPECT_EQ(image.pixel(0, bottom), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(9, bottom), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, bottom), qRgb(32, 32, 32));
    EXPECT_EQ(image.pixel(0, bottom - 1), qRgb(32, 32, 32));
    EXPECT_EQ(image.pixel(view.m_width - 1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(view.m_width / 2, view.m_height / 2), qRgb(32, 32, 32));
}

TEST(MainFrameTest, TitleMenusAndFixedSize)
{
    test::ShownFrame shown;
    CMainFrame& frame = *shown.frame;
    EXPECT_EQ(frame.windowTitle(), QString::fromUtf8("ノルカポ for Windows"));
    EXPECT_FALSE(frame.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(frame.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(frame.minimumSize(), frame.maximumSize());
    EXPECT_EQ(QApplication::focusWidget(), frame.View());  // keys go to the view

    struct Entry {
        const char* text;
        int id;  // 0 for a popup
    };
    const std::vector<Entry> bar = {{"ファイル(&F)", 0}, {"設定(&S)...", 32773}, {"ヘルプ(&H)", 0}};
    const QList<QAction*> actions = frame.menuBar()->actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(bar.size()));
    for (std::size_t i = 0; i < bar.size(); ++i) {
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(bar[i].text));
        if (bar[i].id) {
            EXPECT_EQ(actions[i]->data().toInt(), bar[i].id);
        }
    }
    auto items = [](QAction* popup) {
        std::vector<std::pair<QString, int>> out;
        for (QAction* a : popup->menu()->actions()) out.emplace_back(a->text(), a->data().toInt());
        return out;
    };
    EXPECT_EQ(items(actions[0]),
              (std::vector<std::pair<QString, int>>{{QString::fromUtf8("アプリケーションの終了(&X)"), 57665}}));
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
    about->showStatusText(&frame);
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("プログラム情報、バージョン、著作権を表示する"));
    QStatusTipEvent leave{QString()};
    QCoreApplication::sendEvent(&frame, &leave);
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("レディ"));
    // The view's next paint puts the status line back.
    frame.View()->repaint();
    EXPECT_EQ(frame.StatusPane()->text(), QString::fromUtf8("白 ペン 太さ 4"));
}

TEST(MainFrameTest, ExitCommandClosesTheFrame)
{
    test::ShownFrame shown;
    EXPECT_TRUE(shown.frame->isVisible());
    EXPECT_TRUE(shown.frame->OnCmdMsg(57665));
    EXPECT_FALSE(shown.frame->isVisible());
}

}  // namespace
}  // namespace kapu

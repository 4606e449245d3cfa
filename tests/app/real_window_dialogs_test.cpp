// The three dialogs in a real X window, opened from the keyboard as a user would: each is as large as
// its template in the dialog font. Their screenshots are kept beside the test binary for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "res/qt/template_dialog.h"
#include "support/program.h"

namespace kapu {
namespace {

struct DialogCase {
    int templateId;
    const char* keys;  // xdotool key sequence that opens it
    const char* file;
};

TEST(RealWindowDialogsTest, DialogsOpenFromTheMenusAtTheirTemplateSize)
{
    KAPU_REQUIRE_X_TOOLS();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::RunningProgram program(x);
    ASSERT_TRUE(program.Started());
    x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
    const QString shots = QFileInfo(QString::fromUtf8(KAPU_BINARY)).dir().filePath("screenshots");
    QDir().mkpath(shots);

    for (const DialogCase& c : {DialogCase{res::IddWindowSize, "alt+s", "settings.png"},
                                DialogCase{res::IddHowToPlay, "alt+h a", "how-to-play.png"},
                                DialogCase{res::IddAboutBox, "alt+h v", "about.png"}}) {
        SCOPED_TRACE(c.file);
        const TemplateDialog model(c.templateId, nullptr);  // the same fonts as the program's
        x.Run("xdotool", QStringList{"key", "--delay", "150"} + QString::fromLatin1(c.keys).split(' '));
        const auto window = x.WaitForWindow(QString::fromUtf8(model.Template().caption));
        ASSERT_TRUE(window);
        QThread::msleep(300);  // its first paint
        const auto g = test::GetWindowGeometry(x, *window);
        ASSERT_TRUE(g);
        EXPECT_EQ(QSize(g->width, g->height), model.size());
        const QImage shot = x.Screenshot(QRect(g->x, g->y, g->width, g->height));
        EXPECT_TRUE(shot.save(QDir(shots).filePath(c.file)));
        x.Run("xdotool", {"key", "--window", *window, "Escape"});
        for (int i = 0; i < 100 && !x.Run("xdotool", {"search", "--onlyvisible", "--name",
                                                      "^" + QString::fromUtf8(model.Template().caption) + "$"})
                                        .trimmed()
                                        .isEmpty();
             ++i)
            QThread::msleep(50);
        x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
    }
}

}  // namespace
}  // namespace kapu

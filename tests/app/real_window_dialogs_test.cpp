// The three dialogs in a real X window, opened from the keyboard as a user would: each is as large as
// its template in the dialog font. Their screenshots are kept beside the test binary for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "res/qt/template_dialog.h"
#include "support/program.h"

namespace kapu {
namespace {

struct DialogCase {
    int templateId;
    const char* menu;  // xdotool key that opens its menu, or none
    const char* key;   // the key that then opens it
    const char* file;
};

TEST(RealWindowDialogsTest, DialogsOpenFromTheMenusAtTheirTemplateSize)
{
    KAPU_REQUIRE_X_TOOLS();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::RunningProgram program(x);
    ASSERT_TRUE(program.Started());
    const QRect canvas = test::WaitForCanvas(x, QSize(1200, 800));
    ASSERT_FALSE(canvas.isEmpty());
    const QString shots = QFileInfo(QString::fromUtf8(KAPU_BINARY)).dir().filePath("screenshots");
    QDir().mkpath(shots);

    for (const DialogCase& c : {DialogCase{res::IddWindowSize, nullptr, "alt+s", "settings.png"},
                                DialogCase{res::IddHowToPlay, "alt+h", "a", "how-to-play.png"},
                                DialogCase{res::IddAboutBox, "alt+h", "v", "about.png"}}) {
        SCOPED_TRACE(c.file);
        const TemplateDialog model(c.templateId, nullptr);  // the same fonts as the program's
        const QString caption = QString::fromUtf8(model.Template().caption);
        x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
        if (c.menu) {
            x.Run("xdotool", {"key", c.menu});
            ASSERT_TRUE(test::WaitForMenu(x, canvas)) << c.menu << " opened no menu";
        }
        x.Run("xdotool", {"key", c.key});
        const auto window = x.WaitForWindow(caption);
        ASSERT_TRUE(window);
        std::optional<test::WindowGeometry> g;
        test::WaitUntil([&] {
            g = test::GetWindowGeometry(x, *window);
            return g && QSize(g->width, g->height) == model.size();
        });
        ASSERT_TRUE(g);
        EXPECT_EQ(QSize(g->width, g->height), model.size());
        // Its first paint: the canvas no longer shows through most of it.
        const QRect area(g->x, g->y, g->width, g->height);
        test::WaitUntil([&] {
            return test::CountOtherThan(x.Screenshot(area), test::kFreshCanvas, 1) > area.width() * area.height() / 2;
        });
        EXPECT_TRUE(x.Screenshot(area).save(QDir(shots).filePath(c.file)));
        // Esc closes it once it has the keyboard.
        ASSERT_TRUE(test::WaitUntil([&] { return x.Run("xdotool", {"getwindowfocus"}).trimmed() == *window; }));
        x.Run("xdotool", {"key", "Escape"});
        EXPECT_TRUE(test::WaitUntil([&] { return !x.ShowsWindow(caption); })) << "Esc did not close it";
    }
}

}  // namespace
}  // namespace kapu

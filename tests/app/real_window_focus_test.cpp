// Without a window manager (a child's kiosk session), the keyboard comes back to the main window after
// every dialog and secondary window, and those close with Esc: the real program on a bare Xvfb, played
// with xdotool's keyboard, which types into whatever window has the X input focus.
#include <gtest/gtest.h>

#include <QThread>

#include "support/program_fixture.h"

namespace kapu {
namespace {

class RealWindowFocusTest : public test::ProgramOnXvfbTest {
protected:
    void Keys(const QString& keys) { x->Run("xdotool", QStringList{"key", "--delay", "150"} + keys.split(' ')); }
    bool Visible(const char* title) const
    {
        return !x->Run("xdotool", {"search", "--onlyvisible", "--name", "^" + QString::fromUtf8(title) + "$"})
                    .trimmed()
                    .isEmpty();
    }
    bool WaitUntil(const char* title, bool visible) const
    {
        for (int i = 0; i < 100; ++i) {
            if (Visible(title) == visible) return true;
            QThread::msleep(50);
        }
        return false;
    }
    // Whether the grid cell (column, band) of the 10 x 4 grid shows a stamp: many pixels that are not
    // background.
    bool Stamped(int column, int band) const
    {
        for (int i = 0; i < 100; ++i) {
            const QRect cell(canvas.left() + 120 * column, canvas.top() + 200 * (3 - band), 120, 200);
            if (test::CountOtherThan(x->Screenshot(cell), test::kFreshCanvas) > 50) return true;
            QThread::msleep(50);
        }
        return false;
    }
};

TEST_F(RealWindowFocusTest, TheKeysComeBackAfterEveryDialogAndWindow)
{
    // The program takes the keyboard at start by itself.
    Keys("z");
    EXPECT_TRUE(Stamped(0, 0));

    // Settings, closed with Esc, opens again with Alt+S.
    Keys("alt+s");
    ASSERT_TRUE(WaitUntil("設定", true));
    Keys("Escape");
    ASSERT_TRUE(WaitUntil("設定", false));
    Keys("alt+s");
    EXPECT_TRUE(WaitUntil("設定", true)) << "the second Alt+S opened nothing";
    Keys("Escape");
    ASSERT_TRUE(WaitUntil("設定", false));

    // How to play closes with Esc, and a note key afterwards stamps.
    Keys("alt+h a");
    ASSERT_TRUE(WaitUntil("遊び方", true));
    Keys("Escape");
    EXPECT_TRUE(WaitUntil("遊び方", false)) << "Esc did not close How to play";
    Keys("d");
    EXPECT_TRUE(Stamped(2, 1));

    // About, closed with Esc.
    Keys("alt+h v");
    ASSERT_TRUE(WaitUntil("バージョン情報 KAPU", true));
    Keys("Escape");
    ASSERT_TRUE(WaitUntil("バージョン情報 KAPU", false));
    Keys("k");
    EXPECT_TRUE(Stamped(7, 1));

    // The program's own help window closes with Esc too.
    Keys("alt+h h");
    ASSERT_TRUE(WaitUntil("ノルカポ for Windows ヘルプ", true));
    Keys("Escape");
    EXPECT_TRUE(WaitUntil("ノルカポ for Windows ヘルプ", false)) << "Esc did not close the help";
    Keys("m");
    EXPECT_TRUE(Stamped(6, 0));
}

}  // namespace
}  // namespace kapu

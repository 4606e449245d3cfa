// Without a window manager (a child's kiosk session), the keyboard comes back to the main window after
// every dialog and secondary window, and those close with Esc: the real program on a bare Xvfb, played
// with xdotool's keyboard, which types into whatever window has the X input focus.
#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace kapu {
namespace {

class RealWindowFocusTest : public test::ProgramOnXvfbTest {
protected:
    void Keys(const QString& keys) { x->Run("xdotool", QStringList{"key", "--delay", "150"} + keys.split(' ')); }
    // Opens a menu with its Alt key, then chooses the item with `item` once the menu shows.
    void Menu(const QString& alt, const QString& item)
    {
        Keys(alt);
        ASSERT_TRUE(test::WaitForMenu(*x, canvas)) << alt.toStdString() << " opened no menu";
        Keys(item);
    }
    bool WaitUntil(const char* title, bool visible) const
    {
        return test::WaitUntil([&] { return x->ShowsWindow(QString::fromUtf8(title)) == visible; });
    }
    // Whether the window of this title comes up and takes the keyboard.
    bool ShownWithKeyboard(const char* title) const
    {
        const auto window = x->WaitForWindow(QString::fromUtf8(title));
        return window && WaitForKeyboard(*window);
    }
    // Whether the grid cell (column, band) of the 10 x 4 grid comes to show a stamp: many pixels that are
    // not background.
    bool Stamped(int column, int band) const
    {
        const QRect cell(canvas.left() + 120 * column, canvas.top() + 200 * (3 - band), 120, 200);
        return test::WaitForMarks(*x, cell);
    }
};

TEST_F(RealWindowFocusTest, TheKeysComeBackAfterEveryDialogAndWindow)
{
    // The program takes the keyboard at start by itself.
    ASSERT_TRUE(WaitForKeyboard()) << "the window never took the keyboard";
    Keys("z");
    EXPECT_TRUE(Stamped(0, 0));

    // Settings, closed with Esc, opens again with Alt+S.
    Keys("alt+s");
    ASSERT_TRUE(ShownWithKeyboard("設定"));
    Keys("Escape");
    ASSERT_TRUE(WaitUntil("設定", false));
    ASSERT_TRUE(WaitForKeyboard()) << "the keyboard did not come back from Settings";
    Keys("alt+s");
    ASSERT_TRUE(ShownWithKeyboard("設定")) << "the second Alt+S opened nothing";
    Keys("Escape");
    ASSERT_TRUE(WaitUntil("設定", false));
    ASSERT_TRUE(WaitForKeyboard()) << "the keyboard did not come back from Settings";

    // How to play closes with Esc, and a note key afterwards stamps.
    Menu("alt+h", "a");
    ASSERT_TRUE(ShownWithKeyboard("遊び方"));
    Keys("Escape");
    EXPECT_TRUE(WaitUntil("遊び方", false)) << "Esc did not close How to play";
    ASSERT_TRUE(WaitForKeyboard()) << "the keyboard did not come back from How to play";
    Keys("d");
    EXPECT_TRUE(Stamped(2, 1));

    // About, closed with Esc.
    Menu("alt+h", "v");
    ASSERT_TRUE(ShownWithKeyboard("バージョン情報 KAPU"));
    Keys("Escape");
    ASSERT_TRUE(WaitUntil("バージョン情報 KAPU", false));
    ASSERT_TRUE(WaitForKeyboard()) << "the keyboard did not come back from About";
    Keys("k");
    EXPECT_TRUE(Stamped(7, 1));

    // The program's own help window closes with Esc too.
    Menu("alt+h", "h");
    ASSERT_TRUE(ShownWithKeyboard("ノルカポ for Windows ヘルプ"));
    Keys("Escape");
    EXPECT_TRUE(WaitUntil("ノルカポ for Windows ヘルプ", false)) << "Esc did not close the help";
    ASSERT_TRUE(WaitForKeyboard()) << "the keyboard did not come back from the help";
    Keys("m");
    EXPECT_TRUE(Stamped(6, 0));
}

}  // namespace
}  // namespace kapu

// The child lock of the Windows program under Wine: its keyboard hook takes the Windows key and Alt+Tab
// while the lock is in front (the lock's trace says each one it took), and lets go of the keyboard after
// the way out. What Wine cannot show: a real desktop's own shortcuts (Win+L, Ctrl+Alt+Del) and Windows
// 11's touch gestures, which no program's hook sees.
#include <gtest/gtest.h>

#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

TEST(WineLockTest, TheHookTakesTheWindowsKeyAndAltTabAndLetsGoAfterTheWayOut)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineOptions options;
    options.args = {QStringLiteral("--lock")};
    options.extraEnv.insert("KAPU_LOCK_TRACE", "1");
    test::WineProgram program(x, options);
    ASSERT_TRUE(program.Started());
    ASSERT_TRUE(program.WaitForError(QStringLiteral("kapu: lock hook on"))) << program.Errors().toStdString();
    x.Run("xdotool", {"windowfocus", "--sync", program.Window()});

    // Typed again should the lock not be in front yet: the hook takes keys only then.
    const auto takes = [&](const char* keys, const char* name) {
        return test::RetryUntil(
            [&] {
                x.Run("xdotool", {"key", keys});
            },
            [&] { return program.Errors().contains(QString::fromLatin1(name)); }, 3000);
    };
    EXPECT_TRUE(takes("super", "kapu: lock hook took the Windows key")) << program.Errors().toStdString();
    EXPECT_TRUE(takes("alt+Tab", "kapu: lock hook took Alt+Tab")) << program.Errors().toStdString();

    x.Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                      "shift", "keyup", "ctrl"});
    EXPECT_TRUE(program.WaitForError(QStringLiteral("kapu: lock hook let go"))) << program.Errors().toStdString();
    EXPECT_TRUE(program.WaitForExit(test::kPatienceMs)) << "the way out did not end the program";
}

}  // namespace
}  // namespace kapu

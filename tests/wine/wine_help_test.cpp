// Help > Help on Windows, with no compiled help file (KAPU.chm) in the folder the program started in: the
// program's own help document opens in its window, in the program's language. (A KAPU.chm would go to the
// shell's viewer through its file association; there is no help file here that a viewer could show.)
#include <gtest/gtest.h>

#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

// Alt+H, then H: the Help menu's Help command, typed again should the window not have the keys yet.
bool AskForHelp(const test::Xvfb& x, test::WineProgram& program, const QStringList& lookFor, QString* found)
{
    return test::RetryUntil(
        [&] {
            x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
            x.Run("xdotool", {"key", "alt+h"});
            x.Run("xdotool", {"key", "h"});
        },
        [&] {
            *found = x.Run("xdotool", QStringList{"search", "--onlyvisible"} + lookFor).trimmed();
            return !found->isEmpty();
        },
        10000);
}

TEST(WineHelpTest, HelpWithoutAHelpFileOpensTheProgramsOwnDocument)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineProgram program(x);
    ASSERT_TRUE(program.Started());
    QString window;
    ASSERT_TRUE(AskForHelp(x, program, {"--name", QString::fromUtf8("ヘルプ$")}, &window)) << "no help window";
    EXPECT_EQ(x.Run("xdotool", {"getwindowname", window.section('\n', 0, 0)}).trimmed(),
              QString::fromUtf8("ノルカポ for Windows ヘルプ"));
}

}  // namespace
}  // namespace kapu

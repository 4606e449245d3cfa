// The real program in English on a private X server: the menus open by their English letters.
#include <gtest/gtest.h>

#include "support/program.h"

namespace kapu {
namespace {

TEST(RealWindowLanguageTest, InEnglishAltFOpensFileAndItsExitEndsTheProgram)
{
    KAPU_REQUIRE_X_TOOLS();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    QProcessEnvironment english;
    english.insert("LANG", "en_US.UTF-8");
    test::RunningProgram program(x, english, {}, QStringLiteral("KAPU"));  // the English title
    ASSERT_TRUE(program.Started());
    const QRect canvas = test::WaitForCanvas(x, QSize(1200, 800));
    ASSERT_FALSE(canvas.isEmpty());
    x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
    // Alt+F opens &File; x is the letter of its E&xit. Were the menu not open, x would only stamp a shape.
    x.Run("xdotool", {"key", "alt+f"});
    ASSERT_TRUE(test::WaitForMenu(x, canvas)) << "Alt+F opened no menu";
    x.Run("xdotool", {"key", "x"});
    ASSERT_TRUE(program.WaitForExit(test::kPatienceMs));
    EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.Process().exitCode(), 0);
}

}  // namespace
}  // namespace kapu

// File > Open Pictures Folder on Windows: the folder the pictures are kept in (Pictures\KAPU, made for the
// parent to see) opens in Explorer, as the shell opens a folder.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

TEST(WineFolderTest, TheFileMenuOpensThePicturesFolderInExplorer)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineProgram program(x);
    ASSERT_TRUE(program.Started());
    // Typed again should the window not have the keys yet.
    QString explorer;
    ASSERT_TRUE(test::RetryUntil(
        [&] {
            x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
            x.Run("xdotool", {"key", "alt+f"});
            x.Run("xdotool", {"key", "o"});
        },
        [&] {
            explorer = x.Run("xdotool", {"search", "--onlyvisible", "--class", "explorer.exe"}).trimmed();
            return !explorer.isEmpty();
        },
        10000))
        << "no Explorer window";
    EXPECT_EQ(x.Run("xdotool", {"getwindowname", explorer.section('\n', 0, 0)}).trimmed(), QStringLiteral("KAPU"));
    EXPECT_TRUE(QFileInfo(program.PicturesDir()).isDir()) << "the folder is made for the parent to see";
}

}  // namespace
}  // namespace kapu

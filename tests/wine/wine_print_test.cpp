// File > Print on Windows asks Windows's own printing (Qt's Windows print support, no CUPS): with no
// printer set up, as in Wine's prefix, the parent is told so in the program's language instead of a
// print dialog with nowhere to print.
#include <gtest/gtest.h>

#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

TEST(WinePrintTest, WithNoPrinterTheParentIsToldSo)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineProgram program(x);
    ASSERT_TRUE(program.Started());
    QString notice;
    EXPECT_TRUE(test::RetryUntil(
        [&] {
            x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
            x.Run("xdotool", {"key", "alt+f"});
            x.Run("xdotool", {"key", "p"});
        },
        [&] {
            notice = x.Run("xdotool", {"search", "--onlyvisible", "--name", QString::fromUtf8("^印刷$")}).trimmed();
            return !notice.isEmpty();
        },
        10000))
        << "no word of the missing printer";
}

}  // namespace
}  // namespace kapu

// The cross-built tests run through scripts/wine-run.sh, in the build's own Wine prefix: were ctest to start
// the program some other way (a binfmt handler, the user's ~/.wine), this says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#ifdef KAPU_EXPECT_WINE_RUN
TEST(WinePrefixTest, TheTestsRunInTheBuildsOwnPrefix)
{
    const char* wrapper = std::getenv("KAPU_WINE_RUN");
    const char* prefix = std::getenv("WINEPREFIX");
    ASSERT_NE(wrapper, nullptr) << "not started by scripts/wine-run.sh";
    ASSERT_NE(prefix, nullptr);
    EXPECT_EQ(std::string(prefix), wrapper);
}
#endif

// Opening a library while the program runs, as the sound outputs do with theirs.
#include "posix/shared_library.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace kapu {
namespace {

// The list applies X to each function name; the table built from it has a pointer member for each,
// called below as c->getpid().
#define KAPU_C_FUNCTIONS(X) X(strlen) X(getpid)
KAPU_LIBRARY_TABLE(CLibrary, KAPU_C_FUNCTIONS);

TEST(SharedLibraryTest, FindsWhatALoadedLibraryHasAndNothingElse)
{
    const SharedLibrary c("libc.so.6");
    ASSERT_TRUE(c.Loaded());
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(c.Find("strlen", length));
    EXPECT_EQ(length("kapu"), 4u);
    // Starts as a real function so that the null check below proves that a failed Find clears the
    // pointer, rather than leaving it as it was.
    void (*missing)() = &std::abort;
    EXPECT_FALSE(c.Find("kapu_no_such_function", missing));
    EXPECT_EQ(missing, nullptr);

    const SharedLibrary absent("libkapu-no-such-library.so.0");
    EXPECT_FALSE(absent.Loaded());
    length = &std::strlen;
    EXPECT_FALSE(absent.Find("strlen", length));
    EXPECT_EQ(length, nullptr);
}

TEST(SharedLibraryTest, ATableIsFilledWholeOrRefused)
{
    const CLibrary* c = OpenedOnce<CLibrary>("libc.so.6");
    ASSERT_NE(c, nullptr);
    // Compares addresses: a second request for the same library must give back the same table, not
    // an equal copy.
    EXPECT_EQ(c, OpenedOnce<CLibrary>("libc.so.6"));  // opened once
    EXPECT_EQ(c->getpid(), getpid());

    CLibrary missing;
    EXPECT_FALSE(missing.Open("libkapu-no-such-library.so.0"));
    EXPECT_EQ(missing.strlen, nullptr);
}

}  // namespace
}  // namespace kapu

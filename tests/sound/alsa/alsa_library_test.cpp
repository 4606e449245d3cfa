// Every function ALSA's output calls is in the installed libasound.
#include "sound/alsa/alsa_library.h"

#include <gtest/gtest.h>

namespace kapu {
namespace {

TEST(AlsaLibraryTest, TheInstalledLibraryHasEveryFunction)
{
    const AlsaLibrary* alsa = Alsa();
    ASSERT_NE(alsa, nullptr);
#define KAPU_EXPECT_FOUND(name) EXPECT_NE(alsa->name, nullptr) << #name;
    KAPU_ALSA_FUNCTIONS(KAPU_EXPECT_FOUND)
#undef KAPU_EXPECT_FOUND
}

}  // namespace
}  // namespace kapu

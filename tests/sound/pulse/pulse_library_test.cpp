// Every function the sound server's output calls is in the installed libpulse.
#include "sound/pulse/pulse_library.h"

#include <gtest/gtest.h>

namespace kapu {
namespace {

TEST(PulseLibraryTest, TheInstalledLibraryHasEveryFunction)
{
    const PulseLibrary* pulse = Pulse();
    ASSERT_NE(pulse, nullptr);
#define KAPU_EXPECT_FOUND(name) EXPECT_NE(pulse->name, nullptr) << #name;
    KAPU_PULSE_FUNCTIONS(KAPU_EXPECT_FOUND)
#undef KAPU_EXPECT_FOUND
}

}  // namespace
}  // namespace kapu

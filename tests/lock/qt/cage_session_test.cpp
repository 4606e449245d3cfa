// The login session that is only the child lock: cage runs `kapu --lock` alone (here on its X11 back end
// inside a private Xvfb, so that xdotool's keys reach it as real keyboard input), and the way out ends the
// program and with it the session, with status 0.
#include <gtest/gtest.h>

#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

TEST(CageSessionTest, TheWayOutEndsTheSession)
{
    KAPU_REQUIRE_X_TOOLS();
    KAPU_REQUIRE_TOOLS("cage", "Xwayland");
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    QProcessEnvironment env;
    env.insert("DISPLAY", x.Display());
    env.insert("WLR_BACKENDS", "x11");
    env.insert("WLR_RENDERER", "pixman");
    env.insert("QT_QPA_PLATFORM", "wayland");
    test::SilentSound(env);
    test::Compositor cage("cage", {"--", KAPU_BINARY, "--lock"}, env);
    ASSERT_TRUE(cage.Running());
    // The lock's fresh canvas shows in cage's output window once the program is up.
    const QImage shot = test::WaitForScreen(
        x, [](const QImage& s) { return test::FindColour(s, test::kFreshCanvas).width() > 500; }, 60000);
    ASSERT_GT(test::FindColour(shot, test::kFreshCanvas).width(), 500) << "the lock never showed";

    x.Run("xdotool", {"mousemove", "300", "300"});  // the keys go to the window under the pointer
    x.Run("xdotool", {"key", "--delay", "100", "alt+F4", "Escape", "ctrl+alt+BackSpace", "super"});
    EXPECT_EQ(cage.WaitForExit(1000), -1) << "a key ended the session";
    x.Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                      "shift", "keyup", "ctrl"});
    EXPECT_EQ(cage.WaitForExit(30000), 0) << "the way out did not end the session";
}

}  // namespace
}  // namespace kapu

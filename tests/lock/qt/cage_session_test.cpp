// The login session that is only the child lock: cage runs the session's command (the program in child lock
// on cage's X server), here on cage's X11 back end inside a private Xvfb, so that xdotool's keys reach it as
// real keyboard input; the lock holds there (a kiosk compositor has no shortcuts to stop), and the way out
// ends the program and with it the session, with status 0.
#include <gtest/gtest.h>

#include <QFile>
#include <utility>

#include "support/compositor.h"
#include "support/program.h"

namespace kapu {
namespace {

// How long a key is given to stamp before it is typed again.
constexpr int kKeyAttemptMs = 5000;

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
    env.insert("KAPU_LOCK_TRACE", "1");
    test::SilentSound(env);
    const test::SharedProgram kapu(QStringLiteral(KAPU_BINARY));  // cage runs as nobody under root
    ASSERT_FALSE(kapu.Path().isEmpty());
    const QStringList session = test::LockSessionArguments(kapu.Path());
    ASSERT_FALSE(session.isEmpty()) << "the session's desktop file has no cage command";
    test::Compositor cage("cage", session, env);
    ASSERT_TRUE(cage.Running());
    // The lock's fresh canvas shows in cage's output window once the program is up.
    const QImage shot = test::WaitForScreen(
        x, [](const QImage& s) { return test::FindColour(s, test::kFreshCanvas).width() > 500; }, 60000);
    ASSERT_GT(test::FindColour(shot, test::kFreshCanvas).width(), 500) << "the lock never showed";
    const auto said = [&] {
        QFile file(cage.SharedDir() + "/lock.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(test::WaitUntil([&] { return said().contains("kapu: lock held"); })) << said().toStdString();
    EXPECT_FALSE(said().contains("kapu: lock unknowable")) << said().toStdString();

    // The keys go to the window under the pointer, once cage has given it the keyboard: a note key comes
    // again until it stamps.
    x.Run("xdotool", {"mousemove", "300", "300"});
    // A stamp is what changed since the last one: the stamps of neighbouring keys may overlap.
    const QRect lock = test::FindColour(shot, test::kFreshCanvas);  // above the status line
    QImage last = shot.copy(lock);
    const auto stamped = [&] {
        QImage now = x.Screenshot(lock);
        if (test::CountChanged(last, now) <= test::kStampMarks) return false;
        last = std::move(now);
        return true;
    };
    const auto typeNote = [&] { x.Run("xdotool", {"key", "z"}); };
    ASSERT_TRUE(test::RetryUntil(typeNote, stamped, kKeyAttemptMs)) << "the lock never took the keys";
    // The keys that end sessions elsewhere, then X: once it stamps, they have all been handled.
    x.Run("xdotool", {"key", "--delay", "100", "alt+F4", "Escape", "ctrl+alt+BackSpace", "super", "x"});
    ASSERT_TRUE(test::WaitUntil(stamped)) << "X after them stamped nothing";
    EXPECT_EQ(cage.WaitForExit(0), -1) << "a key ended the session";
    x.Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                      "shift", "keyup", "ctrl"});
    EXPECT_EQ(cage.WaitForExit(test::kPatienceMs), 0) << "the way out did not end the session";
}

}  // namespace
}  // namespace kapu

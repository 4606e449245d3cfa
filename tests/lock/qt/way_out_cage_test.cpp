// The login session that is only the child lock, left by touch: cage runs the session's command (the
// program in child lock on cage's X server), here on cage's Wayland back end inside a headless kwin_wayland,
// whose fake input is the touchscreen that cage hands on. The lock knows it is in the kiosk (it holds, and
// warns of no gestures), and two thumbs held in the corners and the word tapped end the program and with it
// the session, with status 0.
//
// The session runs the program on cage's X server: cage 0.1.4 (Debian 12) sends its Wayland clients no
// touch frames, and Qt's Wayland plugin hands a touch on only at a frame (or once every finger is up), so
// that on Wayland a held thumb reaches the program only when it lifts. Its X server passes each touch at once.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <map>

#include "support/compositor.h"
#include "support/desktop_session.h"
#include "support/program.h"
#include "support/wait.h"

namespace kapu {
namespace {

using test::DesktopSession;
using Action = DesktopSession::TouchAction;

TEST(CageWayOutTest, TwoThumbsAndTheWordEndTheSession)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    KAPU_REQUIRE_TOOLS("cage");
    // cage's window (its one output) at KWin's top-left, without a frame: its pixels are KWin's.
    DesktopSession::Options options{DesktopSession::Shell::KWin, false, false, true};
    options.windowRules =
        "[General]\ncount=1\nrules=1\n\n[1]\nDescription=cage\ntitle=wlroots\ntitlematch=2\n"
        "noborder=true\nnoborderrule=2\nposition=0,0\npositionrule=2\n";
    DesktopSession desktop(options);
    ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
    // cage runs as nobody under root: KWin's socket is opened to it.
    const QProcessEnvironment kwin = desktop.Environment();
    const QString socket = kwin.value("XDG_RUNTIME_DIR") + "/" + kwin.value("WAYLAND_DISPLAY");
    ASSERT_EQ(chmod(kwin.value("XDG_RUNTIME_DIR").toLocal8Bit().constData(), 0711), 0);
    ASSERT_EQ(chmod(socket.toLocal8Bit().constData(), 0777), 0);
    // wlroots' Wayland back end (0.15) takes a touchscreen only when the seat gets one after it started:
    // KWin's is plugged in once cage runs.
    desktop.UnplugTouchscreen();
    const test::SharedProgram kapu(QStringLiteral(KAPU_BINARY));
    ASSERT_FALSE(kapu.Path().isEmpty());
    QProcessEnvironment env;
    env.insert("WLR_BACKENDS", "wayland");
    env.insert("WLR_RENDERER", "pixman");
    env.insert("WAYLAND_DISPLAY", socket);
    env.insert("KAPU_LOCK_TRACE", "1");
    test::SilentSound(env);
    const QStringList session = test::LockSessionArguments(kapu.Path());
    ASSERT_FALSE(session.isEmpty()) << "the session's desktop file has no cage command";
    test::Compositor cage("cage", session, env);
    ASSERT_TRUE(cage.Running());
    const auto said = [&] {
        QFile file(cage.SharedDir() + "/lock.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    ASSERT_TRUE(test::WaitUntil([&] { return said().contains("kapu: lock way out: places"); })) << said().toStdString();
    // The kiosk is known from its X server: the keys held, and no doubt of them.
    EXPECT_TRUE(said().contains("kapu: lock held")) << said().toStdString();
    EXPECT_FALSE(said().contains("kapu: lock unknowable")) << said().toStdString();
    ASSERT_TRUE(desktop.PlugInTouchscreen());
    const QRegularExpressionMatch places =
        QRegularExpression("kapu: lock way out: places (\\d+),(\\d+) (\\d+),(\\d+) ").match(said());
    ASSERT_TRUE(places.hasMatch()) << said().toStdString();
    const QPointF topLeft(places.captured(1).toInt(), places.captured(2).toInt());
    const QPointF bottomRight(places.captured(3).toInt(), places.captured(4).toInt());

    // The thumbs land one report after the other and stay. The first lands again until the lock has it:
    // the lock takes the touchscreen that came a moment after cage handed it on.
    ASSERT_TRUE(test::RetryUntil(
        [&] {
            desktop.Touch({{Action::Up, 1, {}}});
            desktop.Touch({{Action::Down, 1, topLeft}});
        },
        [&] { return said().contains("kapu: lock way out: landing"); }, 1000))
        << said().toStdString();
    ASSERT_TRUE(desktop.Touch({{Action::Down, 2, bottomRight}}));
    ASSERT_TRUE(test::WaitUntil([&] { return said().contains("kapu: lock way out: panel shown:"); }))
        << said().toStdString();
    ASSERT_TRUE(desktop.Touch({{Action::Up, 1, {}}}));
    ASSERT_TRUE(desktop.Touch({{Action::Up, 2, {}}}));
    std::map<QChar, QPointF> tiles;
    for (auto it = QRegularExpression(" (\\w)@(\\d+),(\\d+)").globalMatch(said()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tiles[m.captured(1).at(0)] = QPointF(m.captured(2).toInt(), m.captured(3).toInt());
    }
    ASSERT_EQ(tiles.size(), 12u) << said().toStdString();
    int typed = 0;
    for (const QChar letter : {'Q', 'U', 'I', 'T'}) {
        ASSERT_TRUE(desktop.Touch({{Action::Down, 3, tiles.at(letter)}}));
        ASSERT_TRUE(desktop.Touch({{Action::Up, 3, {}}}));
        const QString next = QString("kapu: lock way out: typed %1").arg(++typed);
        if (typed < 4) {
            ASSERT_TRUE(test::WaitUntil([&] { return said().contains(next); })) << said().toStdString();
        }
    }
    EXPECT_EQ(cage.WaitForExit(test::kPatienceMs), 0) << "the way out did not end the session:\n"
                                                      << said().toStdString();
    EXPECT_TRUE(said().contains("kapu: lock way out: passed"));
    EXPECT_FALSE(said().contains("kapu: lock hands: touchscreen")) << "the kiosk was taken to have gestures";
}

}  // namespace
}  // namespace kapu

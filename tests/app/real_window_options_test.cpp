// The options in a real X window: --mute opens no sound device (ALSA's file plugin as the default device,
// which writes the tones into a file, writes none) and maps no sound library, and no program on X11 maps a
// Wayland one; --sticky-mouse draws between clicks with no button held.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "support/program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);
// How long a muted program is watched for a sound file after its stamps showed.
constexpr int kNoSoundObservationMs = 2000;

TEST(RealWindowOptionsTest, MuteOpensNoSoundDeviceAlsoInTheChildLock)
{
    KAPU_REQUIRE_X_TOOLS();
    const struct {
        QStringList args;
        bool sounds;
    } runs[] = {{{}, true}, {{"--mute"}, false}, {{"--lock", "--mute"}, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.args.join(' ').toStdString());
        test::Xvfb x(1280, 1024);
        ASSERT_TRUE(x.Running());
        QTemporaryDir dir;
        const QString tones = dir.filePath("tones.raw");
        const QString asoundrc = dir.filePath("asoundrc");
        QFile config(asoundrc);
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QStringLiteral("pcm.!default { type file slave.pcm { type null } file \"%1\" format raw }\n")
                         .arg(tones)
                         .toUtf8());
        config.close();
        QProcessEnvironment env;
        test::SilentSound(env, asoundrc);
        test::RunningProgram program(x, env, run.args);
        ASSERT_TRUE(program.Started());
        x.Run("xdotool", {"windowfocus", "--sync", program.Window()});
        const QImage shown = test::WaitForScreen(x, [](const QImage& s) {  // the canvas, alone or on the full screen
            const QRect fresh = test::FindColour(s, test::kFreshCanvas);
            return fresh.width() >= 1200 && fresh.height() >= 800;
        });
        const int before = test::CountOtherThan(shown, test::kFreshCanvas);
        x.Run("xdotool", {"key", "--delay", "50", "d", "f", "g", "h"});
        const QImage shot = test::WaitForScreen(
            x, [&](const QImage& s) { return test::CountOtherThan(s, test::kFreshCanvas) > before + 200; });
        ASSERT_GT(test::CountOtherThan(shot, test::kFreshCanvas), before + 200) << "the note keys stamped nothing";
        // The device opens in the background after the first paint; the stamps' tones follow at once. Without
        // sound, the file is watched for a while after the stamps showed.
        const bool written = test::WaitUntil([&] { return QFileInfo(tones).size() > 0; },
                                             run.sounds ? test::kPatienceMs : kNoSoundObservationMs);
        EXPECT_EQ(written, run.sounds);
        EXPECT_EQ(QFileInfo(tones).exists(), run.sounds);
        EXPECT_EQ(program.Process().state(), QProcess::Running);
        // The sound libraries are opened by the sound alone: a muted program never maps them. With no
        // server to be found, ALSA plays.
        QFile maps(QStringLiteral("/proc/%1/maps").arg(program.Process().processId()));
        ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        EXPECT_EQ(mapped.contains("/libpulse.so"), run.sounds);
        EXPECT_EQ(mapped.contains("/libasound.so"), run.sounds);
        EXPECT_FALSE(mapped.contains("/libQt6WaylandClient.so")) << "a Wayland library on X11";
    }
}

TEST(RealWindowOptionsTest, StickyMouseDrawsBetweenClicks)
{
    KAPU_REQUIRE_X_TOOLS();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::RunningProgram program(x, {}, {"--sticky-mouse"});
    ASSERT_TRUE(program.Started());
    const QRect canvas = test::WaitForCanvas(x, QSize(1200, 800));
    ASSERT_FALSE(canvas.isEmpty());
    const auto at = [&canvas](int cx, int cy) { return canvas.topLeft() + QPoint(cx, cy); };  // y downwards
    const auto move = [&](int cx, int cy) {
        const QPoint p = at(cx, cy);
        return QStringList{"mousemove", QString::number(p.x()), QString::number(p.y())};
    };
    // Pen: click, move, move, click, then a move with the pen up. Rubber band: click, move, click, move on.
    x.Run("xdotool", move(100, 100) + QStringList{"click", "1"} + move(300, 100) + move(500, 100) +
                         QStringList{"click", "1"} + move(500, 300));
    x.Run("xdotool", move(100, 500) + QStringList{"click", "3"} + move(300, 300) + move(500, 500) +
                         QStringList{"click", "3"} + move(500, 700));
    // A last click puts the pen down where nothing else is drawn: once its dot shows, every move before it
    // has been handled.
    x.Run("xdotool", move(700, 700) + QStringList{"click", "1"});
    ASSERT_TRUE(x.WaitForPixel(at(700, 700), kWhiteLine)) << "the last click drew no dot";
    for (const int cx : {150, 300, 450}) {
        EXPECT_EQ(x.PixelAt(at(cx, 100)), kWhiteLine) << "pen, " << cx;
        EXPECT_EQ(x.PixelAt(at(cx, 500)), kWhiteLine) << "band, " << cx;
    }
    EXPECT_EQ(x.PixelAt(at(500, 200)), test::kFreshCanvas) << "the pen stayed down";
    EXPECT_EQ(x.PixelAt(at(500, 600)), test::kFreshCanvas) << "the band stayed anchored";
    EXPECT_EQ(x.PixelAt(at(200, 400)), test::kFreshCanvas) << "the band's earlier line stayed";
}

}  // namespace
}  // namespace kapu

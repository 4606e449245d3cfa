// The Windows program under Wine draws what the Linux program draws: the same drag on each, saved with
// Shift+F1, gives the same slot file byte for byte; and the save is kept as a PNG in the Pictures folder
// of the prefix's user, as Windows names it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <vector>

#include "support/pointer.h"
#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);
constexpr QSize kCanvas(1200, 800);
constexpr qint64 kSlotSize = 2880054;  // a 1200 x 800 24-bit BMP

// Screen place of a canvas point (canvas y grows upwards).
QPoint Screen(const QRect& canvas, int cx, int cy) { return canvas.topLeft() + QPoint(cx, kCanvas.height() - 1 - cy); }

// A drag with corners and a slant (the pen's joins and its stepping along a diagonal), then Shift+F1;
// the slot file's bytes once it is whole.
QByteArray DrawAndSave(const test::Xvfb& x, const QString& window, const QString& workDir)
{
    const QRect canvas = test::WaitForCanvas(x, kCanvas);
    if (canvas.isEmpty()) return {};
    x.Run("xdotool", {"windowfocus", "--sync", window});
    const std::vector<QPoint> drag = {Screen(canvas, 200, 150), Screen(canvas, 500, 150), Screen(canvas, 650, 420),
                                      Screen(canvas, 900, 300), Screen(canvas, 1000, 640)};
    if (!test::Pointer(x).Stroke(drag, kWhiteLine)) return {};
    const QString slot = workDir + QStringLiteral("/KAPU1.BMP");
    // Typed again should the window not have the keys yet.
    if (!test::RetryUntil(
            [&] {
                x.Run("xdotool", {"key", "shift+F1"});
            },
            [&] { return QFileInfo(slot).size() == kSlotSize; }, 5000))
        return {};
    QFile file(slot);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(WineDrawingTest, ADragSavesTheLinuxProgramsPixelsAndIsKeptInThePicturesFolder)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    QByteArray onLinux;
    {
        test::Xvfb x(1280, 1024);
        ASSERT_TRUE(x.Running());
        test::RunningProgram program(x);
        ASSERT_TRUE(program.Started());
        onLinux = DrawAndSave(x, program.Window(), program.WorkDir());
        ASSERT_EQ(onLinux.size(), kSlotSize) << "the Linux program saved nothing";
    }
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineProgram program(x);
    ASSERT_TRUE(program.Started());
    const QByteArray onWindows = DrawAndSave(x, program.Window(), program.WorkDir());
    ASSERT_EQ(onWindows.size(), kSlotSize) << "the Windows program saved nothing";
    EXPECT_TRUE(onWindows == onLinux) << "the slot files differ";

    // Pictures\KAPU in the user's profile, the one picture, whole and the slot's pixels.
    const QString kept = program.PicturesDir();
    QStringList pngs;
    ASSERT_TRUE(test::WaitUntil([&] {
        pngs = QDir(kept).entryList({QStringLiteral("*.png")}, QDir::Files);
        return pngs.size() == 1 && !QImage(kept + '/' + pngs.first()).isNull();
    })) << kept.toStdString();
    const QImage png = QImage(kept + '/' + pngs.first()).convertToFormat(QImage::Format_RGB32);
    const QImage bmp = QImage::fromData(onWindows, "BMP").convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(png.size(), kCanvas);
    EXPECT_TRUE(png == bmp) << "the kept picture is not the saved one";
}

}  // namespace
}  // namespace kapu

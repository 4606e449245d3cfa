// The Windows session's end (a log-off or shutdown, as Wine's `wineboot --end-session` sends it to every
// window: WM_QUERYENDSESSION, then WM_ENDSESSION) ends the program with its last picture kept, also in
// the child lock, whose window no close otherwise ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <vector>

#include "support/pointer.h"
#include "support/program.h"
#include "support/wine_program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);

TEST(WineEndTest, TheSessionsEndKeepsTheLastPicturePastTheChildLock)
{
    KAPU_REQUIRE_WINDOWS_PROGRAM();
    test::Xvfb x(1280, 1024);
    ASSERT_TRUE(x.Running());
    test::WineOptions options;
    options.args = {QStringLiteral("--lock")};
    test::WineProgram program(x, options);
    ASSERT_TRUE(program.Started());
    // The lock's canvas, whatever size it chose for the screen (its surround is of the same colour).
    const QImage shot =
        test::WaitForScreen(x, [](const QImage& s) { return test::FindColour(s, test::kFreshCanvas).width() > 400; });
    const QRect canvas = test::FindColour(shot, test::kFreshCanvas);
    ASSERT_GT(canvas.width(), 400);
    const QPoint from = canvas.topLeft() + QPoint(300, 300), to = canvas.topLeft() + QPoint(700, 500);
    ASSERT_TRUE(test::Pointer(x).Stroke({from, to}, kWhiteLine));

    ASSERT_TRUE(program.RunBeside(x, {QStringLiteral("wineboot"), QStringLiteral("--end-session")}));
    EXPECT_TRUE(program.WaitForExit(test::kPatienceMs)) << "the program outlived its session";
    const QStringList pngs = QDir(program.PicturesDir()).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_EQ(pngs.size(), 1) << program.PicturesDir().toStdString();
    const QImage kept = QImage(program.PicturesDir() + '/' + pngs.first()).convertToFormat(QImage::Format_RGB32);
    int line = 0;
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x) line += kept.pixel(x, y) == kWhiteLine;
    EXPECT_GT(line, 400) << "the kept picture is not the drawing";  // the stroke is 450 pixels long
}

}  // namespace
}  // namespace kapu

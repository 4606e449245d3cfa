// Printing from the real program's File menu through Qt's print dialog, on a CUPS daemon of the test's
// own (support/print_server.h): the dialog comes up, Print sends the job, and the page holds the drawing.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "support/pointer.h"
#include "support/print_server.h"
#include "support/program_fixture.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);

class RealWindowPrintTest : public test::FocusedProgramOnXvfbTest {
protected:
    void SetUp() override
    {
        KAPU_REQUIRE_PRINT_SERVER();
        cups = std::make_unique<test::PrintServer>();
        ASSERT_TRUE(cups->Running()) << cups->Log().toStdString();
        FocusedProgramOnXvfbTest::SetUp();
    }
    QProcessEnvironment LanguageEnvironment() const override
    {
        QProcessEnvironment env;
        cups->AddTo(env);
        return env;
    }
    std::unique_ptr<test::PrintServer> cups;
};

TEST_F(RealWindowPrintTest, FilePrintThroughTheDialogPrintsTheDrawing)
{
    const QPoint from = canvas.topLeft() + QPoint(200, 400), to = canvas.topLeft() + QPoint(1000, 400);
    ASSERT_TRUE(test::Pointer(*x).Stroke({from, (from + to) / 2, to}, kWhiteLine));
    Xdo({"key", "alt+f"});
    ASSERT_TRUE(test::WaitForMenu(*x, canvas));
    Xdo({"key", "p"});
    const std::optional<QString> dialog = x->WaitForWindow(QString::fromUtf8("印刷"));
    ASSERT_TRUE(dialog) << "no print dialog";
    // Its default button prints, once the dialog has the keyboard.
    ASSERT_TRUE(test::RetryUntil(
        [&] {
            Xdo({"windowfocus", "--sync", *dialog});
        },
        [&] { return WaitForKeyboard(*dialog); }, 2000));
    Xdo({"key", "Return"});
    const std::optional<QString> job = cups->WaitForJob(test::kPatienceMs);
    ASSERT_TRUE(job) << cups->Log().toStdString();

    QTemporaryDir dir;
    QProcess render;
    render.start("pdftoppm", {"-r", "50", "-png", "-singlefile", *job, dir.filePath("page")});
    ASSERT_TRUE(render.waitForFinished(test::kPatienceMs) && render.exitCode() == 0);
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    // The canvas's colour over a large part of the page, and the stroke's across it.
    int canvasPixels = 0, linePixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int xx = 0; xx < page.width(); ++xx) {
            const QRgb c = page.pixel(xx, y);
            if (std::abs(qRed(c) - 32) < 6 && std::abs(qGreen(c) - 32) < 6 && std::abs(qBlue(c) - 32) < 6)
                ++canvasPixels;
            if (std::abs(qRed(c) - 223) < 10 && std::abs(qBlue(c) - 223) < 10 && std::abs(qGreen(c) - 223) < 10)
                ++linePixels;
        }
    EXPECT_GT(canvasPixels, page.width() * page.height() / 2);
    EXPECT_GT(linePixels, 100) << "the stroke is not on the page";
    EXPECT_EQ(program->Process().state(), QProcess::Running);
}

}  // namespace
}  // namespace kapu

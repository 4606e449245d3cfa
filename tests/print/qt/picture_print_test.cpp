// Printing the picture on a real CUPS daemon of the test's own (support/print_server.h): the job
// arrives, and its page, rendered back to pixels, holds the whole picture at the printed scale, turned to
// the page, centred, with its colours exactly and no lossy compression.
#include "print/qt/picture_print.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "support/print_server.h"
#include "support/wait.h"

namespace kapu {
namespace {

// Four quarters of their own colours, so that where each lands tells how the picture was turned.
const QRgb kQuarters[2][2] = {{qRgb(220, 30, 30), qRgb(30, 200, 30)}, {qRgb(30, 30, 220), qRgb(230, 210, 20)}};

QImage Quarters(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, kQuarters[y * 2 / h][x * 2 / w]);
    return image;
}

// The page at `dpi`, through poppler.
QImage Render(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-png", "-singlefile", pdf, dir.filePath("page")});
    if (!p.waitForFinished(test::kPatienceMs) || p.exitCode() != 0) return {};
    return QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_RGB32);
}

QRect InkBox(const QImage& page)
{
    int x0 = page.width(), y0 = page.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((page.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

bool Near(QRgb a, QRgb b, int tolerance = 6)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

TEST(PicturePrintTest, TheJobHoldsTheWholePictureTurnedToTheUprightPageCentredAndLossless)
{
    KAPU_REQUIRE_PRINT_SERVER();
    test::PrintServer cups;
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    qputenv("CUPS_SERVER", cups.Socket().toUtf8());
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(test::PrintServer::Printer()));

    constexpr int kW = 600, kH = 400;
    const QImage picture = Quarters(kW, kH);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrinterName(test::PrintServer::Printer());
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setColorMode(QPrinter::Color);  // as the dialog starts
    ASSERT_TRUE(PrintPicture(picture, printer));
    const std::optional<QString> job = cups.WaitForJob(test::kPatienceMs);
    ASSERT_TRUE(job) << cups.Log().toStdString();

    QFile file(*job);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_FALSE(pdf.contains("/DCTDecode")) << "the picture went through JPEG";

    // The printed scale: one canvas pixel a little over one rendered pixel at 100 dpi on A4.
    const QImage page = Render(*job, 100);
    ASSERT_FALSE(page.isNull());
    const QRect box = InkBox(page);
    ASSERT_FALSE(box.isEmpty());
    // Turned: the picture's 400 rows run across the page, its 600 columns down it, proportions kept.
    EXPECT_NEAR(static_cast<double>(box.height()) / box.width(), 600.0 / 400.0, 0.02);
    EXPECT_NEAR(box.center().x(), page.width() / 2.0, 3) << "not centred across";
    EXPECT_NEAR(box.center().y(), page.height() / 2.0, 3) << "not centred down";
    EXPECT_GT(box.width(), page.width() * 8 / 10) << "not fitted to the page";
    // Every canvas point at the printed scale, away from the quarters' edges: its own colour. Turned a quarter
    // clockwise, the picture's top runs down the page's right edge.
    const double scale = box.width() / static_cast<double>(kH);
    int compared = 0, wrong = 0;
    for (int v = 8; v < kH; v += 16)
        for (int u = 8; u < kW; u += 16) {
            if (std::abs(u - kW / 2) < 8 || std::abs(v - kH / 2) < 8) continue;
            const QPoint at(qRound(box.right() - (v + 0.5) * scale), qRound(box.top() + (u + 0.5) * scale));
            ++compared;
            if (!Near(page.pixel(at), picture.pixel(u, v))) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << "of " << compared << " points";
    if (wrong) page.save(QDir::temp().filePath("kapu-print-failure.png"));  // to look at
}

TEST(PicturePrintTest, WithNoPrinterTheDialogIsNotOfferedAndNothingIsSent)
{
    // A daemon that does not answer: the desktop has no printer.
    qputenv("CUPS_SERVER", "/nonexistent/kapu-test/cups.sock");
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty());
    // The message box that says so, closed as a parent would.
    bool told = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            told = box->inherits("QMessageBox");
            box->close();
        }
    });
    closer.start();
    EXPECT_FALSE(PrintPictureWithDialog(Quarters(60, 40), nullptr));
    EXPECT_TRUE(told);
}

}  // namespace
}  // namespace kapu

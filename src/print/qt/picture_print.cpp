#include "print/qt/picture_print.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "print/page_fit.h"

namespace kapu {
namespace {

const char* const kContext = "Print";

QString Text(const char* source) { return QCoreApplication::translate(kContext, source); }

}  // namespace

bool PrintPicture(const QImage& picture, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Flate rather than JPEG: the child's lines and colours exactly as drawn.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    const PagePlacement place = FitOnPage(picture.width(), picture.height(), area.width(), area.height());
    if (place.turned) {
        // The picture's top runs down the page's right edge: a quarter turn clockwise.
        painter.translate(place.x + place.width, place.y);
        painter.rotate(90);
        painter.drawImage(QRectF(0, 0, place.height, place.width), picture);
    } else {
        painter.drawImage(QRectF(place.x, place.y, place.width, place.height), picture);
    }
    return painter.end();
}

bool PrintPictureWithDialog(const QImage& picture, QWidget* owner)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QMessageBox::information(owner, Text(QT_TRANSLATE_NOOP("Print", "印刷")),
                                 Text(QT_TRANSLATE_NOOP("Print",
                                                        "プリンターが見つかりません。プリンターを設定してから、"
                                                        "もう一度ためしてください。")));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("KAPU"));
    // A child's drawing is colours: in colour unless the parent chooses otherwise (Qt would start in grey
    // for a printer that does not say it prints colour).
    printer.setColorMode(QPrinter::Color);
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(Text(QT_TRANSLATE_NOOP("Print", "印刷")));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    return PrintPicture(picture, printer);
}

}  // namespace kapu

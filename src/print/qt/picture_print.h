// Printing the picture for the parent, through the system's print dialog (CUPS's on Linux, Windows's
// own): the whole picture, fitted to the page (print/page_fit.h), embedded without lossy compression.
#pragma once

#include <QImage>

class QPrinter;
class QWidget;

namespace kapu {

// Shows the print dialog over `owner` and prints the picture on the printer chosen. Where the desktop has
// no printer, a message says so instead. True when a job was sent.
bool PrintPictureWithDialog(const QImage& picture, QWidget* owner);

// Prints the picture on one page of a printer already set up; false when the printer would not start.
bool PrintPicture(const QImage& picture, QPrinter& printer);

}  // namespace kapu

// A compiled help file on Windows: the shell's viewer for its type (HTML Help for .chm), through the
// file's association.
#include <QDesktopServices>
#include <QUrl>

#include "res/qt/help_windows.h"

namespace kapu {

void OpenHelpWithDesktop(const QString& absolutePath, QWidget* owner)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath))) ShowOwnHelp(owner);
}

}  // namespace kapu

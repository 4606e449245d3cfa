#include "res/qt/help_windows.h"

#include "res/qt/translations.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QUrl>
#include <algorithm>

namespace kapu {

QString HelpDocument()
{
    // The Japanese original, the language's own edition where there is one, English for the others.
    const QString language = CurrentLanguage();
    if (language == QLatin1String(kSourceLanguage)) return QStringLiteral(":/kapu/help/kapu-help.html");
    const QString edition = QStringLiteral(":/kapu/help/kapu-help.%1.html").arg(language);
    return QFile::exists(edition) ? edition : QStringLiteral(":/kapu/help/kapu-help.%1.html").arg(kFallbackLanguage);
}

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner)
{
    setWindowFlags(Qt::Window);
    // Closing only hides the window, so ShowOwnHelp can show the same one again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setOpenExternalLinks(true);
    // Turns the resource path ":/kapu/..." into the URL "qrc:/kapu/..." that the browser loads.
    setSource(QUrl(QStringLiteral("qrc") + HelpDocument()));
    setWindowTitle(documentTitle());
    // Over the middle of its owner and wholly on the owner's screen, also where no window manager places it.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // At most nine tenths of the screen: an area of 1024 x 600 gives 640 x 540.
    resize(std::min(640, area.width() * 9 / 10), std::min(640, area.height() * 9 / 10));
    QRect place(QPoint(), size());
    place.moveCenter(owner ? owner->window()->frameGeometry().center() : area.center());
    // QRect::right() is left + width - 1, hence the + 1. The window being smaller than the area
    // keeps the upper bound above the lower, as std::clamp requires.
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - place.height()));
    move(place.topLeft());
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent* event)
{
    QTextBrowser::closeEvent(event);
    if (QWidget* owner = parentWidget()) owner->window()->activateWindow();
}

void ShowOwnHelp(QWidget* owner)
{
    // One help window, kept by its owner and shown again on every request.
    static QPointer<HelpWindow> window;
    // The pointer turns null when the owner deletes the window, and the next request makes a new
    // one. While a window exists, a different owner passed in has no effect.
    if (!window) window = new HelpWindow(owner);
    window->show();
    window->raise();
    window->activateWindow();
}

void OpenHelp(const QString& fileName, QWidget* owner)
{
    const QFileInfo file(fileName);
    if (!file.isFile()) {
        ShowOwnHelp(owner);
        return;
    }
    OpenHelpWithDesktop(file.absoluteFilePath(), owner);
}

}  // namespace kapu

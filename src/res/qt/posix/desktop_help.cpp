// A compiled help file on a Linux desktop: shown only where the desktop names a viewer for its type,
// asked without waiting (xdg-mime), and opened by xdg-open.
#include <QPointer>
#include <QProcess>

#include "res/qt/help_windows.h"

namespace kapu {

void OpenHelpWithDesktop(const QString& absolutePath, QWidget* owner)
{
    QPointer<QWidget> guard(owner);
    auto* query = new QProcess(owner);
    QObject::connect(query, &QProcess::finished, owner, [query, guard, absolutePath](int code) {
        const bool registered = code == 0 && !query->readAllStandardOutput().trimmed().isEmpty();
        query->deleteLater();
        if (!guard) return;
        if (!registered || !QProcess::startDetached(QStringLiteral("xdg-open"), {absolutePath})) ShowOwnHelp(guard);
    });
    QObject::connect(query, &QProcess::errorOccurred, owner, [query, guard](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        query->deleteLater();
        if (guard) ShowOwnHelp(guard);
    });
    query->start(QStringLiteral("xdg-mime"),
                 {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/vnd.ms-htmlhelp")});
}

}  // namespace kapu

#include "app/startup_guard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace kapu {
namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

QtMessageHandler g_qtHandler = nullptr;
std::vector<HeldMessage> g_held;

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
        std::fprintf(stderr,
                     "kapu: cannot open its window: no graphical desktop could be reached (DISPLAY=\"%s\", "
                     "WAYLAND_DISPLAY=\"%s\"); start KAPU from the desktop's menu or from a terminal on the desktop\n",
                     display.constData(), wayland.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                      context.function ? context.function : "", context.line, text});
}

}  // namespace

StartupGuard::StartupGuard() { g_qtHandler = qInstallMessageHandler(&Hold); }

StartupGuard::~StartupGuard()
{
    qInstallMessageHandler(g_qtHandler);
    for (const HeldMessage& m : g_held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        if (g_qtHandler)
            g_qtHandler(m.type, context, m.text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(m.text));
    }
    g_held.clear();
}

}  // namespace kapu

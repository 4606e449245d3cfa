/*
 * Replaces Qt's message handler for as long as a StartupGuard lives. The constructor saves the
 * previous handler, Hold queues each message or ends the process on a fatal one, and the
 * destructor restores the handler and replays the queue in order. A handler is a plain function
 * pointer, so this state sits in globals and guards must not overlap.
 */
#include "app/startup_guard.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "res/qt/translations.h"

namespace kapu {
namespace {

const char* const kNoDisplay = QT_TRANSLATE_NOOP(
    "StartupGuard",
    "kapu: ウィンドウを開けません。グラフィカルなデスクトップにつながりません（DISPLAY=\"%1\"、"
    "WAYLAND_DISPLAY=\"%2\"）。KAPU はデスクトップのメニューか、デスクトップの上の端末から起動してください");

// The line for a parent, in the desktop's language: the application object, which would hold the
// translations, never came to be, so the translation is looked up here.
QString NoDisplayMessage(const QByteArray& display, const QByteArray& wayland)
{
    QTranslator translator;
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), ShippedLanguages());
    QString text;
    if (translator.load(QStringLiteral("kapu_") + language, QStringLiteral(":/i18n")))
        text = translator.translate("StartupGuard", kNoDisplay);
    // With no catalogue loaded or no entry in it, the Japanese source is shown.
    if (text.isEmpty()) text = QString::fromUtf8(kNoDisplay);
    // Both values go in with one call, so a "%2" inside the first is not taken for a placeholder.
    return text.arg(QString::fromLocal8Bit(display), QString::fromLocal8Bit(wayland));
}

// Owns copies of the strings, because the context's pointers need not outlive the handler call.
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
        std::fprintf(stderr, "%s\n", NoDisplayMessage(display, wayland).toUtf8().constData());
        std::fflush(stderr);
        // Returning from a fatal message would let Qt abort. _Exit runs no destructors, so the
        // held messages are dropped.
        std::_Exit(1);
    }
    // Context pointers can be null, which std::string cannot take; empty stands for null until the
    // replay.
    g_held.push_back({type, context.category ? context.category : "", context.file ? context.file : "",
                      context.function ? context.function : "", context.line, text});
}

}  // namespace

StartupGuard::StartupGuard() { g_qtHandler = qInstallMessageHandler(&Hold); }

StartupGuard::~StartupGuard()
{
    // Restored first, so that a message raised during the replay does not grow g_held under the
    // loop.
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

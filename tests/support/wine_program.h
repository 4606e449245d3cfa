// Running the Windows program (build-windows/kapu/kapu.exe, as it is left ready to run) under Wine on a
// private X server, in a Wine prefix of the test's own: a copy of the build's template prefix
// (scripts/wine-run.sh), with its own registry, user folders and language, started afresh for each program.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "support/xvfb.h"

namespace kapu::test {

// Whether the Windows program has been built (make windows); the Wine tests fail without it in CI, whose
// Windows stage builds it first, and skip elsewhere.
bool HaveWindowsProgram();
#define KAPU_REQUIRE_WINDOWS_PROGRAM()                                                         \
    do {                                                                                       \
        KAPU_REQUIRE_X_TOOLS();                                                                \
        if (!::kapu::test::HaveWindowsProgram()) {                                             \
            if (qgetenv("CI") == "true") FAIL() << "no " KAPU_WINDOWS_PROGRAM;                 \
            GTEST_SKIP() << KAPU_WINDOWS_PROGRAM " is not built (make windows, on Debian 12)"; \
        }                                                                                      \
    } while (false)

struct WineOptions {
    // The language Wine gives Windows (its LANG): Japanese unless a test says.
    QString locale = QStringLiteral("ja_JP.UTF-8");
    // The main window's title in that language.
    QString title = QString::fromUtf8("ノルカポ for Windows");
    // The screens' DPI as Windows's display settings give it (96 is 100 %, 144 is 150 %).
    int dpi = 96;
    // A sound server for Wine's audio (its PULSE_SERVER); empty: sound that goes nowhere.
    QString pulseServer;
    QStringList args;
    // Set on top of the rest (KAPU_LOCK_TRACE, ...).
    QProcessEnvironment extraEnv;
};

class WineProgram {
public:
    // Starts kapu.exe on the display in a fresh working folder (where its picture slots go) and waits for
    // its main window; check Started().
    WineProgram(const Xvfb& x, const WineOptions& options = {});
    // Ends every process of the prefix (Wine's server with them).
    ~WineProgram();
    WineProgram(const WineProgram&) = delete;
    WineProgram& operator=(const WineProgram&) = delete;

    bool Started() const { return m_started; }
    const QString& Window() const { return m_window; }
    // The Linux path of the folder the program started in.
    QString WorkDir() const { return m_dir.filePath(QStringLiteral("work")); }
    // The prefix's own Pictures\KAPU, where the program keeps its pictures.
    QString PicturesDir() const;
    QProcess& Process() { return m_process; }
    // What it wrote on stderr so far.
    const QString& Errors();
    // Waits until `text` shows on stderr at or after position `from` of Errors(); false on timeout.
    bool WaitForError(const QString& text, qsizetype from = 0, int timeoutMs = kPatienceMs);
    // Waits until the process has ended by itself; false on timeout.
    bool WaitForExit(int timeoutMs);
    // Runs a Windows command in the program's prefix while it runs (wineboot --end-session, ...); whether
    // it succeeded.
    bool RunBeside(const Xvfb& x, const QStringList& command);

private:
    QString Prefix() const { return m_dir.filePath(QStringLiteral("prefix")); }
    // Runs a Windows command in the prefix before the program starts (reg add ...); whether it succeeded.
    bool RunInPrefix(const QStringList& command, const QProcessEnvironment& env);
    QProcessEnvironment Environment(const Xvfb& x, const WineOptions& options) const;

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_window;
    QString m_errors;
    bool m_started = false;
};

}  // namespace kapu::test

// A CUPS daemon of the test's own: private configuration, spool and socket in a scratch folder, and one
// printer, "kaputest", the default, whose backend (a script in the daemon's private ServerBin) keeps every
// document it receives as a file. Clients reach it with CUPS_SERVER set to its socket.
//
// What works (CUPS 2.4, as root, no avahi, no system daemon): `cupsd -f -c DIR/cupsd.conf -s
// DIR/cups-files.conf` with `Listen DIR/cups.sock`, `Browsing No`, a policy that allows everything, and
// ServerBin, RequestRoot, TempDir (mode 1777), CacheDir, StateDir and the logs all under DIR (ServerBin's
// daemon/ and notifier/ linked to the system's). A backend there with mode 0700 runs as root: called with no
// arguments it names its device ("direct keep ..."), with a job it copies the file named in its sixth
// argument (stdin when none) into the output folder, under a temporary name that is then renamed, so a
// document is there whole or not at all. `lpadmin -p kaputest -E -v keep:/` makes a raw queue (no driver,
// no filters: the document reaches the backend as the client sent it, a PDF from Qt), `lpadmin -d` the default.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <optional>

namespace kapu::test {

class PrintServer {
public:
    PrintServer();
    ~PrintServer();
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    bool Running() const { return m_running; }
    QString Socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    static QString Printer() { return QStringLiteral("kaputest"); }
    // CUPS_SERVER for clients (this process included: call before anything asks CUPS).
    void AddTo(QProcessEnvironment& env) const { env.insert(QStringLiteral("CUPS_SERVER"), Socket()); }
    // Waits until the printer has received a job; the path of its document.
    std::optional<QString> WaitForJob(int timeoutMs) const;
    // The daemon's log, for a failure's message.
    QString Log() const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    bool m_running = false;
};

// cupsd runs only as root here (its spool and its backends' rights).
bool CanRunPrintServer();

}  // namespace kapu::test

#define KAPU_REQUIRE_PRINT_SERVER()                                                         \
    do {                                                                                    \
        if (!::kapu::test::CanRunPrintServer()) {                                           \
            if (qgetenv("CI") == "true") FAIL() << "cupsd or lpadmin missing, or not root"; \
            GTEST_SKIP() << "a private cupsd needs root, cupsd and lpadmin";                \
        }                                                                                   \
    } while (false)

/*
 * Sets up, watches and stops a private cupsd for tests. The constructor builds a scratch folder
 * tree, writes a backend script and two configuration files into it, starts the daemon, and adds
 * the printer once lpstat gets an answer. Failing at a step it checks, it returns early and
 * Running() stays false. A printed document travels from the client through the socket and the
 * backend into "out", where WaitForJob polls for it. The folder is shared by the configuration,
 * the socket, the documents and the log, so all paths derive from it.
 */
#include "support/print_server.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/wait.h"

namespace kapu::test {
namespace {

// True only when the whole text was accepted and, if asked for, the rights were set. Empty
// permissions mean the file keeps those it was created with.
bool WriteFile(const QString& path, const QByteArray& text, QFile::Permissions permissions = {})
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) return false;
    file.close();
    return permissions == QFile::Permissions() || file.setPermissions(permissions);
}

// lpstat / lpadmin against the daemon; their exit status and output.
std::pair<int, QString> Client(const QString& socket, const QString& program, const QStringList& args)
{
    // The socket is set in the child's environment alone, so the test process keeps its own
    // CUPS_SERVER. A client that cannot start or runs out of time gives -1 and no text, which
    // callers comparing with 0 take as a failure.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), socket);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(kPatienceMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, {}};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

}  // namespace

bool CanRunPrintServer()
{
    return geteuid() == 0 &&
           !QStandardPaths::findExecutable(QStringLiteral("cupsd"), {"/usr/sbin", "/sbin"}).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {"/usr/sbin", "/usr/bin"}).isEmpty();
}

PrintServer::PrintServer()
{
    if (!m_dir.isValid() || !CanRunPrintServer()) return;
    const QString d = m_dir.path();
    for (const char* sub : {"root", "bin/backend", "spool", "tmp", "cache", "state", "log", "out"})
        QDir().mkpath(d + QLatin1Char('/') + QLatin1String(sub));
    QFile::setPermissions(d + "/tmp", QFile::Permissions(0x7777));  // the daemon's helpers write there as lp
    QFile::link(QStringLiteral("/usr/lib/cups/daemon"), d + "/bin/daemon");
    QFile::link(QStringLiteral("/usr/lib/cups/notifier"), d + "/bin/notifier");
    const QByteArray out = (d + "/out").toUtf8();
    // For job 7 the script writes out/.job-7 and renames it to out/job-7.pdf. WaitForJob's pattern
    // matches only the second name, so the two must change together. A failed cat exits with 1
    // before the mv.
    const QByteArray backend =
        "#!/bin/sh\n"
        "# No arguments: the device it offers. A job: the document, whole, into the output folder.\n"
        "if [ $# -eq 0 ]; then echo 'direct keep \"Unknown\" \"Keeps what it receives\"'; exit 0; fi\n"
        "part=\"" +
        out +
        "/.job-$1\"\n"
        "if [ -n \"$6\" ]; then cat \"$6\" > \"$part\"; else cat > \"$part\"; fi || exit 1\n"
        "mv \"$part\" \"" +
        out + "/job-$1.pdf\"\n";
    const QByteArray dir = d.toUtf8();
    const bool written =
        WriteFile(d + "/bin/backend/keep", backend, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
        WriteFile(d + "/root/cupsd.conf", "Listen " + dir +
                                              "/cups.sock\nBrowsing No\nWebInterface No\n"
                                              "DefaultAuthType None\nLogLevel info\n"
                                              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                                              "</Policy>\n") &&
        WriteFile(d + "/root/cups-files.conf",
                  "ServerRoot " + dir + "/root\nServerBin " + dir + "/bin\nDataDir /usr/share/cups\nRequestRoot " +
                      dir + "/spool\nTempDir " + dir + "/tmp\nCacheDir " + dir + "/cache\nStateDir " + dir +
                      "/state\nAccessLog " + dir + "/log/access_log\nErrorLog " + dir + "/log/error_log\nPageLog " +
                      dir + "/log/page_log\nSandboxing Relaxed\n");
    if (!written) return;
    m_daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    // With -f the daemon stays in the foreground, so m_daemon is cupsd itself and its state() and
    // terminate() apply to it.
    m_daemon.start(QStringLiteral("cupsd"), {"-f", "-c", d + "/root/cupsd.conf", "-s", d + "/root/cups-files.conf"});
    if (!m_daemon.waitForStarted(kPatienceMs)) return;
    // A started process need not listen yet, so lpstat is asked until it answers. "scheduler is
    // not running" does not contain "is running" and keeps the wait going.
    const bool up = WaitUntil([&] {
        return m_daemon.state() == QProcess::Running &&
               Client(Socket(), "lpstat", {"-r"}).second.contains(QLatin1String("is running"));
    });
    // The queue must exist before it can be made the default, hence the order; both must succeed.
    m_running = up && Client(Socket(), "lpadmin", {"-p", Printer(), "-E", "-v", "keep:/"}).first == 0 &&
                Client(Socket(), "lpadmin", {"-d", Printer()}).first == 0;
}

PrintServer::~PrintServer()
{
    // Stopped here, before the members go: m_dir is declared first and so destroyed last, and the
    // daemon never outlives its folder.
    if (m_daemon.state() != QProcess::NotRunning) {
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(10000)) {
            m_daemon.kill();
            m_daemon.waitForFinished();
        }
    }
}

std::optional<QString> PrintServer::WaitForJob(int timeoutMs) const
{
    QString found;
    WaitUntil(
        [&] {
            // Sorted by name as text, and nothing is removed: a second call finds the same
            // document again, and job-10.pdf comes before job-2.pdf.
            const QStringList jobs = QDir(m_dir.filePath("out")).entryList({"job-*.pdf"}, QDir::Files, QDir::Name);
            if (!jobs.isEmpty()) found = m_dir.filePath("out/" + jobs.first());
            return !found.isEmpty();
        },
        timeoutMs);
    return found.isEmpty() ? std::nullopt : std::optional(found);
}

QString PrintServer::Log() const
{
    // Empty when there is no log to open, as when the constructor returned before starting the
    // daemon.
    QFile log(m_dir.filePath("log/error_log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

}  // namespace kapu::test

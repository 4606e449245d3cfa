/*
 * Starts a Wayland compositor as a child process on temporary folders and runs client programs
 * against the socket it opens there. The constructor records the process id and socket name, which
 * Running() checks and Environment() hands to clients; Screenshot() goes through Run() and reads
 * the picture back from the shared folder. WaitForExit() clears the process id once the child is
 * reaped, which leaves the destructor nothing to stop. The remaining code prepares what a
 * compositor is to start: a copy of a program that other users can execute, and arguments taken
 * from a desktop file.
 */
#include "support/compositor.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <string>
#include <vector>

#include "lock/qt/posix/wayland_lock.h"
#include "support/wait.h"

extern char** environ;

namespace kapu::test {
namespace {

// Must stay equal to the ids in setpriv's arguments below, or the compositor would not own its
// folders.
constexpr uid_t kNobody = 65534;

void GiveToCompositor(const QString& path, mode_t mode)
{
    const QByteArray p = path.toLocal8Bit();
    if (getuid() == 0 && chown(p.constData(), kNobody, kNobody) != 0) return;
    chmod(p.constData(), mode);
}

}  // namespace

bool HaveTools(const QStringList& programs)
{
    for (const QString& program : programs)
        if (QStandardPaths::findExecutable(program).isEmpty()) return false;
    return true;
}

Compositor::Compositor(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    if (!m_runtime.isValid() || !m_shared.isValid()) return;
    GiveToCompositor(m_runtime.path(), 0700);  // what a compositor insists on for its runtime folder
    GiveToCompositor(m_shared.path(), 0777);
    // A clean environment: the compositor must not find a display of the machine (or of another test).
    std::vector<std::string> argv;
    // setpriv and env each replace themselves with the next program, so the spawned process id
    // ends up being the compositor's own.
    if (getuid() == 0)
        for (const char* a : {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"})
            argv.emplace_back(a);
    argv.emplace_back("env");
    argv.emplace_back("-i");
    argv.push_back("PATH=" + qEnvironmentVariable("PATH", "/usr/bin:/bin").toStdString());
    argv.push_back("HOME=" + m_shared.path().toStdString());
    argv.push_back("XDG_RUNTIME_DIR=" + m_runtime.path().toStdString());
    // These follow the fixed variables, so an entry of the same name in `env` wins.
    for (const QString& key : env.keys()) argv.push_back((key + "=" + env.value(key)).toStdString());
    argv.push_back(program.toStdString());
    for (const QString& a : args) argv.push_back(a.toStdString());
    std::vector<char*> raw;
    // The pointers lead into argv's strings: argv must not change from here until the spawn.
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::string log = (m_shared.path() + "/compositor.log").toStdString();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Only after descriptor 1 is the log; the other way round stderr would stay the test's.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // Success covers only the first program of the chain; a compositor that env cannot find shows
    // up as an early exit in the wait below.
    const int rc = posix_spawnp(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return;
    m_pid = pid;
    // The socket appears when the compositor is ready for clients.
    WaitUntil([this] {
        for (const QString& s : QDir(m_runtime.path()).entryList({"wayland-*"}, QDir::System))
            if (!s.endsWith(".lock")) m_socket = s;
        // A child that has already ended stops the wait early, with the socket name still empty.
        return !m_socket.isEmpty() || waitpid(m_pid, nullptr, WNOHANG) != 0;
    });
}

Compositor::~Compositor()
{
    // Zero means still running. A child reaped earlier gives -1 and gets no signal.
    if (m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0) {
        kill(m_pid, SIGTERM);
        // Reaped here, before the members' destructors delete the folders it uses.
        waitpid(m_pid, nullptr, 0);
    }
}

// Does not ask the process: a compositor that ended later still counts until WaitForExit() has
// reaped it.
bool Compositor::Running() const { return m_pid > 0 && !m_socket.isEmpty(); }

QProcessEnvironment Compositor::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    env.insert("WAYLAND_DISPLAY", m_socket);
    env.insert("QT_QPA_PLATFORM", "wayland");
    // Keeps clients from falling back to an X server of the machine.
    env.remove("DISPLAY");
    return env;
}

bool Compositor::Run(const QString& program, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

int Compositor::WaitForExit(int timeoutMs)
{
    int status = 0;
    if (!WaitUntil([&] { return m_pid > 0 && waitpid(m_pid, &status, WNOHANG) == m_pid; }, timeoutMs)) return -1;
    m_pid = -1;
    // Death by a signal is told as a shell does: SIGTERM, 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

SharedProgram::SharedProgram(const QString& program)
{
    if (!m_dir.isValid()) return;
    const QString copy = m_dir.filePath(QFileInfo(program).fileName());
    // QTemporaryDir creates its folder for the owner alone.
    if (chmod(m_dir.path().toLocal8Bit().constData(), 0755) != 0 || !QFile::copy(program, copy)) return;
    if (chmod(copy.toLocal8Bit().constData(), 0755) != 0) return;
    // The module the program loads from its own folder comes along.
    const QString module = QFileInfo(program).dir().filePath(QLatin1String(kWaylandLockModule));
    if (QFileInfo::exists(module) && !QFile::copy(module, m_dir.filePath(QLatin1String(kWaylandLockModule)))) return;
    // Set last, so that a failure at any step above leaves the path empty.
    m_path = copy;
}

QImage Compositor::Screenshot() const
{
    const QString file = m_shared.path() + "/screen.png";
    if (!Run("grim", {"-t", "png", file})) return {};
    QImage image(file);
    QFile::remove(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

QStringList LockSessionArguments(const QString& program)
{
    QFile file(KAPU_TEST_DIR "/../src/res/sessions/kapu-lock-wayland.desktop");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList exec;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n'))
        if (line.startsWith("Exec=")) exec = line.mid(5).split(' ', Qt::SkipEmptyParts);
    // cage -- kapu ARGUMENTS: the program runs with its stderr in the log.
    if (exec.size() < 3 || exec[0] != "cage" || exec[1] != "--" || exec[2] != "kapu") return {};
    // The second "sh" becomes $0, so "$@" is `program` and what follows it: "cage -- kapu A B"
    // ends in "sh PROGRAM A B". $HOME is the folder the constructor passed.
    QStringList args{"--", "/bin/sh", "-c", "exec \"$@\" 2>\"$HOME/lock.log\"", "sh", program};
    args += exec.mid(3);
    return args;
}

}  // namespace kapu::test

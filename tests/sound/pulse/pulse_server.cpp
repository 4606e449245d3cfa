#include "sound/pulse/pulse_server.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "sound/tone_analysis.h"

namespace kapu::test {
namespace {

// A child process started with execve, its output into `out` and `log`; -1 when it could not start.
// Everything it needs is prepared before the fork: the test process has threads.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& out,
            const std::string& log, const passwd* runAs)
{
    std::vector<char*> args, envp;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    args.push_back(nullptr);
    envp.push_back(nullptr);
    const uid_t uid = runAs != nullptr ? runAs->pw_uid : 0;
    const gid_t gid = runAs != nullptr ? runAs->pw_gid : 0;
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (outFd < 0 || logFd < 0 || dup2(outFd, STDOUT_FILENO) < 0 || dup2(logFd, STDERR_FILENO) < 0) _exit(125);
    if (runAs != nullptr && (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0)) _exit(126);
    execve(args[0], args.data(), envp.data());
    _exit(127);
}

void Stop(pid_t& pid)
{
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

int servers = 0;  // made by this process, each with a folder of its own

// How often PipeWire's set is started before its start counts as failed.
constexpr int kStartTries = 3;

// A pactl call that has not ended by then is stopped: the server is not ready for it.
constexpr std::chrono::milliseconds kPactlAnswers{5000};

// The sink the tests hear: at the beeper's own rate, mono, and every client's default.
constexpr const char* kNullSink =
    "load-module module-null-sink sink_name=kapu rate=48000 channels=1\n"
    "set-default-sink kapu\n";

}  // namespace

std::string FindProgram(const char* name)
{
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::filesystem::path path = std::filesystem::path(dir) / name;
        if (access(path.c_str(), X_OK) == 0) return path.string();
    }
    return {};
}

std::string PulseServer::Missing(Kind kind)
{
    std::vector<const char*> programs = {"parec", "pactl"};
    if (kind == Kind::PulseAudio) programs.push_back("pulseaudio");
    if (kind == Kind::PipeWire)
        programs.insert(programs.end(), {"pipewire", "pipewire-pulse", "wireplumber", "dbus-daemon"});
    std::string missing;
    for (const char* program : programs)
        if (FindProgram(program).empty()) missing += std::string(missing.empty() ? "" : ", ") + program;
    return missing;
}

PulseServer::PulseServer(Kind kind)
    : m_kind(kind),
      m_dir(std::filesystem::temp_directory_path() /
            ("kapu-pulse-" + std::to_string(getpid()) + "-" + std::to_string(++servers)))
{
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    if (getuid() == 0) m_runAs = getpwnam("nobody");
    if (m_runAs != nullptr && chown(m_dir.c_str(), m_runAs->pw_uid, m_runAs->pw_gid) != 0)
        std::perror("pulse test: chown of the server's folder");
    chmod(m_dir.c_str(), 0700);
}

PulseServer::~PulseServer()
{
    Thaw();
    Kill();
    std::filesystem::remove_all(m_dir);
}

std::string PulseServer::Log() const
{
    std::ifstream in(m_dir / "server.log");
    std::stringstream text;
    text << in.rdbuf() << m_failures << "exit status " << m_exitStatus << "\n";
    return text.str();
}

pid_t PulseServer::Run(const std::string& program, std::vector<std::string> args, const std::string& out) const
{
    const std::string dir = m_dir.string();
    args.insert(args.begin(), FindProgram(program.c_str()));
    return Spawn(
        args,
        {"HOME=" + dir, "XDG_RUNTIME_DIR=" + dir, "XDG_CONFIG_HOME=" + dir + "/config",
         "XDG_STATE_HOME=" + dir + "/state", "PULSE_STATE_PATH=" + dir + "/state",
         // PipeWire's pulse server makes its socket in XDG_RUNTIME_DIR/pulse/, PulseAudio here.
         m_kind == Kind::PulseAudio ? "PULSE_RUNTIME_PATH=" + dir : "PULSE_RUNTIME_PATH=" + dir + "/pulse",
         "DBUS_SESSION_BUS_ADDRESS=unix:path=" + dir + "/bus", "PULSE_SERVER=" + Address(), "PATH=/usr/bin:/bin"},
        out.empty() ? dir + "/server.log" : out, dir + "/server.log", m_runAs);
}

bool PulseServer::Start(std::chrono::milliseconds limit, Sink sink)
{
    const std::string dir = m_dir.string();
    if (m_kind == Kind::PulseAudio) {
        std::ofstream config(m_dir / "server.pa");
        if (sink == Sink::AtStart) config << kNullSink;
        config << "load-module module-suspend-on-idle timeout=1\n";
        config << "load-module module-native-protocol-unix auth-anonymous=1 socket=" << Socket() << "\n";
        config.close();
        m_server = Run("pulseaudio", {"-n", "-F", dir + "/server.pa", "--daemonize=no", "--use-pid-file=no",
                                      "--exit-idle-time=-1", "--log-target=stderr", "--log-level=error"});
        return m_server > 0 && WaitUntil(limit, [&] { return Answers() || Exited(); }) && Answers();
    }
    // PipeWire's set, started afresh, can still fail to take a sink on a busy machine (its session manager
    // reports links "not activated in 20sec"): the whole set is killed and started again, for the output
    // under test one more outage.
    for (int attempt = 1; attempt <= kStartTries; ++attempt) {
        const std::string failed = m_behind.empty() ? StartPipeWire(limit, sink) : StartPulse(limit, sink);
        if (failed.empty()) return true;
        m_failures += "start " + std::to_string(attempt) + ": " + failed + "\n";
        Kill();
    }
    return false;
}

std::string PulseServer::StartPipeWire(std::chrono::milliseconds limit, Sink sink)
{
    const std::string dir = m_dir.string();
    // PipeWire's session manager wants a session bus; PipeWire takes clients once its socket is there.
    // The sockets a killed set left behind would say so too early.
    for (const char* socket : {"bus", "pipewire-0", "pipewire-0-manager"}) std::filesystem::remove(m_dir / socket);
    m_behind.push_back(Run("dbus-daemon", {"--session", "--nofork", "--address=unix:path=" + dir + "/bus"}));
    if (!WaitUntil(limit, [&] { return std::filesystem::exists(m_dir / "bus"); })) return "no session bus";
    m_behind.push_back(Run("pipewire"));
    if (!WaitUntil(limit, [&] { return std::filesystem::exists(m_dir / "pipewire-0"); })) return "no PipeWire socket";
    m_behind.push_back(Run("wireplumber"));
    return StartPulse(limit, sink);
}

std::string PulseServer::StartPulse(std::chrono::milliseconds limit, Sink sink)
{
    m_server = Run("pipewire-pulse");
    if (!WaitUntil(limit, [&] { return Answers() || Exited(); }) || !Answers())
        return "the pulse server does not answer";
    // The null sink is the pulse server's own module: made again at each of its starts.
    if (sink == Sink::AtStart && !AddSink(limit)) return "no null sink as the default";
    return {};
}

bool PulseServer::AddSink(std::chrono::milliseconds limit)
{
    // PipeWire's pulse server answers before PipeWire can make the sink's node: a load can fail ("Not
    // supported") or hang. Each try is bounded and made again, unless the sink came of an earlier one.
    const auto made = [&] {
        if (!HasSink()) Pactl({"load-module", "module-null-sink", "sink_name=kapu", "rate=48000", "channels=1"});
        return HasSink();
    };
    const auto madeDefault = [&] { return Pactl({"set-default-sink", "kapu"}); };
    return WaitUntil(limit, made) && WaitUntil(limit, madeDefault);
}

bool PulseServer::Pactl(std::vector<std::string> args, const std::string& out) const
{
    pid_t pid = Run("pactl", std::move(args), out);
    int status = -1;
    const bool ended = WaitUntil(kPactlAnswers, [&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) Stop(pid);
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PulseServer::PactlOutput(std::vector<std::string> args) const
{
    const std::filesystem::path file = m_dir / "pactl.txt";
    std::filesystem::remove(file);
    if (!Pactl(std::move(args), file.string())) return {};
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

bool PulseServer::HasSink() const
{
    return PactlOutput({"list", "short", "sinks"}).find("\tkapu\t") != std::string::npos;
}

std::string PulseServer::SinkState() const
{
    std::istringstream lines(PactlOutput({"list", "short", "sinks"}));
    for (std::string line; std::getline(lines, line);)
        if (line.find("\tkapu\t") != std::string::npos) return line.substr(line.find_last_of('\t') + 1);
    return {};
}

bool PulseServer::HasClient(const std::string& name) const
{
    return PactlOutput({"list", "clients"}).find("application.name = \"" + name + "\"") != std::string::npos;
}

void PulseServer::Kill()
{
    Stop(m_recorder);
    Stop(m_server);
    for (pid_t& pid : m_behind) Stop(pid);
    m_behind.clear();
}

void PulseServer::KillPulseServer()
{
    if (m_kind == Kind::PulseAudio) return Kill();
    Stop(m_recorder);
    Stop(m_server);
}

void PulseServer::Freeze()
{
    if (m_server > 0) kill(m_server, SIGSTOP);
}

void PulseServer::Thaw()
{
    if (m_server > 0) kill(m_server, SIGCONT);
}

bool PulseServer::StartRecording(std::chrono::milliseconds limit)
{
    Stop(m_recorder);
    m_recording = (m_dir / ("monitor-" + std::to_string(++m_recordings) + ".raw")).string();
    std::ofstream(m_recording).flush();
    m_recorder =
        Spawn({FindProgram("parec"), "--device=kapu.monitor", "--raw", "--format=s16le", "--rate=48000", "--channels=1",
               "--latency-msec=20"},
              {"PULSE_SERVER=" + Address(), "HOME=" + m_dir.string()}, m_recording, m_dir / "recorder.log", m_runAs);
    return m_recorder > 0 && WaitUntil(limit, [&] { return std::filesystem::file_size(m_recording) > 0; });
}

void PulseServer::StopRecording() { Stop(m_recorder); }

std::vector<std::int16_t> PulseServer::Recording() const { return ReadSamples(m_recording); }

std::size_t PulseServer::LoudSamples() const
{
    std::size_t loud = 0;
    for (const std::int16_t sample : Recording()) loud += std::abs(int{sample}) > 100;
    return loud;
}

bool PulseServer::Answers() const
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    Socket().copy(address.sun_path, sizeof address.sun_path - 1);
    const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return answers;
}

bool PulseServer::Exited()
{
    int status = 0;
    if (waitpid(m_server, &status, WNOHANG) != m_server) return false;
    m_server = -1;
    m_exitStatus = status;
    return true;
}

}  // namespace kapu::test

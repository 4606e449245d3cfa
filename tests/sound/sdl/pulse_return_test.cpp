// Sound through a real PulseAudio server that crashes under a held key and comes back: the beeper finds
// the new server within a few key presses. The test runs its own server (as `nobody` when it is root, as
// the server refuses root) with a null sink, and records the sink's monitor to hear what reached it.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sound/sdl/sdl_beeper.h"
#include "sound/tone_player.h"

namespace kapu {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using namespace std::chrono_literals;

std::string FindProgram(const char* name)
{
    for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"}) {
        const std::filesystem::path path = std::filesystem::path(dir) / name;
        if (access(path.c_str(), X_OK) == 0) return path.string();
    }
    return {};
}

// Waits at most `limit` for `done`, looking every 10 ms.
template <typename Predicate>
bool WaitUntil(milliseconds limit, Predicate done)
{
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A child process started with execve, its output into `log`; -1 when it could not start. Everything it
// needs is prepared before the fork: the test process has threads.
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

// A private server with a null sink at the beeper's own rate, so the monitor holds its samples as played.
class PulseServer {
public:
    PulseServer(std::string server, std::string recorder)
        : m_serverProgram(std::move(server)),
          m_recorderProgram(std::move(recorder)),
          m_dir(std::filesystem::temp_directory_path() / ("kapu-pulse-" + std::to_string(getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        if (getuid() == 0) m_runAs = getpwnam("nobody");
        if (m_runAs != nullptr && chown(m_dir.c_str(), m_runAs->pw_uid, m_runAs->pw_gid) != 0)
            std::perror("pulse test: chown of the server's folder");
        chmod(m_dir.c_str(), 0700);
        std::ofstream(m_dir / "server.pa") << "load-module module-null-sink sink_name=kapu rate=48000 channels=1\n"
                                              "set-default-sink kapu\n"
                                              "load-module module-native-protocol-unix auth-anonymous=1 socket="
                                           << Socket() << "\n";
    }
    ~PulseServer()
    {
        Kill();
        std::filesystem::remove_all(m_dir);
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    std::string Address() const { return "unix:" + Socket(); }
    std::string Log() const
    {
        std::ifstream in(m_dir / "server.log");
        std::stringstream text;
        text << in.rdbuf() << "exit status " << m_exitStatus << "\n";
        return text.str();
    }

    // Starts the server and waits at most `limit` for it to take connections.
    bool Start(milliseconds limit)
    {
        const std::string dir = m_dir.string();
        m_server = Spawn({m_serverProgram, "-n", "-F", dir + "/server.pa", "--daemonize=no", "--use-pid-file=no",
                          "--exit-idle-time=-1", "--log-target=stderr", "--log-level=error"},
                         {"HOME=" + dir, "XDG_RUNTIME_DIR=" + dir, "XDG_CONFIG_HOME=" + dir + "/config",
                          "PULSE_RUNTIME_PATH=" + dir, "PULSE_STATE_PATH=" + dir + "/state", "PATH=/usr/bin:/bin"},
                         dir + "/server.log", dir + "/server.log", m_runAs);
        return m_server > 0 && WaitUntil(limit, [&] { return Answers() || Exited(); }) && Answers();
    }

    // As a crash: the server and the recorder that was listening to it.
    void Kill()
    {
        Stop(m_recorder);
        Stop(m_server);
    }

    // Records the sink's monitor afresh; true once samples arrive (silence included).
    bool StartRecording(milliseconds limit)
    {
        Stop(m_recorder);
        m_recording = (m_dir / ("monitor-" + std::to_string(++m_recordings) + ".raw")).string();
        std::ofstream(m_recording).flush();
        m_recorder = Spawn({m_recorderProgram, "--device=kapu.monitor", "--raw", "--format=s16le", "--rate=48000",
                            "--channels=1", "--latency-msec=20"},
                           {"PULSE_SERVER=" + Address(), "HOME=" + m_dir.string()}, m_recording, m_dir / "recorder.log",
                           m_runAs);
        return m_recorder > 0 && WaitUntil(limit, [&] { return std::filesystem::file_size(m_recording) > 0; });
    }

    // Samples of the recording so far that are not silence.
    std::size_t LoudSamples() const
    {
        std::ifstream in(m_recording, std::ios::binary);
        std::int16_t sample;
        std::size_t loud = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) loud += std::abs(int{sample}) > 100;
        return loud;
    }

private:
    std::string Socket() const { return (m_dir / "native").string(); }
    bool Answers() const
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        Socket().copy(address.sun_path, sizeof address.sun_path - 1);
        const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        close(fd);
        return answers;
    }
    bool Exited()
    {
        int status = 0;
        if (waitpid(m_server, &status, WNOHANG) != m_server) return false;
        m_server = -1;
        m_exitStatus = status;
        return true;
    }

    std::string m_serverProgram, m_recorderProgram;
    std::filesystem::path m_dir;
    const passwd* m_runAs = nullptr;
    pid_t m_server = -1, m_recorder = -1;
    int m_recordings = 0;
    int m_exitStatus = 0;  // of a server that ended by itself
    std::string m_recording;
};

class PulseReturnTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("PULSE_SERVER");
    }
};

constexpr std::uint32_t kToneMs = 150;    // a note key's tone
constexpr milliseconds kAutoRepeat{40};   // a held key's presses
constexpr milliseconds kHeld{8000};       // how long the key is held while the server is gone
constexpr int kMostPresses = 5;           // sound is back within this many presses of the server
constexpr milliseconds kHeardWait{1000};  // a sounded tone reaches the recording within this
constexpr milliseconds kBound{20000};     // only a hang takes this long

// One key press: the tone, played to its end, then a bounded wait for it to reach the monitor.
bool PressIsHeard(TonePlayer& player, const PulseServer& server)
{
    player.QueueTone(440, kToneMs);
    EXPECT_TRUE(WaitUntil(kBound, [&] { return player.QueuedCount() == 0; }));
    return WaitUntil(kHeardWait, [&] { return server.LoudSamples() > 0; });
}

TEST_F(PulseReturnTest, SoundComesBackWithinAFewPressesAfterTheServerDiesUnderAHeldKey)
{
    const std::string pulseaudio = FindProgram("pulseaudio"), parec = FindProgram("parec");
    if (pulseaudio.empty() || parec.empty()) {
        if (std::getenv("CI") != nullptr) FAIL() << "pulseaudio and parec are needed (scripts/install-deps.sh)";
        GTEST_SKIP() << "no pulseaudio or parec here";
    }
    PulseServer server(pulseaudio, parec);
    ASSERT_TRUE(server.Start(kBound)) << server.Log();
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    setenv("PULSE_SERVER", server.Address().c_str(), 1);

    SdlBeeper beeper;
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForOpen(kBound)) << server.Log();
    TonePlayer player([&](std::uint32_t f, std::uint32_t d) { return beeper.Beep(f, d); });
    player.StartTonePlayer();
    ASSERT_TRUE(server.StartRecording(kBound));
    ASSERT_TRUE(PressIsHeard(player, server)) << "the monitor does not hear the beeper";

    // The key is held: a press every auto-repeat, the server crashes early on and stays away.
    const auto heldFrom = Clock::now();
    bool killed = false;
    while (Clock::now() - heldFrom < kHeld + std::chrono::seconds(1)) {
        player.QueueTone(440, kToneMs);
        if (!killed && Clock::now() - heldFrom >= std::chrono::seconds(1)) {
            server.Kill();
            killed = true;
        }
        std::this_thread::sleep_for(kAutoRepeat);
    }
    ASSERT_TRUE(WaitUntil(kBound, [&] { return player.QueuedCount() == 0; }));

    ASSERT_TRUE(server.Start(kBound)) << server.Log();
    ASSERT_TRUE(server.StartRecording(kBound));
    int presses = 0;
    bool heard = false;
    while (!heard && presses < kMostPresses) {
        ++presses;
        heard = PressIsHeard(player, server);
    }
    EXPECT_TRUE(heard) << "silent after " << presses << " presses";
    RecordProperty("presses", presses);
}

}  // namespace
}  // namespace kapu

// A private sound server for the tests: PulseAudio, or PipeWire with its pulse server and session
// manager on a session bus of their own (as `nobody` when the test runs as root, as the servers refuse
// root), with a null sink at the beeper's own rate, its monitor recorded so that a test hears what
// reached the sink. The sink is suspended when idle, as on a desktop (PulseAudio's after 1 s, PipeWire's
// when its session manager suspends idle nodes), unless its monitor is recorded. It can be killed, stopped (SIGSTOP),
// let go on, and started again; PipeWire's pulse server also on its own.
#pragma once

#include <pwd.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace kapu::test {

// Waits at most `limit` for `done`, looking every 10 ms.
template <typename Predicate>
bool WaitUntil(std::chrono::milliseconds limit, Predicate done);

// The full path of an installed program, or empty.
std::string FindProgram(const char* name);

class PulseServer {
public:
    enum class Kind { PulseAudio, PipeWire };

    // Empty when the programs it needs are not installed, else their names.
    static std::string Missing(Kind kind);

    explicit PulseServer(Kind kind = Kind::PulseAudio);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // What a client sets PULSE_SERVER to.
    std::string Address() const { return "unix:" + Socket(); }
    std::string Log() const;

    enum class Sink { AtStart, Later };
    // Starts the server (what of PipeWire's set is not running) and waits at most `limit` for it to take
    // connections, with its null sink unless that comes later.
    bool Start(std::chrono::milliseconds limit, Sink sink = Sink::AtStart);
    // The null sink, on a server started without it.
    bool AddSink(std::chrono::milliseconds limit);
    // Whether a client of that application name is connected now.
    bool HasClient(const std::string& name) const;
    // As a crash: the server (PipeWire's whole set) and the recorder that was listening to it.
    void Kill();
    // As a crash of PipeWire's pulse server alone, PipeWire staying (PulseAudio: as Kill).
    void KillPulseServer();
    // Freezes the server the clients talk to (SIGSTOP) or lets it go on (SIGCONT).
    void Freeze();
    void Thaw();

    // The sink's state as pactl names it (RUNNING, IDLE, SUSPENDED); empty when pactl does not answer.
    std::string SinkState() const;

    // Records the sink's monitor afresh; true once samples arrive (silence included).
    bool StartRecording(std::chrono::milliseconds limit);
    // Leaves the monitor alone, so that the sink can be suspended; the recording so far stays.
    void StopRecording();
    // The recording so far.
    std::vector<std::int16_t> Recording() const;
    // Samples of the recording so far that are not silence.
    std::size_t LoudSamples() const;

private:
    std::string Socket() const { return (m_dir / (m_kind == Kind::PipeWire ? "pulse/native" : "native")).string(); }
    // Output into `out`, or into the server's log.
    pid_t Run(const std::string& program, std::vector<std::string> args = {}, const std::string& out = {}) const;
    // These return what failed, empty when they succeeded.
    std::string StartPipeWire(std::chrono::milliseconds limit, Sink sink);
    std::string StartPulse(std::chrono::milliseconds limit, Sink sink);
    // pactl's verdict, its output into `out` or into the server's log; a call that hangs counts as failed.
    bool Pactl(std::vector<std::string> args, const std::string& out = {}) const;
    // pactl's output, empty when it failed.
    std::string PactlOutput(std::vector<std::string> args) const;
    bool HasSink() const;
    bool Answers() const;
    bool Exited();

    Kind m_kind;
    std::filesystem::path m_dir;
    const passwd* m_runAs = nullptr;
    pid_t m_server = -1, m_recorder = -1;  // the server the clients talk to
    std::vector<pid_t> m_behind;           // PipeWire's session bus, PipeWire, its session manager
    int m_recordings = 0;
    int m_exitStatus = 0;    // of a server that ended by itself
    std::string m_failures;  // starts that failed, for the log
    std::string m_recording;
};

template <typename Predicate>
bool WaitUntil(std::chrono::milliseconds limit, Predicate done)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

}  // namespace kapu::test

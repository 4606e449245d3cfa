// The Windows sound tests' sound server under Wine: a private PulseAudio server with a null sink, which
// Wine's audio plays to, started and steered through null-sink.sh (run as a Linux program from inside
// the test), its sink's monitor recorded so that a test hears what reached it. The test must be started
// through wine-sound.sh, which points Wine's audio at it before Wine starts.
#pragma once

#include <filesystem>
#include <string>

namespace kapu::test {

class WineSoundServer {
public:
    // Where the server can be had when not in this run (a run started through wine-sound.sh); empty when
    // it can be here.
    static std::string Missing();

    WineSoundServer();
    ~WineSoundServer();  // the server and its recorder killed
    WineSoundServer(const WineSoundServer&) = delete;
    WineSoundServer& operator=(const WineSoundServer&) = delete;

    // Each true once done.
    bool Start() { return Run("start"); }
    bool Kill() { return Run("kill"); }
    bool Freeze() { return Run("freeze"); }
    bool Thaw() { return Run("thaw"); }
    bool StartRecording() { return Run("record"); }
    bool StopRecording() { return Run("unrecord"); }
    // A second null sink becomes the default, and the recording is of it from now on.
    bool MoveDefault() { return Run("move"); }
    // The sink's state as pactl names it (RUNNING, IDLE, SUSPENDED); empty when it does not answer.
    std::string SinkState();
    // The monitor's recording so far.
    std::filesystem::path Recording() const { return Windows("monitor.raw"); }
    std::string Log() const;

private:
    bool Run(const std::string& command);
    // A file of the server's folder as Wine sees it (the Linux tree is drive Z:).
    std::filesystem::path Windows(const std::string& file) const { return "Z:" + m_dir + "/" + file; }

    std::string m_dir;  // the Linux folder
};

}  // namespace kapu::test

// ALSA's output in the contract table: the default device is ALSA's file plugin writing into a pipe that
// the rig reads, and a full pipe no one reads is a device that takes no more samples; a card that is not
// there leaves nothing to open.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "sound/alsa/alsa_output.h"
#include "sound/output_contract.h"

namespace kapu::test {
namespace {

class AlsaRig final : public OutputRig {
public:
    AlsaRig()
        : m_dir(std::filesystem::temp_directory_path() /
                ("kapu-alsa-contract-" + std::to_string(getpid()) + "-" + std::to_string(++s_rigs)))
    {
        std::filesystem::create_directories(m_dir);
        setenv("ALSA_CONFIG_PATH", (m_dir / "asound.conf").c_str(), 1);
    }
    ~AlsaRig() override
    {
        Release();
        m_ending = true;
        // A reader still waiting for the device to open the pipe is let go by opening it here.
        const int unblock = open(Pipe().c_str(), O_WRONLY | O_NONBLOCK);
        if (unblock >= 0) close(unblock);
        if (m_reader.joinable()) m_reader.join();
        unsetenv("ALSA_CONFIG_PATH");
        std::filesystem::remove_all(m_dir);
    }

    bool Prepare(bool present, std::string& why) override
    {
        std::ofstream config(m_dir / "asound.conf");
        if (!present) {
            config << "pcm.!default {\n  type hw\n  card 31\n}\n";
            return true;
        }
        if (mkfifo(Pipe().c_str(), 0600) != 0) {
            why = "no pipe at " + Pipe().string();
            return false;
        }
        config << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" << Pipe().string()
               << "\"\n  format \"raw\"\n}\n";
        m_reader = std::thread([this] { Read(); });
        return true;
    }
    DeviceBeeper::DeviceMaker Maker() override
    {
        return [] { return std::make_unique<AlsaOutput>(); };
    }
    void Stall() override { m_reading = false; }
    void Release() override { m_reading = true; }

private:
    std::filesystem::path Pipe() const { return m_dir / "tones.pipe"; }
    // Reads whatever the device writes, each time it opens the pipe, while not stalled.
    void Read()
    {
        char buffer[4096];
        while (!m_ending) {
            const int fd = open(Pipe().c_str(), O_RDONLY);
            if (fd < 0) return;
            for (;;) {
                if (!m_reading) {
                    if (m_ending) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    continue;
                }
                if (read(fd, buffer, sizeof buffer) <= 0) break;
            }
            close(fd);
        }
    }

    static inline int s_rigs = 0;
    std::filesystem::path m_dir;
    std::thread m_reader;
    std::atomic<bool> m_reading{true}, m_ending{false};
};

INSTANTIATE_TEST_SUITE_P(Alsa, OutputContractTest,
                         ::testing::Values(OutputRow{"Alsa", [] { return std::make_unique<AlsaRig>(); }}), RowName);

}  // namespace
}  // namespace kapu::test

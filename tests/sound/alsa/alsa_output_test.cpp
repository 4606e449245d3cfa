// ALSA's output, on ALSA's file plugin through a configuration of each test's own (ALSA_CONFIG_PATH):
// the tones come out whole and in tune, also when the beeper falls back to ALSA because
// no sound server answers. (What every output keeps is in the contract table: alsa_contract_test.cpp.)
#include "sound/alsa/alsa_output.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "sound/device_beeper.h"
#include "sound/pulse/pulse_output.h"
#include "sound/pulse/pulse_server.h"
#include "sound/tone_analysis.h"

namespace kapu {
namespace {

using std::chrono::milliseconds;
using test::WaitUntil;

constexpr milliseconds kBound{10000};  // only a hang takes this long
constexpr std::uint32_t kToneMs = 150;

class AlsaOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder and configuration file of each test's own: ALSA reads its configuration again when the
        // files it names change.
        m_dir =
            std::filesystem::temp_directory_path() / ("kapu-alsa-" + std::to_string(getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        setenv("ALSA_CONFIG_PATH", Config().c_str(), 1);
    }
    void TearDown() override
    {
        unsetenv("ALSA_CONFIG_PATH");
        unsetenv("PULSE_SERVER");
        std::filesystem::remove_all(m_dir);
    }

    // The default device writes what it plays into the file, raw, and plays into nothing.
    std::filesystem::path DefaultIsAFile()
    {
        const std::filesystem::path file = m_dir / "tones.raw";
        std::ofstream(Config()) << "pcm.!default {\n  type file\n  slave.pcm { type null }\n  file \"" << file.string()
                                << "\"\n  format \"raw\"\n}\n";
        return file;
    }

    // Three tones played to their end, the output closed, and what it wrote checked.
    static void PlayAndCheck(std::vector<DeviceBeeper::DeviceMaker> choices, const std::filesystem::path& file)
    {
        {
            DeviceBeeper beeper(std::move(choices));
            beeper.StartOpening();
            ASSERT_TRUE(beeper.WaitForReady(kBound));
            for (std::uint32_t f : {262u, 440u, 587u}) EXPECT_TRUE(beeper.Beep(f, kToneMs));
        }
        std::vector<std::int16_t> samples;
        WaitUntil(kBound, [&] {
            samples = test::ReadSamples(file);
            return samples.size() >= 3 * kToneMs * AudioDevice::kSampleRate / 1000;
        });
        // Nothing between the tones: they follow each other into the file as one sound.
        const auto tones = test::FindTones(samples);
        ASSERT_EQ(tones.size(), 1u);
        EXPECT_NEAR(tones[0].Milliseconds(), 3.0 * kToneMs, 2.0);
        const std::size_t third = (tones[0].end - tones[0].begin) / 3;
        const double pitch[] = {262, 440, 587};
        for (std::size_t t = 0; t < 3; ++t) {
            const test::Segment middle{tones[0].begin + t * third + third / 10,
                                       tones[0].begin + (t + 1) * third - third / 10};
            EXPECT_NEAR(test::MeasureFrequency(samples, middle), pitch[t], pitch[t] * 0.01) << "tone " << t;
        }
    }

    std::filesystem::path Config() const { return m_dir / "asound.conf"; }

private:
    std::filesystem::path m_dir;
};

TEST_F(AlsaOutputTest, TheDefaultDeviceGetsTheTonesWholeAndInTune)
{
    const auto file = DefaultIsAFile();
    PlayAndCheck({[] { return std::make_unique<AlsaOutput>(); }}, file);
}

TEST_F(AlsaOutputTest, WithoutASoundServerTheBeeperFallsBackToAlsa)
{
    const auto file = DefaultIsAFile();
    setenv("PULSE_SERVER", "unix:/nonexistent/kapu/native", 1);
    PlayAndCheck({[] { return std::make_unique<PulseOutput>(); }, [] { return std::make_unique<AlsaOutput>(); }}, file);
}

// Whether this process holds the file open: the file device is open while the file is.
bool HoldsOpen(const std::filesystem::path& file)
{
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error))
        if (std::filesystem::read_symlink(fd.path(), error) == file) return true;
    return false;
}

// Idle, the device is closed, and the thread that wrote to it sleeps; the next key opens it again and
// its tone comes out whole.
TEST_F(AlsaOutputTest, AnIdleDeviceIsClosedAndOpenedAgainForTheNextTone)
{
    const auto file = DefaultIsAFile();
    DeviceBeeper beeper({[] { return std::make_unique<AlsaOutput>(); }});
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForReady(kBound));
    EXPECT_TRUE(beeper.Beep(262, kToneMs));
    EXPECT_TRUE(HoldsOpen(file));
    ASSERT_TRUE(WaitUntil(kBound, [&] { return !HoldsOpen(file); })) << "the idle device stays open";
    EXPECT_TRUE(beeper.Beep(440, kToneMs));
    EXPECT_TRUE(HoldsOpen(file));
    ASSERT_TRUE(WaitUntil(kBound, [&] { return !HoldsOpen(file); }));
    // The file's last tone is the second one, whole and in tune.
    const auto samples = test::ReadSamples(file);
    const auto tones = test::FindTones(samples);
    ASSERT_FALSE(tones.empty());
    EXPECT_NEAR(tones.back().Milliseconds(), kToneMs, 2.0);
    EXPECT_NEAR(test::MeasureFrequency(samples, tones.back()), 440, 440 * 0.01);
}

}  // namespace
}  // namespace kapu

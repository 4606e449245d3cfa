// The real sound path through SDL: its disk driver writes the samples to a file, checked for pitch,
// length, order and clean starts and ends; a driver that does not exist leaves the beeper silent.
#include "sound/sdl/sdl_beeper.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace kapu {
namespace {

constexpr std::chrono::seconds kHang{5};  // only a hung device takes this long to open

// SDL's driver choice for one test, and a scratch folder.
class SdlBeeperTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::filesystem::remove_all(m_dir);
    }
    std::string ScratchFile(const char* name)
    {
        m_dir = std::filesystem::temp_directory_path() / ("kapu-sound-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_dir);
        return (m_dir / name).string();
    }

private:
    std::filesystem::path m_dir;
};

struct Segment {
    std::size_t begin, end;  // [begin, end) in samples
};

// Tones are separated by runs of exact silence at least 1 ms long.
std::vector<Segment> FindTones(const std::vector<std::int16_t>& s)
{
    std::vector<Segment> out;
    std::size_t i = 0;
    const std::size_t gap = AudioDevice::kSampleRate / 1000;
    while (i < s.size()) {
        while (i < s.size() && s[i] == 0) ++i;
        if (i == s.size()) break;
        std::size_t begin = i, zeros = 0, lastNonZero = i;
        for (; i < s.size(); ++i) {
            if (s[i] != 0) {
                zeros = 0;
                lastNonZero = i;
            } else if (++zeros >= gap) {
                break;
            }
        }
        // The fade-in's first sample is exactly zero: the tone starts one before the first non-zero one.
        out.push_back({begin > 0 ? begin - 1 : 0, lastNonZero + 1});
    }
    return out;
}

// Frequency from the upward zero crossings of the steady middle, interpolated between samples.
double MeasureFrequency(const std::vector<std::int16_t>& s, Segment seg)
{
    const std::size_t margin = AudioDevice::kSampleRate / 100;
    double first = -1, last = -1;
    int cycles = -1;
    for (std::size_t i = seg.begin + margin; i + 1 < seg.end - margin; ++i) {
        if (s[i] < 0 && s[i + 1] >= 0) {
            const double t = i + static_cast<double>(-s[i]) / (s[i + 1] - s[i]);
            if (first < 0) first = t;
            last = t;
            ++cycles;
        }
    }
    return cycles > 0 ? cycles * AudioDevice::kSampleRate / (last - first) : 0;
}

TEST_F(SdlBeeperTest, DiskDriverRecordsPitchLengthOrderAndSilentEdges)
{
    const std::string file = ScratchFile("tones.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        SdlBeeper beeper;
        beeper.StartOpening();
        ASSERT_TRUE(beeper.WaitForOpen(kHang));
        for (std::uint32_t f : {262u, 440u, 587u}) {
            EXPECT_TRUE(beeper.Beep(f, 150));
            // Apart, so the file shows where each tone begins even when a busy machine delays the
            // device thread (tones queued back to back may then follow each other seamlessly).
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
    }

    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t v;
    while (in.read(reinterpret_cast<char*>(&v), sizeof v)) samples.push_back(v);
    const auto tones = FindTones(samples);
    ASSERT_EQ(tones.size(), 3u);
    const double expected[] = {262, 440, 587};
    for (std::size_t t = 0; t < 3; ++t) {
        const Segment seg = tones[t];
        const double ms = (seg.end - seg.begin) * 1000.0 / AudioDevice::kSampleRate;
        EXPECT_NEAR(ms, 150.0, 10.0) << "tone " << t;
        EXPECT_NEAR(MeasureFrequency(samples, seg), expected[t], expected[t] * 0.01) << "tone " << t;
        // Starts and ends at silence: the first and last half millisecond stay quiet.
        int peak = 0, edge = 0;
        for (std::size_t i = seg.begin; i < seg.end; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
        for (std::size_t i = 0; i < 24; ++i)
            edge = std::max({edge, std::abs(int{samples[seg.begin + i]}), std::abs(int{samples[seg.end - 1 - i]})});
        EXPECT_LT(edge, peak / 20) << "tone " << t;
        EXPECT_LT(peak, 32767 / 2);  // a moderate volume
    }
}

TEST_F(SdlBeeperTest, WithoutADeviceTonesAreSilent)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlBeeper beeper;
    beeper.StartOpening();
    EXPECT_FALSE(beeper.WaitForOpen(kHang));
    EXPECT_FALSE(beeper.Beep(440, 150));
}

// SDL and the libraries it brings are loaded when the device is first opened, not at start-up.
TEST_F(SdlBeeperTest, SdlIsLoadedOnlyToOpenTheDevice)
{
    const char* const library = "libSDL2-2.0.so.0";
    if (dlopen(library, RTLD_NOW | RTLD_NOLOAD) != nullptr)
        GTEST_SKIP() << "an earlier test in this process loaded SDL";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlBeeper beeper;
    EXPECT_EQ(dlopen(library, RTLD_NOW | RTLD_NOLOAD), nullptr);
    beeper.StartOpening();
    ASSERT_TRUE(beeper.WaitForOpen(kHang));
    void* loaded = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(loaded, nullptr);
    if (loaded != nullptr) dlclose(loaded);  // gives back the reference NOLOAD took
}

}  // namespace
}  // namespace kapu

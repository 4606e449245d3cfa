// A scratch folder for each picture-file test, and the helpers the tests share.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace kapu::test {

// A fresh folder of its own under the system's temporary folder, "<prefix>-XXXXXX".
inline std::filesystem::path MakeScratchFolder(const std::string& prefix)
{
    // The generator is seeded from the system, so test processes running at the same time are
    // unlikely to draw the same names.
    std::random_device seed;
    std::mt19937 rng(seed());
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    // create_directory returns false when the folder already exists, so a clash draws another
    // number. Any other failure throws and ends the loop.
    for (;;) {
        std::filesystem::path folder = base / (prefix + "-" + std::to_string(rng() % 1000000000u));
        if (std::filesystem::create_directory(folder)) return folder;
    }
}

// The constructor makes the folder and the destructor removes it with its contents, so tests can
// reuse file names without meeting each other's files.
class BmpTest : public ::testing::Test {
protected:
    BmpTest() : dir(MakeScratchFolder("kapu-bmp")) {}
    ~BmpTest() override
    {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    std::filesystem::path Path(const char* name) const { return dir / name; }

    static std::vector<std::uint8_t> RandomPixels(int w, int h, unsigned seed)
    {
        std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * h * 3);
        // mt19937 gives the same sequence for the same seed on every platform, so a failure can be
        // repeated.
        std::mt19937 rng(seed);
        for (auto& b : p) b = static_cast<std::uint8_t>(rng());
        return p;
    }
    static bool AllZero(const std::vector<std::uint8_t>& p)
    {
        return std::all_of(p.begin(), p.end(), [](std::uint8_t b) { return b == 0; });
    }
    // The names in the scratch folder, sorted.
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::u8string name = e.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        // directory_iterator promises no order.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
};

}  // namespace kapu::test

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

class BmpTest : public ::testing::Test {
protected:
    // gtest builds a fresh fixture object for each test, so tests never share a folder.
    BmpTest()
    {
        // mkdtemp writes the chosen name over the six X characters, so the pattern must be a
        // writable array and not a string literal.
        char pattern[] = "/tmp/kapu-bmp-XXXXXX";
        dir = mkdtemp(pattern);
    }
    ~BmpTest() override { std::filesystem::remove_all(dir); }

    std::string Path(const char* name) const { return (dir / name).string(); }

    static std::vector<std::uint8_t> RandomPixels(int w, int h, unsigned seed)
    {
        std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * h * 3);
        // A fixed seed gives the same bytes on every run, so a failure can be repeated.
        std::mt19937 rng(seed);
        for (auto& b : p) b = static_cast<std::uint8_t>(rng());
        return p;
    }
    static bool AllZero(const std::vector<std::uint8_t>& p)
    {
        // True for an empty buffer as well.
        return std::all_of(p.begin(), p.end(), [](std::uint8_t b) { return b == 0; });
    }
    // The names in the scratch folder, sorted.
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        // directory_iterator gives names in no particular order, so a comparison with a fixed list
        // needs the sort.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
};

}  // namespace kapu::test

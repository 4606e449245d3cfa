// A scratch folder for the tests of keeping pictures, and a drawing-like picture to keep.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bmp/bmp_fixture.h"
#include "draw/canvas.h"

namespace kapu::test {

class KeepTest : public ::testing::Test {
protected:
    KeepTest() : dir(MakeScratchFolder("kapu-keep")) {}
    ~KeepTest() override
    {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }

    // A background with blocks of colour and a band of noise: runs, edges and pixels that do not repeat.
    static std::vector<std::uint8_t> Drawing(int w, int h, unsigned seed)
    {
        std::vector<std::uint8_t> p(static_cast<std::size_t>(w) * h * 3, 32);
        std::mt19937 rng(seed);
        const CanvasRef canvas{p.data(), w, h};
        for (int i = 0; i < 12; ++i) {
            const int x0 = static_cast<int>(rng() % w), y0 = static_cast<int>(rng() % h);
            const Bgr c{static_cast<int>(rng() % 256), static_cast<int>(rng() % 256), static_cast<int>(rng() % 256)};
            for (int y = y0; y < std::min(h, y0 + h / 5); ++y) canvas.FillSpan(y, x0, std::min(w - 1, x0 + w / 6), c);
        }
        for (int y = 0; y < h / 10; ++y)
            for (int x = 0; x < w * 3; ++x) canvas.Row(y)[x] = static_cast<std::uint8_t>(rng());
        return p;
    }
    // The names in a folder, sorted.
    static std::vector<std::string> Names(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
            const std::u8string name = e.path().filename().u8string();
            names.emplace_back(name.begin(), name.end());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path dir;
};

}  // namespace kapu::test

// Building BMP files byte by byte for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kapu::test {

struct BmpBytes {
    std::vector<std::uint8_t> bytes;

    void U16(std::uint32_t v)
    {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    }
    void U32(std::uint32_t v)
    {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Raw(std::initializer_list<std::uint8_t> b) { bytes.insert(bytes.end(), b); }
    void Zeros(std::size_t n) { bytes.insert(bytes.end(), n, 0); }

    // File header and a 40-byte (or larger) info header; the caller adds table and rows.
    static BmpBytes Headers(int width, int height, int bits, std::uint32_t clrUsed, std::uint32_t offBits = 0,
                            std::uint32_t compression = 0, std::uint32_t infoSize = 40)
    {
        BmpBytes b;
        b.Raw({'B', 'M'});
        b.U32(0);  // size: not examined
        b.U32(0);
        b.U32(offBits);
        b.U32(infoSize);
        b.U32(static_cast<std::uint32_t>(width));
        b.U32(static_cast<std::uint32_t>(height));
        b.U16(1);
        b.U16(static_cast<std::uint32_t>(bits));
        b.U32(compression);
        b.U32(0);
        b.U32(0);
        b.U32(0);
        b.U32(clrUsed);
        b.U32(0);
        return b;
    }
    // File header and the 12-byte core header (16-bit sizes); its colour entries are three bytes.
    static BmpBytes CoreHeaders(int width, int height, int bits, std::uint32_t offBits = 0)
    {
        BmpBytes b;
        b.Raw({'B', 'M'});
        b.U32(0);
        b.U32(0);
        b.U32(offBits);
        b.U32(12);
        b.U16(static_cast<std::uint32_t>(width));
        b.U16(static_cast<std::uint32_t>(height));
        b.U16(1);
        b.U16(static_cast<std::uint32_t>(bits));
        return b;
    }
    void Save(const std::filesystem::path& path) const
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

inline std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace kapu::test

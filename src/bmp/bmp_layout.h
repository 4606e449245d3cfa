// What a picture file's headers say, checked against the canvas and reduced to what the pixel decoders
// need: how the pixels are encoded, the colour table, and where the pixel data starts.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

namespace kapu {

enum class PixelEncoding {
    Indexed,  // 1, 2, 4 or 8 bits of colour-table index, rows padded to four bytes
    Bgr24,    // three bytes a pixel, blue first
    Bgrx32,   // four bytes a pixel, blue first, the fourth byte unused
    Masked,   // 16 or 32 bits a pixel, channels picked out by bit masks
    Rle8,     // run-length coded 8-bit indices
    Rle4,     // run-length coded 4-bit indices
};

struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    std::uint32_t alpha = 0;  // 0: no alpha channel
};

struct PaletteColor {
    std::uint8_t b = 0, g = 0, r = 0;
};

// Entries past `count` are never used: a pixel that points there makes the picture unreadable.
struct ColorTable {
    std::array<PaletteColor, 256> entries{};
    int count = 0;
};

struct BmpLayout {
    PixelEncoding encoding = PixelEncoding::Indexed;
    int bitCount = 0;
    bool topDown = false;  // rows stored top row first
    ChannelMasks masks;
};

// Reads the headers, the channel masks and the colour table of a file of exactly width x height and
// leaves the stream at the first byte of the pixel data. False for anything the decoders cannot read
// exactly: another size, an unknown header, an encoding other than plain rows, bit fields and RLE.
bool ReadLayout(std::FILE* f, int width, int height, BmpLayout& layout, ColorTable& table);

}  // namespace kapu

// Pixels of 16 or 32 bits whose red, green, blue and alpha are picked out by bit masks.
#pragma once

#include <array>
#include <cstdint>

#include "bmp/bmp_layout.h"

namespace kapu {

class MaskedPixels {
public:
    // The masks must each be one run of at most 8 set bits (or empty) within bitCount bits.
    MaskedPixels(const ChannelMasks& masks, int bitCount);

    // Converts width pixels of one file row into canvas pixels (blue, green, red).
    void ConvertRow(const std::uint8_t* in, std::uint8_t* out, int width);

    // False once some pixel seen so far was partly transparent: the canvas cannot show that. A picture
    // whose alpha is 0 everywhere has an unused alpha channel, as some writers leave it, and counts as
    // opaque.
    bool Opaque() const { return !m_sawTransparent || !m_sawVisible; }

private:
    struct Channel {
        std::uint32_t mask = 0;
        int shift = 0;
        int bits = 0;
        std::array<std::uint8_t, 256> levels{};  // each value of the channel, scaled to 0..255
    };
    static Channel MakeChannel(std::uint32_t mask);
    static std::uint8_t Level(const Channel& c, std::uint32_t pixel);

    Channel m_red, m_green, m_blue;
    std::uint32_t m_alphaMask;
    int m_bytesPerPixel;
    bool m_sawTransparent = false;  // some alpha below its maximum
    bool m_sawVisible = false;      // some alpha above 0
};

}  // namespace kapu

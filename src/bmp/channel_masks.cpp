/*
 * Turns rows of masked pixels into canvas pixels through one lookup table per colour, built once
 * in the constructor. ConvertRow also notes what alpha it meets, and those notes add up over the
 * rows, so Opaque speaks for the whole picture only after the last row.
 */
#include "bmp/channel_masks.h"

#include <bit>

namespace kapu {

namespace {

// A channel's value scaled to 0..255 with rounding, so that its largest value is full intensity
// whatever its width: 31 of 5 bits gives 255, not 248.
std::uint8_t Scale(std::uint32_t value, int bits)
{
    // bits must be at least 1, or the division is by zero. For 16 of 5 bits: (8160 + 31) / 62 =
    // 132.
    const std::uint32_t largest = (1u << bits) - 1;
    return static_cast<std::uint8_t>((value * 255 * 2 + largest) / (2 * largest));
}

}  // namespace

MaskedPixels::MaskedPixels(const ChannelMasks& masks, int bitCount)
    : m_red(MakeChannel(masks.red)),
      m_green(MakeChannel(masks.green)),
      m_blue(MakeChannel(masks.blue)),
      m_alphaMask(masks.alpha),
      m_bytesPerPixel(bitCount / 8)
{
}

MaskedPixels::Channel MaskedPixels::MakeChannel(std::uint32_t mask)
{
    Channel c;
    c.mask = mask;
    if (mask == 0) return c;  // an absent channel is 0 everywhere
    c.shift = std::countr_zero(mask);
    c.bits = std::popcount(mask);
    // More than 8 bits would run past the 256 levels. Mask 0x03E0 gives shift 5 and 32 levels.
    for (std::uint32_t v = 0; v < (1u << c.bits); ++v) c.levels[v] = Scale(v, c.bits);
    return c;
}

std::uint8_t MaskedPixels::Level(const Channel& c, std::uint32_t pixel)
{
    return c.levels[(pixel & c.mask) >> c.shift];
}

void MaskedPixels::ConvertRow(const std::uint8_t* in, std::uint8_t* out, int width)
{
    for (int x = 0; x < width; ++x, in += m_bytesPerPixel, out += 3) {
        std::uint32_t pixel = std::uint32_t{in[0]} | std::uint32_t{in[1]} << 8;
        // In a 16-bit row these two bytes belong to the next pixel or lie past the end.
        if (m_bytesPerPixel == 4) pixel |= std::uint32_t{in[2]} << 16 | std::uint32_t{in[3]} << 24;
        out[0] = Level(m_blue, pixel);
        out[1] = Level(m_green, pixel);
        out[2] = Level(m_red, pixel);
        const std::uint32_t alpha = pixel & m_alphaMask;
        // Without an alpha mask both sides are 0, so neither flag is ever set.
        m_sawTransparent = m_sawTransparent || alpha != m_alphaMask;
        m_sawVisible = m_sawVisible || alpha != 0;
    }
}

}  // namespace kapu

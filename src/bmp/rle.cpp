#include "bmp/rle.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstring>

namespace kapu {
namespace {

void Put(std::uint8_t* out, const PaletteColor& c)
{
    out[0] = c.b;
    out[1] = c.g;
    out[2] = c.r;
}

// Sixteen pixels of one colour, made once per table entry: runs are copied from it in whole blocks.
constexpr std::size_t kBlockPixels = 16;
using ColorBlock = std::array<std::uint8_t, kBlockPixels * 3>;

void Fill(std::uint8_t* out, const ColorBlock& block, std::size_t count)
{
    for (; count >= kBlockPixels; count -= kBlockPixels, out += block.size())
        std::memcpy(out, block.data(), block.size());
    std::memcpy(out, block.data(), count * 3);
}

// The stream's escape codes: a zero count followed by one of these (or by an absolute span's length).
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kDelta = 2;

class RleDecoder {
public:
    RleDecoder(int bitCount, const ColorTable& table, int width, int height, std::uint8_t* pixels)
        : m_table(table),
          m_fourBit(bitCount == 4),
          m_width(static_cast<std::size_t>(width)),
          m_rowCapacity(PaddedRowPixels(bitCount, m_width)),
          m_height(static_cast<std::size_t>(height)),
          m_pixels(pixels)
    {
        for (std::size_t i = 0; i < m_words.size(); ++i) {
            const PaletteColor& c = table.entries[i];
            m_words[i] = {c.b, c.g, c.r, 0};
        }
    }

    bool Decode(const std::uint8_t* in, const std::uint8_t* end)
    {
        while (end - in >= 2) {
            const std::uint8_t count = in[0], code = in[1];
            in += 2;
            if (count > 0) {
                if (!Run(count, code)) return false;
                continue;
            }
            switch (code) {
            case kEndOfLine:
                if (m_y >= m_height) return false;
                MoveTo(0, m_y + 1);
                break;
            case kEndOfPicture: MoveTo(0, m_height); return true;
            case kDelta:
                if (end - in < 2) return false;
                if (!MoveTo(m_x + in[0], m_y + in[1])) return false;
                in += 2;
                break;
            default: {  // an absolute span of `code` indices, padded to whole 16-bit words
                const std::size_t bytes = m_fourBit ? (code + 1u) / 2 : code;
                const std::size_t padded = (bytes + 1) & ~std::size_t{1};
                if (static_cast<std::size_t>(end - in) < padded || !Absolute(in, code)) return false;
                in += padded;
            }
            }
        }
        // The stream may end without its end-of-picture code once every pixel is decoded.
        return Position() == m_width * m_height;
    }

private:
    // Some encoders code each row with its padding, as a row of an uncompressed file would have it: a
    // row's runs may reach that far, and the pixels past the picture's edge are dropped.
    static std::size_t PaddedRowPixels(int bitCount, std::size_t width)
    {
        const std::size_t bytes = (width * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
        return bytes * 8 / static_cast<std::size_t>(bitCount);
    }
    bool Fits(std::size_t count) const { return m_y < m_height && m_x + count <= m_rowCapacity; }
    // How many of count pixels from the cursor lie inside the picture.
    std::size_t Visible(std::size_t count) const { return m_x < m_width ? std::min(count, m_width - m_x) : 0; }
    bool Valid(unsigned index) const { return index < static_cast<unsigned>(m_table.count); }
    const ColorBlock& Block(unsigned index)
    {
        ColorBlock& block = m_blocks[index];
        if (!m_made[index]) {
            for (std::size_t p = 0; p < kBlockPixels; ++p) Put(block.data() + 3 * p, m_table.entries[index]);
            m_made[index] = true;
        }
        return block;
    }
    // The cursor in storage order: every pixel before it has been written.
    std::size_t Position() const { return m_y * m_width + std::min(m_x, m_width); }
    std::uint8_t* Cursor() const { return m_pixels + Position() * 3; }

    // Moves the cursor forward; the pixels passed over keep entry 0. Never moves back or off the picture.
    bool MoveTo(std::size_t x, std::size_t y)
    {
        if (x > m_width || y > m_height || (y == m_height && x > 0)) return false;
        Fill(Cursor(), Block(0), y * m_width + x - Position());
        m_x = x;
        m_y = y;
        return true;
    }

    bool Run(std::size_t count, std::uint8_t code)
    {
        if (!Fits(count)) return false;
        const std::size_t visible = Visible(count);
        std::uint8_t* out = Cursor();
        if (!m_fourBit) {
            if (visible > 0 && !Valid(code)) return false;
            Fill(out, Block(code), visible);
        } else {  // two indices taking turns, the high nibble first
            const unsigned first = code >> 4, second = code & 0x0F;
            if ((visible > 0 && !Valid(first)) || (visible > 1 && !Valid(second))) return false;
            const PaletteColor &a = m_table.entries[first], &b = m_table.entries[second];
            if (first == second) {
                Fill(out, Block(first), visible);
            } else {
                for (std::size_t i = 0; i < visible; ++i, out += 3) Put(out, i % 2 == 0 ? a : b);
            }
        }
        m_x += count;
        return true;
    }

    bool Absolute(const std::uint8_t* in, std::size_t count)
    {
        if (!Fits(count)) return false;
        const std::size_t visible = Visible(count);
        std::uint8_t* out = Cursor();
        if (m_fourBit) {
            for (std::size_t i = 0; i < visible; ++i, out += 3) {
                const unsigned index = i % 2 == 0 ? in[i / 2] >> 4 : in[i / 2] & 0x0F;
                if (!Valid(index)) return false;
                Put(out, m_table.entries[index]);
            }
        } else {
            if (m_table.count < 256 && std::any_of(in, in + visible, [this](std::uint8_t i) { return !Valid(i); }))
                return false;
            // One four-byte store a pixel: its fourth byte is the next pixel's first, written again next.
            for (std::size_t i = 0; i + 1 < visible; ++i, out += 3) std::memcpy(out, m_words[in[i]].data(), 4);
            if (visible > 0) Put(out, m_table.entries[in[visible - 1]]);
        }
        m_x += count;
        return true;
    }

    const ColorTable& m_table;
    bool m_fourBit;
    std::size_t m_width, m_rowCapacity, m_height;
    std::uint8_t* m_pixels;
    std::array<ColorBlock, 256> m_blocks{};  // each made when first used
    std::bitset<256> m_made;
    std::array<std::array<std::uint8_t, 4>, 256> m_words;  // each entry as four bytes, for single stores
    std::size_t m_x = 0, m_y = 0;
};

}  // namespace

bool DecodeRle(const std::uint8_t* data, std::size_t size, int bitCount, const ColorTable& table, int width, int height,
               std::uint8_t* pixels)
{
    if (table.count < 1) return false;  // entry 0 is the colour of every pixel no run reaches
    return RleDecoder(bitCount, table, width, height, pixels).Decode(data, data + size);
}

}  // namespace kapu

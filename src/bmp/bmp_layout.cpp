#include "bmp/bmp_layout.h"

#include <algorithm>
#include <bit>

#include "bmp/bmp.h"

namespace kapu {
namespace {

// Compression codes. In the 64-byte header of the second format, 3 and 4 mean Huffman and 24-bit RLE.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // 16-bit sizes, colour entries of three bytes
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kSecondFormatHeaderSize = 64;
constexpr std::uint32_t kLargestHeaderSize = 124;
constexpr std::uint32_t kFirstMaskAt = 40;  // in the larger headers: red, green, blue, then alpha from 56 bytes
constexpr std::uint32_t kMaskBytes = 12;

bool IsReadableHeaderSize(std::uint32_t size)
{
    switch (size) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case 52:
    case 56:
    case kSecondFormatHeaderSize:
    case 108:
    case kLargestHeaderSize: return true;
    default: return false;
    }
}

bool SkipBytes(std::FILE* f, std::uint64_t bytes)
{
    unsigned char discard[256];
    while (bytes > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, sizeof discard));
        if (std::fread(discard, n, 1, f) != 1) return false;
        bytes -= n;
    }
    return true;
}

std::uint32_t U16(const unsigned char* p) { return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8; }
std::uint32_t U32(const unsigned char* p) { return U16(p) | U16(p + 2) << 16; }

// The fields of either header kind that the decoders use.
struct InfoFields {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bitCount = 0;
    std::uint32_t compression = kBiRgb;
    std::uint32_t clrUsed = 0;
};

InfoFields ParseInfo(const unsigned char* info, std::uint32_t size)
{
    InfoFields fields;
    if (size == kCoreHeaderSize) {
        fields.width = U16(info + 4);
        fields.height = U16(info + 6);
        fields.bitCount = U16(info + 10);
        return fields;
    }
    fields.width = static_cast<std::int32_t>(U32(info + 4));
    fields.height = static_cast<std::int32_t>(U32(info + 8));
    fields.bitCount = U16(info + 14);
    fields.compression = U32(info + 16);
    fields.clrUsed = U32(info + 32);
    return fields;
}

// A channel is one run of set bits inside the pixel; an empty mask is a channel that is always 0. The
// canvas keeps 8 bits a channel, and readers narrow wider channels in different ways (cutting or
// rounding), so no exact picture exists for them: those are not read.
constexpr int kWidestChannel = 8;

bool IsChannelMask(std::uint32_t mask, int bitCount)
{
    if (bitCount < 32 && (mask >> bitCount) != 0) return false;
    const std::uint32_t run = mask >> std::countr_zero(mask | 0x80000000u);
    return (run & (run + 1)) == 0 && std::popcount(run) <= kWidestChannel;
}

bool ReadMasks(std::FILE* f, const unsigned char* info, std::uint32_t size, int bitCount, ChannelMasks& masks)
{
    unsigned char after[kMaskBytes];
    const unsigned char* at = info + kFirstMaskAt;
    if (size < kFirstMaskAt + kMaskBytes) {  // a 40-byte header: the masks follow it
        if (std::fread(after, sizeof after, 1, f) != 1) return false;
        at = after;
    }
    masks.red = U32(at);
    masks.green = U32(at + 4);
    masks.blue = U32(at + 8);
    masks.alpha = size >= kFirstMaskAt + kMaskBytes + 4 ? U32(info + kFirstMaskAt + kMaskBytes) : 0;
    if ((masks.red | masks.green | masks.blue) == 0) return false;
    return IsChannelMask(masks.red, bitCount) && IsChannelMask(masks.green, bitCount) &&
           IsChannelMask(masks.blue, bitCount) && IsChannelMask(masks.alpha, bitCount);
}

bool IsPlain32(const ChannelMasks& m)
{
    return m.red == 0x00FF0000u && m.green == 0x0000FF00u && m.blue == 0x000000FFu && m.alpha == 0;
}

// How the pixels are stored, from the bit count and the compression; false for what is not read.
bool ChooseEncoding(std::FILE* f, const unsigned char* info, std::uint32_t size, const InfoFields& fields,
                    BmpLayout& layout)
{
    const int bits = static_cast<int>(fields.bitCount);
    layout.bitCount = bits;
    switch (fields.compression) {
    case kBiRgb:
        switch (bits) {
        case 1:
        case 2:
        case 4:
        case 8: layout.encoding = PixelEncoding::Indexed; return true;
        case 16:  // five bits each for red, green and blue; the top bit unused
            layout.encoding = PixelEncoding::Masked;
            layout.masks = {0x7C00u, 0x03E0u, 0x001Fu, 0};
            return true;
        case 24: layout.encoding = PixelEncoding::Bgr24; return true;
        case 32: layout.encoding = PixelEncoding::Bgrx32; return true;
        default: return false;
        }
    case kBiRle8: layout.encoding = PixelEncoding::Rle8; return bits == 8 && !layout.topDown;
    case kBiRle4: layout.encoding = PixelEncoding::Rle4; return bits == 4 && !layout.topDown;
    case kBiBitfields:
        if (size == kSecondFormatHeaderSize || (bits != 16 && bits != 32)) return false;
        if (!ReadMasks(f, info, size, bits, layout.masks)) return false;
        layout.encoding = bits == 32 && IsPlain32(layout.masks) ? PixelEncoding::Bgrx32 : PixelEncoding::Masked;
        return true;
    default: return false;  // JPEG or PNG inside, Huffman, 24-bit RLE, alpha bit fields, CMYK
    }
}

}  // namespace

bool ReadLayout(std::FILE* f, int width, int height, BmpLayout& layout, ColorTable& table)
{
    BmpFileHeader file;
    if (ReadFileHeader(f, file) != 0) return false;
    unsigned char info[kLargestHeaderSize];
    if (std::fread(info, 4, 1, f) != 1) return false;
    const std::uint32_t size = U32(info);
    if (!IsReadableHeaderSize(size) || std::fread(info + 4, size - 4, 1, f) != 1) return false;
    const InfoFields fields = ParseInfo(info, size);

    // Rows are stored bottom row first, unless the height is negative.
    layout.topDown = fields.height < 0;
    if (fields.width != width || (layout.topDown ? -fields.height : fields.height) != height) return false;
    if (!ChooseEncoding(f, info, size, fields, layout)) return false;

    // The colour table follows the header (and the masks that follow a 40-byte header). The data offset
    // says where the pixels start; when it points inside the table, the table is only that long, and
    // when it points before the table it is taken to say nothing: the pixels follow the table.
    const bool masksAfterHeader = fields.compression == kBiBitfields && size < kFirstMaskAt + kMaskBytes;
    const std::uint64_t tableStart = kFileHeaderSize + size + (masksAfterHeader ? kMaskBytes : 0);
    const std::uint32_t entrySize = size == kCoreHeaderSize ? 3 : 4;
    std::uint64_t entries = size == kCoreHeaderSize ? 0 : fields.clrUsed;
    if (entries == 0 && layout.bitCount <= 8) entries = std::uint64_t{1} << layout.bitCount;
    std::uint64_t dataStart = tableStart + entries * entrySize;
    if (file.bfOffBits >= tableStart) {
        entries = std::min<std::uint64_t>(entries, (file.bfOffBits - tableStart) / entrySize);
        dataStart = file.bfOffBits;
    }

    // Only the first 256 entries can be indexed; the rest is skipped.
    const std::size_t kept = static_cast<std::size_t>(std::min<std::uint64_t>(entries, table.entries.size()));
    unsigned char raw[4 * 256];
    if (kept > 0 && std::fread(raw, entrySize, kept, f) != kept) return false;
    for (std::size_t i = 0; i < kept; ++i) {
        const unsigned char* e = raw + i * entrySize;
        table.entries[i] = {e[0], e[1], e[2]};
    }
    table.count = static_cast<int>(kept);
    const bool indexed = layout.encoding == PixelEncoding::Indexed || layout.encoding == PixelEncoding::Rle8 ||
                         layout.encoding == PixelEncoding::Rle4;
    if (indexed && table.count == 0) return false;
    return SkipBytes(f, dataStart - tableStart - kept * entrySize);
}

}  // namespace kapu

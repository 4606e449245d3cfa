#include "bmp/bmp.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#include "bmp/safe_file.h"

namespace kapu {
namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr int kMaxColors = 256;

// Bytes of one file row: the bits rounded up to whole bytes, then to a multiple of four.
std::size_t RowSize(int bitCount, int width)
{
    return ((static_cast<std::size_t>(bitCount) * static_cast<std::size_t>(width) + 7) / 8 + 3) / 4 * 4;
}

// Rows go through a stream buffer of our own: a few large transfers instead of one per 4 KB. It is kept
// from call to call (each thread its own), since fresh pages cost more than the copying they save.
constexpr std::size_t kStreamBuffer = std::size_t{256} << 10;

char* StreamBuffer()
{
    thread_local std::unique_ptr<char[]> buffer(new char[kStreamBuffer]);
    return buffer.get();
}

bool IsExtendedHeader(std::uint32_t biSize) { return biSize == 52 || biSize == 56 || biSize == 108 || biSize == 124; }

std::uint32_t LittleEndian32(const unsigned char* p)
{
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

bool Skip(std::FILE* f, std::uint64_t bytes)
{
    unsigned char discard[256];
    while (bytes > 0) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, sizeof discard));
        if (std::fread(discard, n, 1, f) != 1) return false;
        bytes -= n;
    }
    return true;
}

struct Color {
    unsigned char b, g, r, reserved;
};

void ConvertRow(const unsigned char* in, unsigned char* out, int width, int bitCount, const Color* table)
{
    switch (bitCount) {
    case 24: std::memcpy(out, in, static_cast<std::size_t>(width) * 3); return;
    case 32:
        for (int x = 0; x < width; ++x, in += 4, out += 3) out[0] = in[0], out[1] = in[1], out[2] = in[2];
        return;
    default: break;
    }
    // Indexed: high bits first within each byte.
    const int perByte = 8 / bitCount;
    const unsigned mask = (1u << bitCount) - 1;
    for (int x = 0; x < width; ++x, out += 3) {
        const int shift = 8 - bitCount * (x % perByte + 1);
        const Color& c = table[(in[x / perByte] >> shift) & mask];
        out[0] = c.b;
        out[1] = c.g;
        out[2] = c.r;
    }
}

int ReadRows(std::FILE* f, int width, int height, std::uint8_t* pixels);

// Zeros rows [from, height): those no complete row of the file reached (a row cut short included).
void ClearRowsFrom(std::uint8_t* pixels, int width, int height, int from)
{
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;
    std::memset(pixels + pixelBytes * from, 0, pixelBytes * (height - from));
}

}  // namespace

int WriteBmp(int width, int height, const std::uint8_t* pixels, const char* fileName)
{
    if (width <= 0 || height <= 0) return -1;
    ReplacingFile out(fileName);
    std::FILE* f = out.Stream();
    if (!f) return -1;
    std::setvbuf(f, StreamBuffer(), _IOFBF, kStreamBuffer);
    const std::size_t rowSize = RowSize(24, width);
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;
    std::unique_ptr<unsigned char[]> row(new (std::nothrow) unsigned char[rowSize]());  // padding stays zero
    if (!row) return -1;

    BmpFileHeader file;
    file.bfType = 0x4D42;  // "BM"
    file.bfSize = static_cast<std::uint32_t>(54 + rowSize * static_cast<std::size_t>(height));
    file.bfOffBits = 54;
    BmpInfoHeader info;
    info.biSize = 40;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = kBiRgb;
    info.biSizeImage = static_cast<std::uint32_t>(rowSize * static_cast<std::size_t>(height));
    if (WriteFileHeader(f, file) != 0 || WriteInfoHeader(f, info) != 0) return -1;

    if (rowSize == pixelBytes) {
        // No filler: the file's rows are the canvas's bytes as they lie, written in one go.
        if (std::fwrite(pixels, rowSize, static_cast<std::size_t>(height), f) != static_cast<std::size_t>(height))
            return -1;
    } else {
        for (int y = 0; y < height; ++y) {  // through the row buffer, whose filler bytes stay zero
            std::memcpy(row.get(), pixels + static_cast<std::size_t>(y) * pixelBytes, pixelBytes);
            if (std::fwrite(row.get(), rowSize, 1, f) != 1) return -1;
        }
    }
    return out.Commit() ? 0 : -1;
}

// The buffer is cleared only where nothing was read into it: every outcome leaves exactly the bytes
// a clear-then-read would, without writing the whole canvas twice on success.
int ReadBmp(const char* fileName, int width, int height, std::uint8_t* pixels)
{
    if (width <= 0 || height <= 0) return -1;
    std::FILE* f = OpenRegularFileForReading(fileName);
    int rows = 0;
    if (f) {
        std::setvbuf(f, StreamBuffer(), _IOFBF, kStreamBuffer);
        rows = ReadRows(f, width, height, pixels);
        std::fclose(f);
    }
    ClearRowsFrom(pixels, width, height, rows);
    return rows == height ? 0 : -1;
}

int ReadBmpStream(std::FILE* f, int width, int height, std::uint8_t* pixels)
{
    if (width <= 0 || height <= 0) return -1;
    const int rows = ReadRows(f, width, height, pixels);
    ClearRowsFrom(pixels, width, height, rows);
    return rows == height ? 0 : -1;
}

namespace {

// Reads and converts the rows; returns how many complete rows were converted (all of them on success,
// 0 when the file was refused before its rows).
int ReadRows(std::FILE* f, int width, int height, std::uint8_t* pixels)
{
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;

    BmpFileHeader file;
    BmpInfoHeader info;
    if (ReadFileHeader(f, file) != 0 || ReadInfoHeader(f, info) != 0) return 0;
    if (info.biWidth != width || info.biHeight != height) return 0;  // a top-down file never matches
    const int bits = info.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return 0;
    std::uint64_t position = 54;

    // Larger standard headers: the colour table follows the header the file declares. Their first
    // twelve bytes past the common forty are the channel masks.
    unsigned char masks[12] = {};
    const bool extended = IsExtendedHeader(info.biSize);
    if (extended) {
        const std::uint32_t rest = info.biSize - 40;
        if (std::fread(masks, sizeof masks, 1, f) != 1 || !Skip(f, rest - sizeof masks)) return 0;
        position += rest;
    }
    if (info.biCompression == kBiBitfields) {
        if (!extended) {  // with the 40-byte header the masks follow it
            if (std::fread(masks, sizeof masks, 1, f) != 1) return 0;
            position += sizeof masks;
        }
        // Only the plain layout is the same as uncompressed 32 bits.
        if (bits != 32 || LittleEndian32(masks) != 0x00FF0000u || LittleEndian32(masks + 4) != 0x0000FF00u ||
            LittleEndian32(masks + 8) != 0x000000FFu)
            return 0;
    } else if (info.biCompression != kBiRgb) {
        return 0;  // run-length, JPEG, PNG and the rest: not raw rows
    }

    // The colour table: a file may declare more than 256 entries; only the first 256 can be indexed.
    std::uint32_t colorCount = info.biClrUsed;
    if (colorCount == 0) colorCount = bits == 1 ? 2 : bits == 4 ? 16 : bits == 8 ? 256 : 0;
    Color table[kMaxColors] = {};  // indices past the entries read are black
    const std::size_t kept = std::min<std::uint32_t>(colorCount, kMaxColors);
    if (kept > 0 && std::fread(table, sizeof(Color), kept, f) != kept) return 0;
    if (!Skip(f, (std::uint64_t{colorCount} - kept) * sizeof(Color))) return 0;
    position += std::uint64_t{colorCount} * sizeof(Color);

    // Files of the newer kinds say where their rows start; those of the classic kind have them right
    // after the colour table.
    if (extended || info.biCompression == kBiBitfields) {
        if (file.bfOffBits < position) return 0;
        if (!Skip(f, file.bfOffBits - position)) return 0;
    }

    const std::size_t rowSize = RowSize(bits, width);
    if (bits == 24 && rowSize == pixelBytes) {
        // Unpadded 24-bit rows are the canvas's own bytes: read them all in place, in one go.
        return static_cast<int>(std::fread(pixels, rowSize, static_cast<std::size_t>(height), f));
    }
    std::unique_ptr<unsigned char[]> row(new (std::nothrow) unsigned char[rowSize]);
    if (!row) return 0;
    for (int y = 0; y < height; ++y) {
        if (std::fread(row.get(), rowSize, 1, f) != 1) return y;
        ConvertRow(row.get(), pixels + static_cast<std::size_t>(y) * pixelBytes, width, bits, table);
    }
    return height;
}

}  // namespace

}  // namespace kapu

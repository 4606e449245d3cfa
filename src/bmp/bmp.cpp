#include "bmp/bmp.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "bmp/bmp_layout.h"
#include "bmp/channel_masks.h"
#include "bmp/rle.h"
#include "bmp/safe_file.h"

namespace kapu {
namespace {

constexpr std::uint32_t kBiRgb = 0;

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

// Canvas rows [begin, end) hold the file's pixels; the rest of the buffer is still to be cleared.
struct RowRange {
    int begin = 0;
    int end = 0;
};

// Indexed rows: high bits first within each byte. False when a pixel points past the colour table.
bool ConvertIndexedRow(const std::uint8_t* in, std::uint8_t* out, int width, int bitCount, const ColorTable& table)
{
    const unsigned entries = static_cast<unsigned>(table.count);
    bool valid = true;
    if (bitCount == 8) {
        for (int x = 0; x < width; ++x, out += 3) {
            const unsigned index = in[x];
            valid = valid && index < entries;
            const PaletteColor& c = table.entries[index];
            out[0] = c.b, out[1] = c.g, out[2] = c.r;
        }
        return valid;
    }
    const int perByte = 8 / bitCount;
    const unsigned mask = (1u << bitCount) - 1;
    for (int x = 0; x < width; ++x, out += 3) {
        const int shift = 8 - bitCount * (x % perByte + 1);
        const unsigned index = (in[x / perByte] >> shift) & mask;
        valid = valid && index < entries;
        const PaletteColor& c = table.entries[index];
        out[0] = c.b, out[1] = c.g, out[2] = c.r;
    }
    return valid;
}

// Rows stored one after another, padded to four bytes, bottom or top row first. Returns the rows that
// were read whole before the file ended (all of them on success), or none when the picture is refused.
RowRange ReadPlainRows(std::FILE* f, const BmpLayout& layout, const ColorTable& table, int width, int height,
                       std::uint8_t* pixels)
{
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;
    const auto canvasRow = [&](int fileRow) {
        return pixels + static_cast<std::size_t>(layout.topDown ? height - 1 - fileRow : fileRow) * pixelBytes;
    };
    const auto done = [&](int rows) { return layout.topDown ? RowRange{height - rows, height} : RowRange{0, rows}; };

    const std::size_t rowSize = RowSize(layout.bitCount, width);
    if (layout.encoding == PixelEncoding::Bgr24 && rowSize == pixelBytes) {
        // Unpadded 24-bit rows are the canvas's own bytes: read them in place, bottom-up ones in one go.
        if (!layout.topDown) return done(static_cast<int>(std::fread(pixels, rowSize, height, f)));
        for (int y = 0; y < height; ++y)
            if (std::fread(canvasRow(y), rowSize, 1, f) != 1) return done(y);
        return done(height);
    }
    std::unique_ptr<std::uint8_t[]> row(new (std::nothrow) std::uint8_t[rowSize]);
    if (!row) return {};
    std::unique_ptr<MaskedPixels> masked;
    if (layout.encoding == PixelEncoding::Masked)
        masked = std::make_unique<MaskedPixels>(layout.masks, layout.bitCount);
    for (int y = 0; y < height; ++y) {
        if (std::fread(row.get(), rowSize, 1, f) != 1) return done(y);
        std::uint8_t* out = canvasRow(y);
        const std::uint8_t* in = row.get();
        switch (layout.encoding) {
        case PixelEncoding::Bgr24: std::memcpy(out, in, pixelBytes); break;
        case PixelEncoding::Bgrx32:
            for (int x = 0; x < width; ++x, in += 4, out += 3) out[0] = in[0], out[1] = in[1], out[2] = in[2];
            break;
        case PixelEncoding::Masked: masked->ConvertRow(in, out, width); break;
        default:
            if (!ConvertIndexedRow(in, out, width, layout.bitCount, table)) return done(y);
            break;
        }
    }
    if (masked && !masked->Opaque()) return {};
    return done(height);
}

// The rest of the file, up to what a valid coded stream of this picture could need: a run or an absolute
// span takes at most two bytes a pixel, a delta four, and each row one end of line.
std::vector<std::uint8_t> ReadCodedStream(std::FILE* f, int width, int height)
{
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    const std::size_t limit = 4 * pixels + 2 * static_cast<std::size_t>(height) + 2;
    constexpr std::size_t kChunk = std::size_t{256} << 10;
    std::vector<std::uint8_t> data;
    std::size_t got = 0;
    while (got < limit) {
        data.resize(std::min(limit, got + kChunk));
        const std::size_t n = std::fread(data.data() + got, 1, data.size() - got, f);
        got += n;
        if (got < data.size()) break;  // the end of the file
    }
    data.resize(got);
    return data;
}

RowRange ReadPixels(std::FILE* f, int width, int height, std::uint8_t* pixels)
{
    BmpLayout layout;
    ColorTable table;
    if (!ReadLayout(f, width, height, layout, table)) return {};
    if (layout.encoding != PixelEncoding::Rle8 && layout.encoding != PixelEncoding::Rle4)
        return ReadPlainRows(f, layout, table, width, height, pixels);
    const std::vector<std::uint8_t> coded = ReadCodedStream(f, width, height);
    if (!DecodeRle(coded.data(), coded.size(), layout.bitCount, table, width, height, pixels)) return {};
    return {0, height};
}

// Zeros the rows outside the range: those no complete row of the file reached.
void ClearOutside(std::uint8_t* pixels, int width, int height, RowRange filled)
{
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * 3;
    if (filled.begin >= filled.end) filled = {0, 0};
    std::memset(pixels, 0, pixelBytes * filled.begin);
    std::memset(pixels + pixelBytes * filled.end, 0, pixelBytes * (height - filled.end));
}

int ReadInto(std::FILE* f, int width, int height, std::uint8_t* pixels)
{
    const RowRange filled = f ? ReadPixels(f, width, height, pixels) : RowRange{};
    ClearOutside(pixels, width, height, filled);
    return filled.begin == 0 && filled.end == height ? 0 : -1;
}

}  // namespace

int WriteBmp(int width, int height, const std::uint8_t* pixels, const std::filesystem::path& fileName)
{
    return WriteBmp(width, height, pixels, fileName, SystemFileSystem());
}

int WriteBmp(int width, int height, const std::uint8_t* pixels, const std::filesystem::path& fileName,
             FileSystem& files)
{
    if (width <= 0 || height <= 0) return -1;
    ReplacingFile out(fileName, ReplacingFile::Temporary::Unnamed, files);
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
int ReadBmp(const std::filesystem::path& fileName, int width, int height, std::uint8_t* pixels)
{
    if (width <= 0 || height <= 0) return -1;
    std::FILE* f = OpenRegularFileForReading(fileName);
    if (f) std::setvbuf(f, StreamBuffer(), _IOFBF, kStreamBuffer);
    const int result = ReadInto(f, width, height, pixels);
    if (f) std::fclose(f);
    return result;
}

int ReadBmpStream(std::FILE* f, int width, int height, std::uint8_t* pixels)
{
    if (width <= 0 || height <= 0) return -1;
    return ReadInto(f, width, height, pixels);
}

}  // namespace kapu

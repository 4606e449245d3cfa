// Windows bitmap files: the canvas written as 24 bits per pixel, and read back from files of exactly the
// canvas's size: 1, 2, 4, 8, 16, 24 and 32 bits a pixel, colour masks, 8- and 4-bit run-length coding,
// rows stored either way up. Pixel buffers are canvas-shaped: rows bottom row first, three bytes a pixel
// (blue, green, red), no padding between rows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace kapu {

class FileSystem;

// The 14-byte file header, field by field.
struct BmpFileHeader {
    std::uint16_t bfType = 0;
    std::uint32_t bfSize = 0;
    std::uint16_t bfReserved1 = 0;
    std::uint16_t bfReserved2 = 0;
    std::uint32_t bfOffBits = 0;
};

// The 40-byte info header, field by field.
struct BmpInfoHeader {
    std::uint32_t biSize = 0;
    std::int32_t biWidth = 0;
    std::int32_t biHeight = 0;
    std::uint16_t biPlanes = 0;
    std::uint16_t biBitCount = 0;
    std::uint32_t biCompression = 0;
    std::uint32_t biSizeImage = 0;
    std::int32_t biXPelsPerMeter = 0;
    std::int32_t biYPelsPerMeter = 0;
    std::uint32_t biClrUsed = 0;
    std::uint32_t biClrImportant = 0;
};

// Each field is transferred by itself, little-endian, with its own width: 0 when all were, -1 at the
// first short transfer (the later fields are then not attempted).
int WriteFileHeader(std::FILE* file, const BmpFileHeader& header);
int ReadFileHeader(std::FILE* file, BmpFileHeader& header);
int WriteInfoHeader(std::FILE* file, const BmpInfoHeader& header);
int ReadInfoHeader(std::FILE* file, BmpInfoHeader& header);

// Writes a 24-bit file: 54 bytes of headers, then the rows bottom-up, each padded with zeros to a
// multiple of four bytes. The old file is replaced only once the new one is complete on disk: on any
// failure it is left as it was and -1 is returned. 0 on success. A link is written through; a read-only
// file is not replaced. Nothing else is left in the folder, also when the process dies half-way.
int WriteBmp(int width, int height, const std::uint8_t* pixels, const std::filesystem::path& fileName);
// The same, with every change to the folder made through `files`.
int WriteBmp(int width, int height, const std::uint8_t* pixels, const std::filesystem::path& fileName,
             FileSystem& files);

// Reads a file of exactly width x height into pixels. 0 on success; -1 for a file that cannot be read
// exactly as it was meant (another size, an unknown header or encoding, a colour index past the table,
// transparency, a file cut short). After a failure the buffer holds zeros, except that rows stored one
// by one keep the rows converted before the file ended or went wrong.
int ReadBmp(const std::filesystem::path& fileName, int width, int height, std::uint8_t* pixels);

// ReadBmp on an open stream positioned at the start of the file (the buffer is zeroed first here too).
int ReadBmpStream(std::FILE* file, int width, int height, std::uint8_t* pixels);

}  // namespace kapu

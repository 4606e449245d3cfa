// The two headers, one field at a time.
#include "bmp/bmp.h"

namespace kapu {
namespace {

// Shifting puts the lowest byte first on any machine: 54 in 4 bytes goes out as 36 00 00 00 in
// hex. bytes may be at most 4, the size of b.
bool Write(std::FILE* f, std::uint32_t value, int bytes)
{
    unsigned char b[4] = {};
    for (int i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(value >> (8 * i));
    return std::fwrite(b, static_cast<std::size_t>(bytes), 1, f) == 1;
}

// The field's own type sets how many bytes are taken, so the member types in the header structs
// are part of the file format. value keeps its old content when the stream ends early.
template <typename T>
bool Read(std::FILE* f, T& value)
{
    unsigned char b[sizeof(T)];
    if (std::fread(b, sizeof b, 1, f) != 1) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < sizeof b; ++i) v |= std::uint32_t{b[i]} << (8 * i);
    // For the signed fields the cast brings back the sign: FF FF FF FF becomes -1.
    value = static_cast<T>(v);
    return true;
}

bool WriteSigned(std::FILE* f, std::int32_t value) { return Write(f, static_cast<std::uint32_t>(value), 4); }

}  // namespace

int WriteFileHeader(std::FILE* f, const BmpFileHeader& h)
{
    // Written member by member because the struct in memory may have padding after the 2-byte
    // bfType; the file has none.
    const bool ok = Write(f, h.bfType, 2) && Write(f, h.bfSize, 4) && Write(f, h.bfReserved1, 2) &&
                    Write(f, h.bfReserved2, 2) && Write(f, h.bfOffBits, 4);
    return ok ? 0 : -1;
}

int ReadFileHeader(std::FILE* f, BmpFileHeader& h)
{
    const bool ok = Read(f, h.bfType) && Read(f, h.bfSize) && Read(f, h.bfReserved1) && Read(f, h.bfReserved2) &&
                    Read(f, h.bfOffBits);
    return ok ? 0 : -1;
}

int WriteInfoHeader(std::FILE* f, const BmpInfoHeader& h)
{
    // The widths given here by hand must match the member types, from which ReadInfoHeader takes
    // its own.
    const bool ok = Write(f, h.biSize, 4) && WriteSigned(f, h.biWidth) && WriteSigned(f, h.biHeight) &&
                    Write(f, h.biPlanes, 2) && Write(f, h.biBitCount, 2) && Write(f, h.biCompression, 4) &&
                    Write(f, h.biSizeImage, 4) && WriteSigned(f, h.biXPelsPerMeter) &&
                    WriteSigned(f, h.biYPelsPerMeter) && Write(f, h.biClrUsed, 4) && Write(f, h.biClrImportant, 4);
    return ok ? 0 : -1;
}

int ReadInfoHeader(std::FILE* f, BmpInfoHeader& h)
{
    const bool ok = Read(f, h.biSize) && Read(f, h.biWidth) && Read(f, h.biHeight) && Read(f, h.biPlanes) &&
                    Read(f, h.biBitCount) && Read(f, h.biCompression) && Read(f, h.biSizeImage) &&
                    Read(f, h.biXPelsPerMeter) && Read(f, h.biYPelsPerMeter) && Read(f, h.biClrUsed) &&
                    Read(f, h.biClrImportant);
    return ok ? 0 : -1;
}

}  // namespace kapu

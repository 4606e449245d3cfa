/*
 * Encodes a canvas to an open stream and decodes a file back into canvas layout. The two public
 * functions own the libpng structs and the buffers, and call the plain helpers, each of which sets
 * a jump target of its own before its libpng calls. An error inside libpng goes to OnError, which
 * stores the text in the PngState and jumps back into the running helper, which then returns
 * false. The structs are destroyed after that, on success and failure alike.
 */
#include "keep/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <memory>

#include "bmp/safe_file.h"

namespace kapu {
namespace {

// libpng reports errors by longjmp: nothing with a destructor may live in the frames it jumps over, so
// the calls it may jump out of are in these plain functions, with their state in plain structs.
struct PngState {  // a reader's or a writer's
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[256] = {};
};

// Must not return, as libpng requires of an error handler. The text is copied before the jump, cut
// to 255 characters.
void OnError(png_structp png, png_const_charp message)
{
    // This is the `&s` given when the struct was created, so the PngState has to stay where it is
    // until the struct is destroyed.
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// True when every row went out.
bool EncodeRows(PngState& s, std::FILE* file, const CanvasRef& canvas, const PngSettings& settings)
{
    // Zero on the first pass; an error in any call below comes back here with 1. A target set in a
    // function that has already returned would be invalid, hence one in each helper.
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_init_io(s.png, file);
    png_set_compression_level(s.png, settings.level);
    png_set_compression_strategy(s.png, settings.runLengths ? 3 /* Z_RLE */ : 0 /* Z_DEFAULT_STRATEGY */);
    png_set_compression_buffer_size(s.png, 256 * 1024);
    png_set_filter(s.png, PNG_FILTER_TYPE_BASE, settings.rowFilters ? PNG_ALL_FILTERS : PNG_FILTER_NONE);
    png_set_IHDR(s.png, s.info, static_cast<png_uint_32>(canvas.width), static_cast<png_uint_32>(canvas.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(s.png, s.info);
    png_set_bgr(s.png);  // the canvas's bytes are blue, green, red
    for (int y = canvas.height - 1; y >= 0; --y) png_write_row(s.png, canvas.Row(y));  // top row first
    png_write_end(s.png, s.info);
    return true;
}

bool ReadHeader(PngState& s, std::FILE* file, png_uint_32& width, png_uint_32& height, int& channels)
{
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_init_io(s.png, file);
    png_read_info(s.png, s.info);
    int depth = 0, colour = 0;
    png_get_IHDR(s.png, s.info, &width, &height, &depth, &colour, nullptr, nullptr, nullptr);
    // Palette, grey and 16-bit files are refused, so a decoded row is exactly width times 3 or 4
    // bytes, which ReadPng counts on for its buffer.
    if (depth != 8 || (colour != PNG_COLOR_TYPE_RGB && colour != PNG_COLOR_TYPE_RGB_ALPHA)) return false;
    // The upper bound also keeps both sides within int for the casts in ReadPng.
    if (width == 0 || height == 0 || width > 100000 || height > 100000) return false;
    channels = colour == PNG_COLOR_TYPE_RGB ? 3 : 4;
    png_set_bgr(s.png);
    // Has to follow png_set_bgr, so that the byte order is in force before the rows are read.
    png_read_update_info(s.png, s.info);
    return true;
}

bool ReadRows(PngState& s, png_bytep* rows)
{
    if (setjmp(png_jmpbuf(s.png))) return false;
    png_read_image(s.png, rows);
    // Reads on to the end of the file's chunks, so one cut off after its last row fails too.
    png_read_end(s.png, nullptr);
    return true;
}

}  // namespace

bool WritePng(std::FILE* file, const CanvasRef& canvas, const PngSettings& settings, std::string* error)
{
    PngState s;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    bool ok = s.png && s.info && canvas.width > 0 && canvas.height > 0;
    if (ok) ok = EncodeRows(s, file, canvas, settings);
    // Bytes may still sit in the stream's buffer after the last row; a full disk can show only at
    // this flush.
    if (ok && (std::fflush(file) != 0 || std::ferror(file))) {
        std::snprintf(s.message, sizeof s.message, "%s", std::strerror(errno));
        ok = false;
    }
    if (!ok && error) *error = *s.message ? s.message : "libpng could not start";
    // Also reached when creating the structs failed; libpng accepts null ones here.
    png_destroy_write_struct(&s.png, &s.info);
    return ok;
}

bool ReadPng(const std::filesystem::path& fileName, int& width, int& height, std::vector<std::uint8_t>& pixels)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenRegularFileForReading(fileName), &std::fclose);
    if (!file) return false;
    PngState s;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, OnError, OnWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    png_uint_32 w = 0, h = 0;
    int channels = 0;
    bool ok = s.png && s.info && ReadHeader(s, file.get(), w, h, channels);
    std::vector<std::uint8_t> decoded;
    if (ok) {
        const std::size_t rowBytes = static_cast<std::size_t>(w) * channels;
        decoded.resize(rowBytes * h);
        // Kept in this frame rather than in ReadRows, where a jump would skip the vector's
        // destructor.
        std::vector<png_bytep> rows(h);
        for (png_uint_32 y = 0; y < h; ++y) rows[y] = decoded.data() + rowBytes * y;
        ok = ReadRows(s, rows.data());
    }
    png_destroy_read_struct(&s.png, &s.info, nullptr);
    if (!ok) return false;
    // The caller's variables are set only from here on, so a failed decode leaves them as they
    // were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    pixels.resize(static_cast<std::size_t>(w) * h * 3);
    for (png_uint_32 y = 0; y < h; ++y) {  // the file's top row is the canvas's last
        const std::uint8_t* in = decoded.data() + static_cast<std::size_t>(y) * w * channels;
        // With h = 3, row 0 of the file goes to row 2 here and row 2 to row 0.
        std::uint8_t* out = pixels.data() + static_cast<std::size_t>(h - 1 - y) * w * 3;
        for (png_uint_32 x = 0; x < w; ++x, in += channels, out += 3) out[0] = in[0], out[1] = in[1], out[2] = in[2];
    }
    return true;
}

}  // namespace kapu

// The canvas as a PNG file, through libpng: 8-bit RGB, no alpha, rows top row first as every viewer
// shows them. The canvas's own bytes are handed to libpng as they lie (bottom row first, blue first): no
// converted copy of the picture is made.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw/canvas.h"

namespace kapu {

struct PngSettings {
    int level = 1;            // zlib's: 0 none, 1 fastest .. 9 smallest
    bool rowFilters = false;  // libpng's adaptive row filters (all five), or none
    bool runLengths = false;  // zlib's run-length strategy instead of its default
};

// What the pictures are kept with: a child's flat drawing gains little from row filters or higher
// levels, and encodes several times faster without them (bench/png_bench.cpp measures it).
inline constexpr PngSettings kKeptPictureSettings{1, false, false};

// Writes the canvas to an open stream. False, with `error` set, when libpng or the stream failed; what
// was written is then incomplete.
bool WritePng(std::FILE* file, const CanvasRef& canvas, const PngSettings& settings, std::string* error = nullptr);

// Reads a whole 8-bit RGB or RGBA PNG file into canvas layout (bottom row first, blue first, alpha
// dropped). False for anything else, or a file cut short or damaged.
bool ReadPng(const std::filesystem::path& fileName, int& width, int& height, std::vector<std::uint8_t>& pixels);

}  // namespace kapu

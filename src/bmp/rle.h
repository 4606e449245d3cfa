// Run-length coded pictures: 8-bit (one index a pixel) and 4-bit (two indices a byte, high nibble first).
#pragma once

#include <cstddef>
#include <cstdint>

#include "bmp/bmp_layout.h"

namespace kapu {

// Decodes the coded stream into a canvas-shaped buffer (bottom row first, blue, green, red). Pixels no
// run reaches (skipped by a delta, or left by an early end of line or of picture) take colour-table
// entry 0. False for a stream that runs past a row's end or the picture's, ends before the picture is
// complete, or points past the colour table; the buffer then holds a partial picture.
bool DecodeRle(const std::uint8_t* data, std::size_t size, int bitCount, const ColorTable& table, int width, int height,
               std::uint8_t* pixels);

}  // namespace kapu

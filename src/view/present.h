// The canvas as the screen takes it. The canvas is stored bottom row first in blue-green-red triples; a
// 32-bit image (the window's backing store) is top row first, one 0xFFRRGGBB word a pixel.
#pragma once

#include <cstddef>
#include <cstdint>

#include "draw/canvas.h"

namespace kapu {

// Converts the pixels of `rect` (canvas coordinates, already inside the canvas) into `image`, whose
// row 0 is the canvas's top row (y = height - 1). `imageStride` is in pixels.
void ConvertToXrgb32(const CanvasRef& canvas, const DirtyRect& rect, std::uint32_t* image, std::size_t imageStride);

}  // namespace kapu

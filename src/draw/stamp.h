// Shape stamping: a filled ellipse ("circle") or rectangle ("square") of random size, position and
// colour in one cell of a grid of 10 columns by 4 bands (band 0 at the bottom of the canvas).
#pragma once

#include "draw/canvas.h"
#include "draw/colors.h"

namespace kapu::draw {

// The two figures: "circle" is a filled ellipse, "square" a filled axis-parallel rectangle.
enum class Shape { Circle, Square };

struct StampGeometry {
    int cx = 0, cy = 0;  // centre
    int rx = 0, ry = 0;  // half-width, half-height
    Bgr color;
    DirtyRect box;  // the shape's box, cut at the canvas edge
};

// Makes the seven random draws, in order: centre x and y offsets, half-width, half-height, red, green,
// blue. Each colour channel lies within level .. level + span - 1 of the tone.
StampGeometry ChooseStamp(int width, int height, Tone tone, int column, int band);

// Paints the shape into the canvas by row spans; returns the rectangle painted. The ellipse is exact:
// (x - cx)^2 ry^2 + (y - cy)^2 rx^2 <= rx^2 ry^2, the boundary included.
DirtyRect PaintStamp(const CanvasRef& canvas, Shape figure, const StampGeometry& shape);

}  // namespace kapu::draw

// The freehand stroke's marks, as a gesture draws them (the left button's, and each touch point's, which
// is a left-button gesture of its own): the primitives, the rows asked of the store, the rectangles
// reported as changed.
#pragma once

#include "draw/canvas.h"
#include "view/canvas_store.h"
#include "view/pen.h"

namespace kapu {

// The dot or dab a stroke starts with at `p`, with `tool` (the rubber band's anchor is always the pen).
void FreehandDot(CanvasStore& store, Point p, const Ink& ink, Tool tool);
// The segment to `to`: dot or dab there, then the pen or brush line from `from`.
void FreehandSegment(CanvasStore& store, Point from, Point to, const Ink& ink);

}  // namespace kapu

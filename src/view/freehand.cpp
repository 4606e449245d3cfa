#include "view/freehand.h"

#include <algorithm>

#include "draw/stroke.h"

namespace kapu {
namespace {

// Every mark of the freehand tools lies within their radius of the points it joins: only those rows of a
// fresh or cleared canvas need its colour written first.
CanvasRef RowsAround(const CanvasStore& store, Point a, Point b, int thickness)
{
    const int r = draw::PenRadius(thickness);
    return store.CanvasRows(std::min(a.y, b.y) - r, std::max(a.y, b.y) + r);
}

}  // namespace

void FreehandDot(CanvasStore& store, Point p, const Ink& ink, Tool tool)
{
    const CanvasRef canvas = RowsAround(store, p, p, ink.thickness);
    store.MarkChanged(tool == Tool::Brush ? draw::PlotBrushDab(canvas, p, ink.thickness, ink.color)
                                          : draw::PlotPenDot(canvas, p, ink.thickness, ink.color));
}

void FreehandSegment(CanvasStore& store, Point from, Point to, const Ink& ink)
{
    FreehandDot(store, to, ink, ink.tool);
    const CanvasRef canvas = RowsAround(store, from, to, ink.thickness);
    store.MarkChanged(ink.tool == Tool::Brush ? draw::DrawBrushLine(canvas, from, to, ink.thickness, ink.color)
                                              : draw::DrawPenLine(canvas, from, to, ink.thickness, ink.color));
}

}  // namespace kapu

// The marks of the mouse tools: pen dots, pen lines, brush dabs and brush lines, drawn straight into a
// canvas in one colour, clipped to it. Each returns the rectangle it may have changed.
//
// Points may lie outside the canvas (the mouse can leave the view while a button is held); their
// coordinates must lie within +-kMaxCoordinate, which keeps all the exact integer arithmetic below in
// 64 bits. The view clamps pointer positions to that range.
#pragma once

#include "draw/canvas.h"

namespace kapu::draw {

inline constexpr int kMaxCoordinate = 1 << 24;

// Pen radius for a thickness (also the brush's square half-side), and brush tries per dab.
inline int PenRadius(int thickness) { return thickness / 2 > 1 ? thickness / 2 : 1; }
inline int BrushTries(int thickness) { return thickness / 10 > 1 ? thickness / 10 : 1; }

// The row spans of a pen dot or pen line clipped to a width x height canvas, each handed to
// visit(y, x0, x1) once, rows upwards; returns the rectangle they cover. Drawing fills the spans;
// undrawing copies them back from a saved picture.
template <typename Visit>
DirtyRect VisitPenDotSpans(int width, int height, Point p, int thickness, Visit&& visit);
template <typename Visit>
DirtyRect VisitPenLineSpans(int width, int height, Point from, Point to, int thickness, Visit&& visit);

// The filled disc (x - p.x)^2 + (y - p.y)^2 <= r^2.
DirtyRect PlotPenDot(const CanvasRef& canvas, Point p, int thickness, const Bgr& color);

// The filled rectangle of half-width r along the segment, with square ends at the two points (no
// discs there). From equal to to, the vertical bar x = from.x, |y - from.y| <= r.
DirtyRect DrawPenLine(const CanvasRef& canvas, Point from, Point to, int thickness, const Bgr& color);

// Up to one random pixel (two at thickness 20 and up) in the square of side 2r + 1 around p. Draws
// from the shared generator: one number per try, a second only when the column lies on the canvas.
DirtyRect PlotBrushDab(const CanvasRef& canvas, Point p, int thickness, const Bgr& color);

// One dab at each whole unit of distance strictly between from and to, positions advanced by repeated
// addition of the unit step. Nothing at the two ends; no draw at all when they are equal.
DirtyRect DrawBrushLine(const CanvasRef& canvas, Point from, Point to, int thickness, const Bgr& color);

// The pen line's pixels as one predicate, for checking the row spans: in doubled coordinates
// EX = 2x - from.x - to.x, EY = 2y - from.y - to.y, D = dx^2 + dy^2, a pixel is inside when
// |EX dx + EY dy| <= D and (EY dx - EX dy)^2 <= 4 r^2 D. Equality counts as inside.
bool PenLineContains(Point from, Point to, int radius, int x, int y);

}  // namespace kapu::draw

#include "draw/pen_spans.h"

// Row spans of the pen's marks, in exact integer arithmetic (included by draw/stroke.h).
#pragma once

#include <algorithm>
#include <cstdint>

#include "draw/int_math.h"
#include "draw/stroke.h"

namespace kapu::draw {

namespace detail {
// Collects the rectangle covered by the visited spans.
struct SpanBounds {
    int minX = 0, maxX = -1, firstRow = -1, lastRow = -1;
    void Add(int y, int x0, int x1)
    {
        if (firstRow < 0) {
            minX = x0, maxX = x1, firstRow = y;
        } else {
            minX = std::min(minX, x0);
            maxX = std::max(maxX, x1);
        }
        lastRow = y;
    }
    DirtyRect Rect() const { return firstRow < 0 ? DirtyRect{} : DirtyRect{minX, firstRow, maxX, lastRow}; }
};
}  // namespace detail

template <typename Visit>
DirtyRect VisitPenDotSpans(int width, int height, Point p, int thickness, Visit&& visit)
{
    const int r = PenRadius(thickness);
    const DirtyRect box = ClipBox(p.x - r, p.y - r, p.x + r, p.y + r, width, height);
    detail::SpanBounds bounds;
    if (box.Empty()) return {};
    for (int y = box.y0; y <= box.y1; ++y) {
        const int dy = y - p.y;
        const int half = static_cast<int>(ISqrt(std::int64_t{r} * r - std::int64_t{dy} * dy));
        const int x0 = std::max(p.x - half, box.x0), x1 = std::min(p.x + half, box.x1);
        if (x0 > x1) continue;
        visit(y, x0, x1);
        bounds.Add(y, x0, x1);
    }
    return bounds.Rect();
}

template <typename Visit>
DirtyRect VisitPenLineSpans(int width, int height, Point from, Point to, int thickness, Visit&& visit)
{
    const int r = PenRadius(thickness);
    const DirtyRect box = ClipBox(std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::max(from.x, to.x) + r,
                                  std::max(from.y, to.y) + r, width, height);
    if (box.Empty()) return {};
    detail::SpanBounds bounds;
    if (from == to) {  // the bar inside the dot the callers draw at the same point
        if (from.x < box.x0 || from.x > box.x1) return {};
        for (int y = box.y0; y <= box.y1; ++y) {
            visit(y, from.x, from.x);
            bounds.Add(y, from.x, from.x);
        }
        return bounds.Rect();
    }
    // In doubled coordinates (see PenLineContains) both tests are linear in x within a row, and their
    // offsets grow by a fixed amount from row to row.
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t d = dx * dx + dy * dy;
    const std::int64_t sx = std::int64_t{from.x} + to.x;
    const std::int64_t ey = 2 * std::int64_t{box.y0} - from.y - to.y;
    // Along the segment: -D <= 2 dx x + (ey dy - sx dx) <= D.
    LinearRowRange along(2 * dx, ey * dy - sx * dx, 2 * dy, -d, d);
    // Across it: -S <= -2 dy x + (ey dx + sx dy) <= S, S = isqrt(4 r^2 D) (the middle is an integer).
    const std::int64_t s = ISqrt(4 * std::int64_t{r} * r * d);
    LinearRowRange across(-2 * dy, ey * dx + sx * dy, 2 * dx, -s, s);
    // A horizontal or vertical line makes one test independent of x: it then selects whole rows.
    std::int64_t yFrom = box.y0, yTo = box.y1;
    along.Rows(yFrom, yTo);
    across.Rows(yFrom, yTo);
    for (std::int64_t skip = box.y0; skip < yFrom; ++skip) along.Next(), across.Next();
    for (int y = static_cast<int>(yFrom); y <= yTo; ++y, along.Next(), across.Next()) {
        const int x0 = static_cast<int>(std::max({std::int64_t{box.x0}, along.First(), across.First()}));
        const int x1 = static_cast<int>(std::min({std::int64_t{box.x1}, along.Last(), across.Last()}));
        if (x0 > x1) continue;
        visit(y, x0, x1);
        bounds.Add(y, x0, x1);
    }
    return bounds.Rect();
}

}  // namespace kapu::draw

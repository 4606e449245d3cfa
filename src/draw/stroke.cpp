#include "draw/stroke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "draw/random.h"

namespace kapu::draw {

DirtyRect PlotPenDot(const CanvasRef& canvas, Point p, int thickness, const Bgr& color)
{
    const SpanFiller fill(color);
    return VisitPenDotSpans(canvas.width, canvas.height, p, thickness,
                            [&](int y, int x0, int x1) { fill.Fill(canvas, y, x0, x1); });
}

DirtyRect DrawPenLine(const CanvasRef& canvas, Point from, Point to, int thickness, const Bgr& color)
{
    const SpanFiller fill(color);
    return VisitPenLineSpans(canvas.width, canvas.height, from, to, thickness,
                             [&](int y, int x0, int x1) { fill.Fill(canvas, y, x0, x1); });
}

bool PenLineContains(Point from, Point to, int radius, int x, int y)
{
    if (from == to) return x == from.x && std::abs(y - from.y) <= radius;
    const std::int64_t dx = std::int64_t{to.x} - from.x, dy = std::int64_t{to.y} - from.y;
    const std::int64_t d = dx * dx + dy * dy;
    const std::int64_t ex = 2 * std::int64_t{x} - from.x - to.x, ey = 2 * std::int64_t{y} - from.y - to.y;
    const std::int64_t along = ex * dx + ey * dy;
    const std::int64_t acrossTwice = ey * dx - ex * dy;
    // Squares compared in 128 bits where available so the check holds for any coordinates in range.
#if defined(__SIZEOF_INT128__)
    using Wide = __int128;
#else
    using Wide = long double;
#endif
    return (along < 0 ? -along : along) <= d &&
           static_cast<Wide>(acrossTwice) * acrossTwice <= static_cast<Wide>(4) * radius * radius * d;
}

DirtyRect PlotBrushDab(const CanvasRef& canvas, Point p, int thickness, const Bgr& color)
{
    const int r = PenRadius(thickness), tries = BrushTries(thickness), side = 2 * r + 1;
    const DirtyRect box = ClipBox(p.x - r, p.y - r, p.x + r, p.y + r, canvas.width, canvas.height);
    DirtyRect changed;
    for (int i = 0; i < tries; ++i) {
        // Truncation toward zero: a draw of 32767 lands one beyond the square and is always rejected.
        const int x = static_cast<int>(DrawFraction() * side + (p.x - r));
        if (x < box.x0 || x > box.x1) continue;
        const int y = static_cast<int>(DrawFraction() * side + (p.y - r));
        if (y < box.y0 || y > box.y1) continue;
        canvas.SetPixel(x, y, color);
        changed.Add({x, y, x, y});
    }
    return changed;
}

DirtyRect DrawBrushLine(const CanvasRef& canvas, Point from, Point to, int thickness, const Bgr& color)
{
    const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
    if (dx == 0 && dy == 0) return {};
    const double length = std::sqrt(dx * dx + dy * dy);
    const double ux = dx / length, uy = dy / length;
    const int count = static_cast<int>(length - 1.0);
    double px = from.x + ux, py = from.y + uy;
    DirtyRect changed;
    for (int i = 0; i < count; ++i) {
        // Adding a half and truncating (towards zero, also left of or below the canvas) places the dabs
        // as the brush always has; lround would move those off the canvas by one.
        // NOLINTNEXTLINE(bugprone-incorrect-roundings)
        const Point dab{static_cast<int>(px + 0.5), static_cast<int>(py + 0.5)};
        changed.Add(PlotBrushDab(canvas, dab, thickness, color));
        px += ux;
        py += uy;
    }
    return changed;
}

}  // namespace kapu::draw

/*
 * Stamping runs in two steps: ChooseStamp makes every random choice and returns plain geometry,
 * then PaintStamp fills it row by row without drawing a random number. The clipped box made in the
 * first step bounds the loops of the second, so it must come from the same canvas size. Changing
 * the number or order of draws shifts all later results of the shared generator.
 */
#include "draw/stamp.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "draw/random.h"

namespace kapu::draw {
StampGeometry ChooseStamp(int width, int height, Tone tone, int column, int band)
{
    StampGeometry g;
    const double u1 = DrawFraction();
    // At width 800, column 3 gives 240 + 40 = 280, moved by -20 to 20.
    g.cx = (width * column) / 10 + width / 20 + static_cast<int>(((u1 - 0.5) * width) / 20);
    const double u2 = DrawFraction();
    g.cy = (height * band) / 4 + height / 8 + static_cast<int>(((u2 - 0.5) * height) / 8);
    const int s = (width + height) / 12, b = s / 5;
    g.rx = b + static_cast<int>(DrawFraction() * s);
    g.ry = b + static_cast<int>(DrawFraction() * s);
    const ToneLevel level = LevelOf(tone);
    // A fraction can be exactly 1.0; with span 64 the product is then 63.99, which truncates to 63
    // instead of reaching 64.
    const double range = level.span - 0.01;
    const int red = level.level + static_cast<int>(DrawFraction() * range);
    const int green = level.level + static_cast<int>(DrawFraction() * range);
    const int blue = level.level + static_cast<int>(DrawFraction() * range);
    g.color = {blue, green, red};
    g.box = {std::max(g.cx - g.rx, 0), std::max(g.cy - g.ry, 0), std::min(g.cx + g.rx, width - 1),
             std::min(g.cy + g.ry, height - 1)};
    return g;
}

DirtyRect PaintStamp(const CanvasRef& canvas, Shape figure, const StampGeometry& g)
{
    const DirtyRect& box = g.box;
    if (box.Empty()) return {};
    const SpanFiller fill(g.color);
    if (figure == Shape::Square) {
        for (int y = box.y0; y <= box.y1; ++y) fill.Fill(canvas, y, box.x0, box.x1);
        return box;
    }
    // Half-width of each row: the largest h with h^2 ry^2 <= rx^2 (ry^2 - dy^2). Going from the top
    // (dy = ry) to the middle it only grows, so it is found by counting up, with no root per row.
    const std::int64_t rx2 = std::int64_t{g.rx} * g.rx, ry2 = std::int64_t{g.ry} * g.ry;
    std::vector<int> halfWidth(static_cast<std::size_t>(g.ry) + 1);
    std::int64_t h = 0;
    // With rx 4 and ry 2, dy 2, 1, 0 give h 0, 3, 4. h carries over between rows, so the loop must
    // run downwards.
    for (std::int64_t dy = g.ry; dy >= 0; --dy) {
        const std::int64_t room = rx2 * (ry2 - dy * dy);
        while ((h + 1) * (h + 1) * ry2 <= room) ++h;
        halfWidth[static_cast<std::size_t>(dy)] = static_cast<int>(h);
    }
    DirtyRect painted;
    for (int y = box.y0; y <= box.y1; ++y) {
        const int dy = std::abs(y - g.cy);
        // Keeps the table index in range if a caller's box is taller than the ellipse.
        if (dy > g.ry) continue;
        const int half = halfWidth[static_cast<std::size_t>(dy)];
        const int x0 = std::max(g.cx - half, box.x0), x1 = std::min(g.cx + half, box.x1);
        if (x0 > x1) continue;
        fill.Fill(canvas, y, x0, x1);
        painted.Add({x0, y, x1, y});
    }
    return painted;
}

}  // namespace kapu::draw

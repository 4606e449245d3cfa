#include "watch.h"

#include <algorithm>
#include <cmath>

#include "view/key_map.h"

namespace kapu::latency {
namespace {

constexpr int kColumns = 10, kBands = 4;

// Evenly spaced values from lo to hi inclusive, no further apart than `step` (at least one value).
std::vector<int> Spread(int lo, int hi, int step)
{
    const int gaps = std::max(1, (hi - lo + step - 1) / step);
    std::vector<int> values;
    for (int i = 0; i <= gaps; ++i) values.push_back(lo + (hi - lo) * i / gaps);
    return values;
}

}  // namespace

std::optional<Cell> CellOfKeycode(std::uint32_t keycode)
{
    // The program's own key map: the physical key, then the note it plays.
    const NoteKey* note = FindNoteKey(NoteKeyFromX11Keycode(keycode));
    if (!note) return std::nullopt;
    return Cell{note->column, note->band};
}

std::vector<Spot> StampWatchSpots(int canvasWidth, int canvasHeight, Cell cell)
{
    const int w = canvasWidth, h = canvasHeight;
    // The stamp's centre: the cell's centre plus at most a twentieth of the width and an eighth of the
    // height, half each way; its half-width and half-height are at least a fifth of (w + h) / 12.
    const int centreX = (w * cell.column) / kColumns + w / 20, reachX = w / 40 + 1;
    const int centreY = (h * cell.band) / kBands + h / 8, reachY = h / 16 + 1;
    const int leastHalf = (w + h) / 12 / 5;
    // A circle of radius r holds the square of half-side r / sqrt(2); a grid point at most `step` / 2
    // from the centre along each axis lies in it with room for rounding.
    const int step = std::max(1, static_cast<int>(leastHalf * 1.2));
    std::vector<Spot> spots;
    for (const int cy : Spread(std::max(0, centreY - reachY), std::min(h - 1, centreY + reachY), step))
        for (const int cx : Spread(std::max(0, centreX - reachX), std::min(w - 1, centreX + reachX), step))
            spots.push_back({cx, h - 1 - cy});  // canvas rows count from the bottom, the window's from the top
    return spots;
}

bool AnyPixelDiffers(std::span<const std::uint32_t> words, std::uint32_t background)
{
    return std::any_of(words.begin(), words.end(),
                       [&](std::uint32_t w) { return w != kUnread && (w & 0xFFFFFFu) != background; });
}

bool AllPixelsAre(std::span<const std::uint32_t> words, std::uint32_t background)
{
    return std::all_of(words.begin(), words.end(),
                       [&](std::uint32_t w) { return w != kUnread && (w & 0xFFFFFFu) == background; });
}

Percentiles PercentilesOf(std::vector<double> values)
{
    Percentiles p;
    p.count = values.size();
    if (values.empty()) return p;
    std::sort(values.begin(), values.end());
    const auto rank = [&](double percent) {
        const auto r = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
        return values[std::clamp<std::size_t>(r, 1, values.size()) - 1];
    };
    p.p50 = rank(50);
    p.p90 = rank(90);
    p.p99 = rank(99);
    return p;
}

}  // namespace kapu::latency

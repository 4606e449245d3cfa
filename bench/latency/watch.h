// What the latency observer looks at and how it judges what it sees: where a note key's stamp can appear,
// whether a small patch of screen pixels has changed, and the percentiles of the times measured. Plain
// C++ with no X: the observer feeds it the words its tiny screen grabs return.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kapu::latency {

// A pixel position in the canvas's window coordinates: origin top-left, y downwards.
struct Spot {
    int x = 0, y = 0;
    friend bool operator==(const Spot&, const Spot&) = default;
};

// The grid of 10 columns by 4 bands a note key stamps into: band 0 at the bottom of the canvas.
struct Cell {
    int column = 0, band = 0;
};

// The note key's cell at an X keycode (the four physical rows of ten), or none.
std::optional<Cell> CellOfKeycode(std::uint32_t keycode);

// Points of which at least one lies inside every shape a stamp into `cell` can have on a canvas of this
// size, whatever its random centre and size: a grid over the area the centre can take, its spacing small
// enough that the smallest shape (a circle of the least half-size) always covers a point.
std::vector<Spot> StampWatchSpots(int canvasWidth, int canvasHeight, Cell cell);

// A grab's answer: one 0x00RRGGBB word a pixel, the screen's 8 bits above ignored. A word that could not
// be read is kUnread (a grab clears the top 8 bits of every pixel it read, so no colour looks like it).
inline constexpr std::uint32_t kUnread = 0xFFFFFFFFu;

// True when some pixel that was read differs from `background`: the change has reached the screen.
bool AnyPixelDiffers(std::span<const std::uint32_t> words, std::uint32_t background);
// True when every pixel was read and shows `background`: the spot is clear (of a mark, or after a wipe).
bool AllPixelsAre(std::span<const std::uint32_t> words, std::uint32_t background);

// Nearest-rank percentiles: the smallest value with at least p percent of the values at or below it.
struct Percentiles {
    double p50 = 0, p90 = 0, p99 = 0;
    std::size_t count = 0;
};
Percentiles PercentilesOf(std::vector<double> values);

}  // namespace kapu::latency

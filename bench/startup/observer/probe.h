// Tiny reads of a few screen points straight from the X server: the observer's eye on the screen. A
// whole-window grab costs tens of milliseconds at canvas size and would hide what is measured; a 2 x 2
// patch costs about a tenth of a millisecond.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct xcb_connection_t;

namespace kapu::startup {

// The side of the square patch read at each point.
inline constexpr int kPatchSize = 2;
// A pixel Grab could not read.
inline constexpr std::uint32_t kUnreadWord = 0xFFFFFFFFu;

struct Point {
    int x = 0, y = 0;
};

class ScreenProbe {
public:
    // Connects to the display named (empty: $DISPLAY); check Connected() afterwards.
    explicit ScreenProbe(const std::string& display);
    ~ScreenProbe();
    ScreenProbe(const ScreenProbe&) = delete;
    ScreenProbe& operator=(const ScreenProbe&) = delete;

    bool Connected() const { return m_connection != nullptr; }
    int ScreenWidth() const { return m_width; }
    int ScreenHeight() const { return m_height; }

    // True when every pixel of the 2 x 2 patch at each point has this colour (0xRRGGBB). All patches are
    // asked for before the first answer is read, so one call costs one round trip.
    bool AllShow(const std::vector<Point>& points, std::uint32_t rgb) const;
    // True when no patch shows the colour anywhere: the screen is clear of the last window.
    bool NoneShows(const std::vector<Point>& points, std::uint32_t rgb) const;
    // The patches' pixels, kPatchSize x kPatchSize words 0x00RRGGBB (the top 8 bits cleared) per point, rows packed, in
    // the order of the points; 0xFFFFFFFF for each pixel of a patch that could not be read. One round trip.
    std::vector<std::uint32_t> Grab(const std::vector<Point>& points) const;

private:
    // How many of the patches show the colour in every pixel.
    std::size_t CountShowing(const std::vector<Point>& points, std::uint32_t rgb, bool anyPixel) const;

    xcb_connection_t* m_connection = nullptr;
    std::uint32_t m_root = 0;
    int m_width = 0, m_height = 0;
};

}  // namespace kapu::startup

// Small canvases for pixel tests, with guard bytes on both sides that no drawing may touch, and a
// scripted random generator that counts its draws.
#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "draw/canvas.h"
#include "draw/random.h"
#include "draw/stroke.h"

namespace kapu::test {

// A pen stroke through `points`, drawn with the primitives alone as a left-button drag draws it: the
// dot at the first point, then each next point's dot and the line to it.
inline void PenStroke(const CanvasRef& canvas, std::span<const Point> points, int thickness, const Bgr& color)
{
    draw::PlotPenDot(canvas, points.front(), thickness, color);
    for (std::size_t i = 1; i < points.size(); ++i) {
        draw::PlotPenDot(canvas, points[i], thickness, color);
        draw::DrawPenLine(canvas, points[i - 1], points[i], thickness, color);
    }
}

class GuardedCanvas {
public:
    static constexpr std::size_t kGuard = 256;
    static constexpr std::uint8_t kGuardByte = 0xA5;

    GuardedCanvas(int width, int height, std::uint8_t fill = 0)
        : m_bytes(kGuard * 2 + static_cast<std::size_t>(width) * height * 3, kGuardByte),
          m_width(width),
          m_height(height)
    {
        std::fill(m_bytes.begin() + kGuard, m_bytes.end() - kGuard, fill);
    }
    CanvasRef Ref() { return {m_bytes.data() + kGuard, m_width, m_height}; }
    bool GuardsIntact() const
    {
        for (std::size_t i = 0; i < kGuard; ++i)
            if (m_bytes[i] != kGuardByte || m_bytes[m_bytes.size() - 1 - i] != kGuardByte) return false;
        return true;
    }
    // The pixels that are no longer all zero.
    std::set<std::pair<int, int>> SetPixels()
    {
        std::set<std::pair<int, int>> out;
        const CanvasRef c = Ref();
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const std::uint8_t* p = c.Row(y) + x * 3;
                if (p[0] | p[1] | p[2]) out.emplace(x, y);
            }
        return out;
    }

private:
    std::vector<std::uint8_t> m_bytes;
    int m_width, m_height;
};

// Replaces the shared generator while alive: hands out the queued values, then `fallback`.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values = {}, int fallback = 16383)
    {
        s_values.assign(values.begin(), values.end());
        s_fallback = fallback;
        s_draws = 0;
        SetRandomSourceForTest(&Next);
    }
    ~ScriptedRandom() { SetRandomSourceForTest(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    static int Draws() { return s_draws; }
    static void ResetDraws() { s_draws = 0; }

private:
    static int Next()
    {
        ++s_draws;
        if (s_values.empty()) return s_fallback;
        const int v = s_values.front();
        s_values.pop_front();
        return v;
    }
    static inline std::deque<int> s_values;
    static inline int s_fallback = 16383;
    static inline int s_draws = 0;
};

}  // namespace kapu::test

// The places a drawing changed, as a few rectangles: ten fingers apart on the canvas are ten small
// rectangles to show again, not the one that spans them all. Rectangles that overlap or touch become one;
// past kMaxRects a new one joins the rectangle it grows least.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "draw/canvas.h"

namespace kapu {

class DirtyRegion {
public:
    static constexpr int kMaxRects = 16;

    void Add(DirtyRect rect)
    {
        if (rect.Empty()) return;
        m_bounds.Add(rect);
        for (int i = 0; i < m_count;) {  // whatever it meets becomes part of it, which may then meet more
            if (Meet(m_rects[i], rect)) {
                rect.Add(m_rects[i]);
                m_rects[i] = m_rects[--m_count];
                i = 0;
            } else {
                ++i;
            }
        }
        if (m_count == kMaxRects) {
            int best = 0;
            std::int64_t growth = INT64_MAX;
            for (int i = 0; i < m_count; ++i) {
                DirtyRect joined = m_rects[i];
                joined.Add(rect);
                const std::int64_t more = Area(joined) - Area(m_rects[i]);
                if (more < growth) growth = more, best = i;
            }
            rect.Add(m_rects[best]);
            m_rects[best] = m_rects[--m_count];
            Add(rect);  // the joined rectangle may now meet others
            return;
        }
        m_rects[m_count++] = rect;
    }
    void Clear() { *this = {}; }
    bool Empty() const { return m_count == 0; }
    // The rectangle around them all.
    const DirtyRect& Bounds() const { return m_bounds; }
    std::span<const DirtyRect> Rects() const { return {m_rects.data(), static_cast<std::size_t>(m_count)}; }

private:
    static bool Meet(const DirtyRect& a, const DirtyRect& b)
    {
        return a.x0 <= b.x1 + 1 && b.x0 <= a.x1 + 1 && a.y0 <= b.y1 + 1 && b.y0 <= a.y1 + 1;
    }
    static std::int64_t Area(const DirtyRect& r)
    {
        return static_cast<std::int64_t>(r.x1 - r.x0 + 1) * static_cast<std::int64_t>(r.y1 - r.y0 + 1);
    }

    std::array<DirtyRect, kMaxRects> m_rects{};
    int m_count = 0;
    DirtyRect m_bounds;
};

}  // namespace kapu

// The canvas: 24-bit pixels, rows stored bottom row first, three bytes a pixel in the order blue, green,
// red, rows of exactly width * 3 bytes with no padding. Pixel (x, y) begins at byte (y * width + x) * 3.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kapu {

// Canvas coordinates: x from 0 at the left, y from 0 at the bottom, growing upwards.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A colour as three integers 0..255; a pixel receives their low bytes, blue first.
struct Bgr {
    int b = 0;
    int g = 0;
    int r = 0;
    friend bool operator==(const Bgr&, const Bgr&) = default;
};

// An inclusive rectangle of canvas pixels; empty when x0 > x1 or y0 > y1.
struct DirtyRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = -1;
    int y1 = -1;

    bool Empty() const { return x0 > x1 || y0 > y1; }
    void Add(const DirtyRect& o)
    {
        if (o.Empty()) return;
        if (Empty()) {
            *this = o;
            return;
        }
        x0 = std::min(x0, o.x0);
        y0 = std::min(y0, o.y0);
        x1 = std::max(x1, o.x1);
        y1 = std::max(y1, o.y1);
    }
    friend bool operator==(const DirtyRect&, const DirtyRect&) = default;
};

// Borrowed access to a canvas buffer. Drawing code writes through it and never outside
// [0, width) x [0, height).
struct CanvasRef {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;

    std::size_t ByteCount() const { return static_cast<std::size_t>(width) * height * 3; }
    std::uint8_t* Row(int y) const { return pixels + static_cast<std::size_t>(y) * width * 3; }
    DirtyRect Whole() const { return {0, 0, width - 1, height - 1}; }

    // Fills columns x0..x1 of row y; the caller has clipped the span to the canvas.
    void FillSpan(int y, int x0, int x1, const Bgr& c) const;
    void SetPixel(int x, int y, const Bgr& c) const
    {
        std::uint8_t* p = Row(y) + static_cast<std::size_t>(x) * 3;
        p[0] = static_cast<std::uint8_t>(c.b);
        p[1] = static_cast<std::uint8_t>(c.g);
        p[2] = static_cast<std::uint8_t>(c.r);
    }
};

// One colour laid down span after span: the 48-byte pattern (sixteen pixels) is built once, then each
// span is written with whole vector stores.
class SpanFiller {
public:
    explicit SpanFiller(const Bgr& c)
    {
        for (int i = 0; i < 48; i += 3) {
            m_pattern[i] = static_cast<std::uint8_t>(c.b);
            m_pattern[i + 1] = static_cast<std::uint8_t>(c.g);
            m_pattern[i + 2] = static_cast<std::uint8_t>(c.r);
        }
    }
    void Fill(std::uint8_t* p, int count) const
    {
        if (count < 16) {
            std::memcpy(p, m_pattern, static_cast<std::size_t>(count) * 3);
            return;
        }
        std::uint8_t* const end = p + static_cast<std::size_t>(count) * 3;
        for (; count >= 16; count -= 16, p += 48) std::memcpy(p, m_pattern, 48);
        // The rest: the last sixteen pixels again, overlapping what is already written.
        if (count > 0) std::memcpy(end - 48, m_pattern, 48);
    }
    void Fill(const CanvasRef& canvas, int y, int x0, int x1) const
    {
        Fill(canvas.Row(y) + static_cast<std::size_t>(x0) * 3, x1 - x0 + 1);
    }

private:
    std::uint8_t m_pattern[48];
};

inline void CanvasRef::FillSpan(int y, int x0, int x1, const Bgr& c) const { SpanFiller(c).Fill(*this, y, x0, x1); }

// Clips an inclusive box to the canvas; the result is empty when nothing of it is inside.
inline DirtyRect ClipBox(int xa, int ya, int xb, int yb, int width, int height)
{
    return {std::max(xa, 0), std::max(ya, 0), std::min(xb, width - 1), std::min(yb, height - 1)};
}

}  // namespace kapu

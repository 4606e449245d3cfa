#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "view/present.h"

namespace kapu {
namespace {

// Converts rectangles of a random canvas (narrow ones take the scalar tail, wide ones the vector path)
// and compares every word of the image with the pixel it shows; words outside the rectangle stay 0.
TEST(PresentTest, ConvertsBottomUpTriplesIntoTopDownWords)
{
    const int w = 37, h = 5;
    std::vector<std::uint8_t> pixels(w * h * 3);
    std::mt19937 rng(7);
    for (auto& b : pixels) b = static_cast<std::uint8_t>(rng());
    const CanvasRef canvas{pixels.data(), w, h};
    const std::size_t stride = 40;  // wider than the canvas, as a padded image row would be
    const DirtyRect rects[] = {{1, 0, 3, 1}, {0, 0, w - 1, h - 1}, {5, 2, 30, 2}, {36, 4, 36, 4}, {0, 3, 11, 4}};
    for (const DirtyRect& rect : rects) {
        std::vector<std::uint32_t> image(stride * h, 0u);
        ConvertToXrgb32(canvas, rect, image.data(), stride);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t word = image[(h - 1 - y) * stride + x];
                const bool inside = x >= rect.x0 && x <= rect.x1 && y >= rect.y0 && y <= rect.y1;
                const std::uint8_t* p = canvas.Row(y) + x * 3;
                const std::uint32_t expected = inside ? 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0] : 0u;
                ASSERT_EQ(word, expected) << x << "," << y << " in rect " << rect.x0 << "," << rect.y0;
            }
    }
}

}  // namespace
}  // namespace kapu

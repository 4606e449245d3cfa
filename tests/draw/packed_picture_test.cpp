// Packing pictures: every shape of picture comes back byte for byte, and bytes that do not describe the
// canvas are refused without a write outside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "draw/packed_picture.h"
#include "support/canvas_fixture.h"

namespace kapu::draw {
namespace {

using test::GuardedCanvas;

struct Shape {
    std::string what;
    int width, height;
    std::function<void(const CanvasRef&)> paint;
};

// FillSpan includes its last column, hence width - 1.
void FillAll(const CanvasRef& c, const Bgr& color)
{
    for (int y = 0; y < c.height; ++y) c.FillSpan(y, 0, c.width - 1, color);
}

// Pixels from a small generator: noise, nothing repeats for long.
void Noise(const CanvasRef& c)
{
    // The fixed start gives the same noise on every run. Unsigned arithmetic wraps at 32 bits by
    // definition, and the byte is taken from bit 16 upwards because the lowest bits of such a
    // generator repeat after very few steps.
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < c.ByteCount(); ++i) {
        state = state * 1103515245u + 12345u;
        c.pixels[i] = static_cast<std::uint8_t>(state >> 16);
    }
}

void OnePixel(const CanvasRef& c) { c.SetPixel(0, 0, {1, 2, 3}); }

void OneColour(const CanvasRef& c) { FillAll(c, {9, 8, 7}); }

void Grey(const CanvasRef& c) { FillAll(c, {5, 5, 5}); }

TEST(PackedPictureTest, EveryShapeComesBackByteForByte)
{
    const std::vector<Shape> shapes = {
        {"one pixel", 1, 1, OnePixel},
        {"one colour, long run over many rows", 300, 300, OneColour},
        {"grey, every byte alike", 37, 5, Grey},
        {"noise", 61, 17, Noise},
        {"colours that are each other's bytes turned", 40, 3,
         [](const CanvasRef& c) {
             // Repeating 1 2 3 also spells 2 3 1 when read one byte later, so a packer that
             // compares bytes out of step with the pixels would join runs that differ. The colour
             // changes every seven columns and each row starts one turn further on.
             const Bgr turns[3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
             for (int y = 0; y < c.height; ++y)
                 for (int x = 0; x < c.width; ++x) c.SetPixel(x, y, turns[(x / 7 + y) % 3]);
         }},
        {"runs of every length from 1 to 60", 1830, 1,
         [](const CanvasRef& c) {
             // 1 + 2 + ... + 60 = 1830, the width of the picture. The step raises len first, so x
             // moves on by the length just painted: column 0, then 1 to 2, then 3 to 5.
             // Alternating colours keep neighbouring runs apart.
             int x = 0;
             for (int len = 1; len <= 60; ++len, x += len - 1)
                 c.FillSpan(0, x, x + len - 1, len % 2 ? Bgr{200, 10, 10} : Bgr{10, 200, 10});
         }},
        {"a dot at the very end", 23, 7,
         [](const CanvasRef& c) {
             // The run of 160 white pixels stops one short of the end, so the last pixel needs a
             // token of its own.
             FillAll(c, {255, 255, 255});
             c.SetPixel(22, 6, {0, 0, 0});
         }},
        {"a dot at the very start, then one colour", 23, 7,
         [](const CanvasRef& c) {
             FillAll(c, {255, 255, 255});
             c.SetPixel(0, 0, {0, 0, 0});
         }},
        {"strokes crossing rows", 150, 90,
         [](const CanvasRef& c) {
             FillAll(c, {32, 32, 32});
             for (int y = 0; y < c.height; ++y) {
                 // This stroke moves right one column per row and the next moves left one column
                 // every two rows. They overlap in the last two rows: at y = 88 they cover 88 to
                 // 97 and 96 to 101.
                 c.FillSpan(y, y, y + 9, {223, 223, 223});
                 c.FillSpan(y, 140 - y / 2, 145 - y / 2, {0, 0, 255});
             }
         }},
    };
    for (const Shape& s : shapes) {
        GuardedCanvas source(s.width, s.height), target(s.width, s.height, 0x5A);
        s.paint(source.Ref());
        PackBuffer buffer;
        const PackedPicture packed = PackedPicture::Pack(source.Ref(), buffer);
        EXPECT_EQ(packed.Width(), s.width) << s.what;
        EXPECT_EQ(packed.Height(), s.height) << s.what;
        // Noise hardly shrinks, so the result may exceed the raw pixels, but only by a few bytes.
        // One pixel shows it: three raw bytes become a count and a colour.
        EXPECT_LE(packed.ByteCount(), source.Ref().ByteCount() + 10) << s.what;
        ASSERT_TRUE(packed.Unpack(target.Ref())) << s.what;
        EXPECT_EQ(0, std::memcmp(source.Ref().pixels, target.Ref().pixels, source.Ref().ByteCount())) << s.what;
        EXPECT_TRUE(target.GuardsIntact()) << s.what;
    }
}

TEST(PackedPictureTest, OneColourPacksToOneRunAndSaysItsColour)
{
    // 21600 pixels make the count 43200, which takes three bytes at seven bits each; with three
    // colour bytes that stays within the limit of 8.
    GuardedCanvas canvas(1800, 12);
    FillAll(canvas.Ref(), {1, 2, 3});
    PackBuffer buffer;
    const PackedPicture solid = PackedPicture::Pack(canvas.Ref(), buffer);
    EXPECT_LE(solid.ByteCount(), 8u);
    EXPECT_EQ(solid.SolidColor(), (Bgr{1, 2, 3}));
    // One byte of the very last pixel differs, so a check that stops early would still report a
    // single colour.
    canvas.Ref().SetPixel(1799, 11, {1, 2, 4});
    EXPECT_EQ(PackedPicture::Pack(canvas.Ref(), buffer).SolidColor(), std::nullopt);
}

TEST(PackedPictureTest, BytesThatDoNotDescribeTheCanvasAreRefused)
{
    // 2 x 2 pixels. A token: twice the count (plus one when the pixels follow), then colour or pixels.
    struct Case {
        std::string what;
        // The size the picture claims; the canvas it is unpacked to is 2 x 2 in every case.
        int width, height;
        std::vector<std::uint8_t> bytes;
    };
    // The first number is halved to get the count: 6 is three pixels of one colour, 10 is five,
    // and 9 is four pixels that need twelve bytes. The empty token is followed by a complete
    // picture, so only the zero can cause the refusal. In the long number each byte but the last
    // has its top bit set; it comes to 2^64 - 2, a run of 2^63 - 1 pixels, whose size in bytes
    // would overflow 64 bits.
    const std::vector<Case> cases = {
        {"too few pixels", 2, 2, {6, 1, 2, 3}},
        {"too many pixels", 2, 2, {10, 1, 2, 3}},
        {"a run past the end after one that fits", 2, 2, {6, 1, 2, 3, 4, 1, 2, 3}},
        {"a count of nothing", 2, 2, {0, 1, 2, 3, 8, 1, 2, 3}},
        {"colour cut off", 2, 2, {8, 1, 2}},
        {"kept pixels cut off", 2, 2, {9, 1, 2, 3, 4, 5, 6}},
        {"a number that never ends", 2, 2, {0x88, 0x80, 0x80}},
        {"a count far beyond any canvas", 2, 2, {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 1, 2, 3}},
        {"another size", 2, 3, {8, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        GuardedCanvas canvas(2, 2);
        const PackedPicture picture = PackedPicture::FromBytes(c.width, c.height, c.bytes.data(), c.bytes.size());
        EXPECT_FALSE(picture.Unpack(canvas.Ref())) << c.what;
        EXPECT_TRUE(canvas.GuardsIntact()) << c.what;
    }
    // The counterpart that must succeed: 8 means four pixels of one colour, and byte 11 is the
    // third channel of the fourth pixel.
    GuardedCanvas canvas(2, 2);
    const std::uint8_t fits[] = {8, 1, 2, 3};
    EXPECT_TRUE(PackedPicture::FromBytes(2, 2, fits, sizeof fits).Unpack(canvas.Ref()));
    EXPECT_EQ(canvas.Ref().pixels[11], 3);
}

}  // namespace
}  // namespace kapu::draw

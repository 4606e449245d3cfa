// Run-length coded pictures: the stream decoder on its own, then whole files through ReadBmp.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"
#include "bmp/bmp_fixture.h"
#include "bmp/rle.h"

namespace kapu {
namespace {

using test::BmpBytes;
using test::BmpTest;
using Bytes = std::vector<std::uint8_t>;

// Four colours, none of them black, so that "entry 0" and "never written" look different.
ColorTable FourColours()
{
    ColorTable table;
    for (int i = 0; i < 4; ++i) {
        // Entry i gets the bytes v, v+1, v+2 with v = 10 * i + 1, so entry 3 is 31, 32, 33. All
        // twelve values differ, so a wrong index or swapped channels cannot pass as the right
        // colour.
        const auto v = static_cast<std::uint8_t>(10 * i + 1);
        table.entries[static_cast<std::size_t>(i)] = {v, static_cast<std::uint8_t>(v + 1),
                                                      static_cast<std::uint8_t>(v + 2)};
    }
    // Makes 3 the last valid index; the streams with index 7 or nibble 0xF inside the picture are
    // refused on the strength of this.
    table.count = 4;
    return table;
}

// Builds the expected picture, three bytes per pixel in the order b, g, r and without row padding,
// from indices that must lie in the range 0 to 3.
Bytes Expand(const std::vector<int>& indices)
{
    const ColorTable table = FourColours();
    Bytes pixels;
    for (const int i : indices) {
        const PaletteColor& c = table.entries[static_cast<std::size_t>(i)];
        pixels.insert(pixels.end(), {c.b, c.g, c.r});
    }
    return pixels;
}

struct Stream {
    const char* name;
    // A width of 5 makes stored rows longer than visible ones: padded to four bytes, a row holds 8
    // pixels at eight bits and also at four bits. A run of 8 is therefore cut at the edge, while
    // one of 9 is refused.
    int bits, width, height;
    Bytes coded;
    std::optional<std::vector<int>> indices;  // bottom row first; nothing: the stream is refused
};

// Escape codes: 0 0 end of line, 0 1 end of picture, 0 2 dx dy delta, 0 n absolute span of n.
const Stream kStreams[] = {
    {"runs",
     8,
     5,
     3,
     {3, 1, 2, 2, 0, 0, 5, 3, 0, 0, 1, 1, 4, 2, 0, 1},
     {{1, 1, 1, 2, 2, 3, 3, 3, 3, 3, 1, 2, 2, 2, 2}}},
    {"absolute spans, odd ones padded to a word",
     8,
     5,
     3,
     {0, 3, 1, 2, 3, 0, 2, 0, 0, 0, 0, 4, 3, 2, 1, 0, 1, 1, 0, 0, 5, 2, 0, 1},
     {{1, 2, 3, 0, 0, 3, 2, 1, 0, 1, 2, 2, 2, 2, 2}}},
    {"a delta skips pixels, which keep entry 0",
     8,
     5,
     3,
     {1, 1, 0, 2, 2, 1, 1, 3, 0, 1},
     {{1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}}},
    {"early end of line and of picture",
     8,
     5,
     3,
     {2, 3, 0, 0, 1, 2, 0, 1},
     {{3, 3, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"no end-of-picture code after the last row",
     8,
     5,
     3,
     {5, 1, 0, 0, 5, 2, 0, 0, 5, 3, 0, 0},
     {{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}}},
    {"runs over the row's padding are cut at the edge",
     8,
     5,
     3,
     {8, 1, 0, 0, 0, 6, 1, 2, 3, 1, 2, 3, 2, 7, 0, 0, 0, 1},  // index 7 lies wholly in the padding
     {{1, 1, 1, 1, 1, 1, 2, 3, 1, 2, 0, 0, 0, 0, 0}}},
    {"run past the padding", 8, 5, 3, {9, 1, 0, 1}, {}},
    {"absolute span past the padding", 8, 5, 3, {0, 9, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1}, {}},
    {"delta past the top", 8, 5, 3, {0, 2, 0, 4, 0, 1}, {}},
    {"delta past the right edge", 8, 5, 3, {0, 2, 6, 0, 0, 1}, {}},
    {"a run above the last row", 8, 5, 3, {0, 2, 0, 3, 1, 1, 0, 1}, {}},
    {"end of line above the last row", 8, 5, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {}},
    {"ends before the picture does", 8, 5, 3, {5, 1, 0, 0}, {}},
    {"absolute span cut short", 8, 5, 3, {0, 3, 1, 2}, {}},
    {"absolute span without its padding", 8, 5, 1, {0, 3, 1, 2, 3}, {}},
    {"delta cut short", 8, 5, 3, {0, 2, 1}, {}},
    {"index past the table", 8, 5, 3, {2, 7, 0, 1}, {}},
    {"empty", 8, 5, 3, {}, {}},
    {"four bits: runs alternate the nibbles", 4, 5, 2, {5, 0x12, 0, 0, 0, 1}, {{1, 2, 1, 2, 1, 0, 0, 0, 0, 0}}},
    {"four bits: absolute span of nibbles, padded",
     4,
     5,
     2,
     {0, 5, 0x12, 0x30, 0x10, 0, 0, 1},
     {{1, 2, 3, 0, 1, 0, 0, 0, 0, 0}}},
    {"four bits: a one-pixel run uses the high nibble only",
     4,
     5,
     2,
     {1, 0x2F, 0, 1},
     {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"four bits: second nibble past the table", 4, 5, 2, {2, 0x2F, 0, 1}, {}},
    {"four bits: run past the padding", 4, 5, 2, {9, 0x11, 0, 1}, {}},
};

// Uses EXPECT throughout, so one failing stream does not hide the others; the stream's name in
// each message tells them apart.
TEST(BmpRleDecodeTest, RunsSpansDeltasAndTheirErrors)
{
    const ColorTable table = FourColours();
    for (const Stream& s : kStreams) {
        // Guard bytes on both sides: nothing may be written outside the picture.
        const std::size_t bytes = static_cast<std::size_t>(s.width) * s.height * 3;
        // A 5 by 3 picture takes 45 bytes and sits at 32 to 76 of the 109. The picture area starts
        // as 0xEE too, so pixels a stream skips must really be written as entry 0 to match.
        Bytes buffer(bytes + 64, 0xEE);
        const bool ok = DecodeRle(s.coded.data(), s.coded.size(), s.bits, table, s.width, s.height, buffer.data() + 32);
        EXPECT_EQ(ok, s.indices.has_value()) << s.name;
        // Checked for refused streams as well, since a decoder may have written rows before it
        // meets the error.
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 32, [](std::uint8_t b) { return b == 0xEE; }) &&
                    std::all_of(buffer.end() - 32, buffer.end(), [](std::uint8_t b) { return b == 0xEE; }))
            << s.name;
        // Both conditions are needed: a stream that decodes although it should be refused has no
        // indices to compare with.
        if (ok && s.indices) {
            EXPECT_EQ(Bytes(buffer.begin() + 32, buffer.end() - 32), Expand(*s.indices)) << s.name;
        }
    }
}

TEST_F(BmpTest, RunLengthFilesThroughReadBmp)
{
    // Makes the headers and a colour table with the colours of FourColours, each followed by a
    // zero byte, so that Expand also gives the expected pixels here. Compression 1 goes with eight
    // bits, 2 with four.
    const auto file = [](int height, std::uint32_t compression, std::uint32_t offBits) {
        BmpBytes b = BmpBytes::Headers(5, height, compression == 1 ? 8 : 4, 4, offBits, compression);
        for (int i = 0; i < 4; ++i) {
            const auto v = static_cast<std::uint8_t>(10 * i + 1);
            b.Raw({v, static_cast<std::uint8_t>(v + 1), static_cast<std::uint8_t>(v + 2), 0});
        }
        return b;
    };
    // Eight bits, with unused bytes before the stream; the size of the stream is not declared.
    BmpBytes eight = file(2, 1, 14 + 40 + 16 + 3);
    // Fills the gap before offset 73, where the stream starts. Read from the end of the table
    // instead, the first two zeros would count as an end of line.
    eight.Zeros(3);
    eight.Raw({5, 3, 0, 0, 0, 1});
    eight.Save(Path("rle8"));
    BmpBytes four = file(2, 2, 0);
    // The first pair ends the bottom row while it is still empty, so the run 1 2 1 2 1 lands in
    // the second row.
    four.Raw({0, 0, 5, 0x12, 0, 1});
    four.Save(Path("rle4"));
    BmpBytes broken = file(2, 1, 0);
    broken.Raw({5, 3, 0, 0, 9, 1, 0, 1});  // a run past the second row's padding
    broken.Save(Path("broken"));
    // The stream is well formed, with two full rows and an end code; the negative height is what
    // makes it refused.
    BmpBytes topDown = file(-2, 1, 0);
    topDown.Raw({5, 3, 0, 0, 5, 1, 0, 1});
    topDown.Save(Path("topdown"));

    // A nonzero fill, so that the expected pixels cannot come from an untouched buffer.
    Bytes pixels(5 * 2 * 3, 0x5A);
    EXPECT_EQ(ReadBmp(Path("rle8").c_str(), 5, 2, pixels.data()), 0);
    EXPECT_EQ(pixels, Expand({3, 3, 3, 3, 3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ReadBmp(Path("rle4").c_str(), 5, 2, pixels.data()), 0);
    EXPECT_EQ(pixels, Expand({0, 0, 0, 0, 0, 1, 2, 1, 2, 1}));
    for (const char* name : {"broken", "topdown"}) {
        // Refilled for each file, because the zeros left by the first refusal would let the second
        // check pass without any clearing.
        std::fill(pixels.begin(), pixels.end(), 0x5A);
        EXPECT_EQ(ReadBmp(Path(name).c_str(), 5, 2, pixels.data()), -1) << name;
        // The broken file's first row is valid, so this also shows that no partly decoded picture
        // stays behind after a refusal.
        EXPECT_TRUE(AllZero(pixels)) << name;
    }
}

}  // namespace
}  // namespace kapu

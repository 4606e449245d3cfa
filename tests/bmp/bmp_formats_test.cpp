// The kinds of file the reader takes beyond the plain 40-byte header: other headers, the data offset,
// rows stored top row first, 16- and 32-bit channel masks, and the limits of the colour table.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"
#include "bmp/bmp_fixture.h"

namespace kapu {
namespace {

using test::BmpBytes;
using test::BmpTest;
using Pixels = std::vector<std::uint8_t>;

constexpr std::uint32_t kBitfields = 3;

// The canvas after a read: its pixels on success, nothing on failure (after checking that a failure
// left the buffer zero, as the callers rely on).
std::optional<Pixels> Read(const std::filesystem::path& path, int width, int height)
{
    Pixels buffer(static_cast<std::size_t>(width) * height * 3, 0x5A);
    if (ReadBmp(path.c_str(), width, height, buffer.data()) == 0) return buffer;
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](std::uint8_t b) { return b == 0; })) << path;
    return std::nullopt;
}

void AddTable(BmpBytes& b, std::initializer_list<Pixels> entries)
{
    for (const Pixels& e : entries) b.bytes.insert(b.bytes.end(), e.begin(), e.end());
}

TEST_F(BmpTest, PixelsStartAtTheDataOffsetOfEveryHeader)
{
    struct Case {
        const char* name;
        BmpBytes file;
    };
    std::vector<Case> cases;
    {  // unused bytes between the table and the rows
        BmpBytes b = BmpBytes::Headers(2, 1, 8, 2, 14 + 40 + 8 + 6);
        AddTable(b, {{10, 11, 12, 0}, {20, 21, 22, 0}});
        b.Raw({9, 9, 9, 9, 9, 9});
        cases.push_back({"gap", b});
    }
    {  // the offset says the table is shorter than declared
        BmpBytes b = BmpBytes::Headers(2, 1, 8, 4, 14 + 40 + 8);
        AddTable(b, {{10, 11, 12, 0}, {20, 21, 22, 0}});
        cases.push_back({"short-table", b});
    }
    {  // an offset before the table says nothing: the rows follow the table
        BmpBytes b = BmpBytes::Headers(2, 1, 8, 2, 0);
        AddTable(b, {{10, 11, 12, 0}, {20, 21, 22, 0}});
        cases.push_back({"no-offset", b});
    }
    {  // the 12-byte core header: three-byte entries, as many as the offset leaves room for
        BmpBytes b = BmpBytes::CoreHeaders(2, 1, 8, 14 + 12 + 6 + 2);
        AddTable(b, {{10, 11, 12}, {20, 21, 22}});
        b.Raw({9, 9});
        cases.push_back({"core", b});
    }
    {  // the 64-byte header of the second format
        BmpBytes b = BmpBytes::Headers(2, 1, 8, 2, 0, 0, 64);
        b.Zeros(64 - 40);
        AddTable(b, {{10, 11, 12, 0}, {20, 21, 22, 0}});
        cases.push_back({"64", b});
    }
    for (Case& c : cases) {
        c.file.Raw({1, 0, 0, 0});
        c.file.Save(Path(c.name));
        EXPECT_EQ(Read(Path(c.name), 2, 1), (Pixels{20, 21, 22, 10, 11, 12})) << c.name;
    }

    BmpBytes core24 = BmpBytes::CoreHeaders(1, 2, 24);
    core24.Raw({1, 2, 3, 0, 4, 5, 6, 0});
    core24.Save(Path("core24"));
    EXPECT_EQ(Read(Path("core24"), 1, 2), (Pixels{1, 2, 3, 4, 5, 6}));
}

TEST_F(BmpTest, HeadersAndEncodingsThatAreNotReadAreRefused)
{
    struct Case {
        const char* name;
        int bits;
        std::uint32_t compression, infoSize;
    };
    const Case cases[] = {
        {"header-16", 8, 0, 16},     {"header-66", 8, 0, 66},   {"header-20", 8, 0, 20},    {"header-200", 8, 0, 200},
        {"huffman", 1, 3, 64},       {"rle24", 24, 4, 64},      {"png-inside", 24, 5, 124}, {"alpha-fields", 32, 6, 40},
        {"bits-3", 3, 0, 40},        {"bits-0", 0, 0, 40},      {"rle8-as-4", 4, 1, 40},    {"rle4-as-8", 8, 2, 40},
        {"fields-on-24", 24, 3, 40}, {"fields-on-8", 8, 3, 40},
    };
    for (const Case& c : cases) {
        BmpBytes b = BmpBytes::Headers(4, 2, c.bits, 0, 0, c.compression, c.infoSize);
        if (c.infoSize > 40) b.Zeros(c.infoSize - 40);
        b.U32(0x00FF0000), b.U32(0x0000FF00), b.U32(0x000000FF), b.U32(0);
        b.Zeros(1024 + 4 * 4 * 2);  // room for any table and rows
        b.Save(Path(c.name));
        EXPECT_EQ(Read(Path(c.name), 4, 2), std::nullopt) << c.name;
    }
}

TEST_F(BmpTest, TopDownRowsAreFlippedIntoTheCanvas)
{
    // Three rows, top row first in the file; the canvas holds them bottom row first.
    for (const int width : {4, 3}) {  // 24-bit rows unpadded (read in place) and padded
        BmpBytes b = BmpBytes::Headers(width, -3, 24, 0);
        Pixels bottomUp(static_cast<std::size_t>(width) * 9);
        for (int fileRow = 0; fileRow < 3; ++fileRow) {
            for (int i = 0; i < width * 3; ++i) {
                const auto value = static_cast<std::uint8_t>(16 * fileRow + i);
                b.bytes.push_back(value);
                bottomUp[static_cast<std::size_t>((2 - fileRow) * width * 3 + i)] = value;
            }
            b.Zeros(static_cast<std::size_t>((4 - width * 3 % 4) % 4));
        }
        b.Save(Path("top"));
        EXPECT_EQ(Read(Path("top"), width, 3), bottomUp) << width;

        // Cut in its second row: the top row is kept, the rest is zero.
        b.bytes.resize(b.bytes.size() - 5 - static_cast<std::size_t>(width) * 3);
        b.Save(Path("cut"));
        Pixels buffer(bottomUp.size(), 0x5A);
        EXPECT_EQ(ReadBmp(Path("cut").c_str(), width, 3, buffer.data()), -1);
        Pixels expected(bottomUp.size(), 0);
        std::copy(bottomUp.end() - width * 3, bottomUp.end(), expected.end() - width * 3);
        EXPECT_EQ(buffer, expected) << width;
    }
    BmpBytes indexed = BmpBytes::Headers(1, -2, 8, 2);
    AddTable(indexed, {{10, 11, 12, 0}, {20, 21, 22, 0}});
    indexed.Raw({1, 0, 0, 0, 0, 0, 0, 0});
    indexed.Save(Path("top8"));
    EXPECT_EQ(Read(Path("top8"), 1, 2), (Pixels{10, 11, 12, 20, 21, 22}));
}

// A file of one row of 16- or 32-bit pixels, with masks in a 40-byte or a 124-byte header.
BmpBytes MaskedRow(int width, int bits, std::optional<std::array<std::uint32_t, 4>> masks, const Pixels& row,
                   std::uint32_t infoSize = 40)
{
    BmpBytes b = BmpBytes::Headers(width, 1, bits, 0, 0, masks ? kBitfields : 0, infoSize);
    const std::array<std::uint32_t, 4> m = masks.value_or(std::array<std::uint32_t, 4>{});
    b.U32(m[0]), b.U32(m[1]), b.U32(m[2]);  // in the larger header, or right after the 40-byte one
    if (infoSize > 40) {
        b.U32(m[3]);
        b.Zeros(infoSize - 56);
    } else if (!masks) {
        b.bytes.resize(b.bytes.size() - 12);
    }
    b.bytes.insert(b.bytes.end(), row.begin(), row.end());
    b.Zeros((4 - row.size() % 4) % 4);
    return b;
}

TEST_F(BmpTest, ChannelMasksAreScaledToFullIntensity)
{
    using Masks = std::array<std::uint32_t, 4>;
    struct Case {
        const char* name;
        int bits;
        std::optional<Masks> masks;
        Pixels row, expected;
    };
    const Case cases[] = {
        // 16 bits without masks: 5-5-5, the top bit unused; 31 of 31 is 255, 16 of 31 is 132.
        {"555",
         16,
         {},
         {0xFF, 0x7F, 0x00, 0x80, 0x10, 0x42, 0x00, 0x7C},
         {255, 255, 255, 0, 0, 0, 132, 132, 132, 0, 0, 255}},
        {"565",
         16,
         Masks{0xF800, 0x07E0, 0x001F, 0},
         {0x00, 0xF8, 0xE0, 0x07, 0x20, 0x00, 0x1F, 0x00},
         {0, 0, 255, 0, 255, 0, 0, 4, 0, 255, 0, 0}},
        // Two bits of red, three of green, one of blue: 1 of 3 is 85, 1 of 7 is 36.
        {"231", 16, Masks{0x30, 0x0E, 0x01, 0}, {0x10, 0x00, 0x02, 0x00, 0x01, 0x00}, {0, 0, 85, 0, 36, 0, 255, 0, 0}},
        // No blue at all: always 0.
        {"880", 16, Masks{0xFF00, 0x00FF, 0, 0}, {0x34, 0x12}, {0, 0x34, 0x12}},
        // Channels in the high bytes, or in an unusual order.
        {"xbgr", 32, Masks{0xFF000000, 0x00FF0000, 0x0000FF00, 0}, {0, 3, 2, 1}, {3, 2, 1}},
        {"rgbx", 32, Masks{0x000000FF, 0x0000FF00, 0x00FF0000, 0}, {1, 2, 3, 0}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        const int width = static_cast<int>(c.row.size()) / (c.bits / 8);
        for (const std::uint32_t infoSize : {40u, 124u}) {
            MaskedRow(width, c.bits, c.masks, c.row, infoSize).Save(Path(c.name));
            EXPECT_EQ(Read(Path(c.name), width, 1), c.expected) << c.name << " " << infoSize;
        }
    }
}

TEST_F(BmpTest, MasksThatAreNotRunsOfAtMostEightBitsAreRefused)
{
    using Masks = std::array<std::uint32_t, 4>;
    const std::pair<const char*, Masks> cases[] = {
        {"gap", {0x7C01, 0x03E0, 0x001E, 0}},
        {"nine-bits", {0x7C00, 0x03FE, 0x0001, 0}},
        {"past-16", {0x10000, 0x03E0, 0x001F, 0}},
        {"no-colour", {0, 0, 0, 0xFFFF}},
    };
    for (const auto& [name, masks] : cases) {
        MaskedRow(1, 16, masks, {0xFF, 0xFF}, 124).Save(Path(name));
        EXPECT_EQ(Read(Path(name), 1, 1), std::nullopt) << name;
    }
}

TEST_F(BmpTest, AnAlphaChannelIsReadOnlyWhenNothingIsTransparent)
{
    const std::array<std::uint32_t, 4> masks{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
    struct Case {
        const char* name;
        std::uint8_t alpha0, alpha1;
        bool read;
    };
    const Case cases[] = {
        {"opaque", 255, 255, true},
        {"unused", 0, 0, true},  // a writer that leaves alpha 0 everywhere
        {"half", 128, 128, false},
        {"mixed", 255, 0, false},
    };
    for (const Case& c : cases) {
        MaskedRow(2, 32, masks, {1, 2, 3, c.alpha0, 4, 5, 6, c.alpha1}, 124).Save(Path(c.name));
        const auto pixels = Read(Path(c.name), 2, 1);
        EXPECT_EQ(pixels, c.read ? std::optional<Pixels>(Pixels{1, 2, 3, 4, 5, 6}) : std::nullopt) << c.name;
    }
}

TEST_F(BmpTest, AnIndexPastTheColourTableRefusesThePicture)
{
    BmpBytes eight = BmpBytes::Headers(2, 1, 8, 16);
    eight.Zeros(16 * 4);
    eight.Raw({3, 200, 0, 0});
    eight.Save(Path("8"));
    BmpBytes oneColour = BmpBytes::Headers(8, 2, 1, 1);
    AddTable(oneColour, {{255, 64, 64, 0}});
    oneColour.Raw({0x10, 0, 0, 0, 0x00, 0, 0, 0});
    oneColour.Save(Path("1-set"));
    oneColour.bytes[oneColour.bytes.size() - 8] = 0;  // every pixel entry 0: a whole picture
    oneColour.Save(Path("1-clear"));
    BmpBytes noTable = BmpBytes::Headers(4, 1, 8, 0, 54);  // the offset leaves no room for a table
    noTable.Raw({0, 0, 0, 0});
    noTable.Save(Path("no-table"));

    EXPECT_EQ(Read(Path("8"), 2, 1), std::nullopt);
    EXPECT_EQ(Read(Path("1-set"), 8, 2), std::nullopt);
    Pixels allEntryZero;
    for (int i = 0; i < 16; ++i) allEntryZero.insert(allEntryZero.end(), {255, 64, 64});
    EXPECT_EQ(Read(Path("1-clear"), 8, 2), allEntryZero);
    EXPECT_EQ(Read(Path("no-table"), 4, 1), std::nullopt);
}

// Files written by ImageMagick: run-length coded 8 bits, the 12-byte core header, 5-6-5 and 5-5-5 with
// 124-byte headers. Each must read exactly like the tool's plain 24-bit file of the same picture.
TEST(BmpToolFilesTest, ReadExactlyLikeThePlainFileOfTheSamePicture)
{
    const std::string data = KAPU_TEST_DIR "/bmp/data/";
    const auto read = [&](const char* name) {
        Pixels p(37 * 23 * 3);
        EXPECT_EQ(ReadBmp((data + name).c_str(), 37, 23, p.data()), 0) << name;
        return p;
    };
    const Pixels picture = read("picture-24.bmp"), eight = read("eight-24.bmp");
    EXPECT_EQ(read("picture-rle8.bmp"), picture);
    EXPECT_EQ(read("picture-core.bmp"), picture);
    EXPECT_EQ(read("eight-565.bmp"), eight);
    EXPECT_EQ(read("eight-555.bmp"), eight);
}

}  // namespace
}  // namespace kapu

/*
 * Checks WriteBmp and ReadBmp against each other and against files put together byte by byte, so
 * an error shared by both sides still shows. Pixel buffers hold rows without padding, bottom row
 * first, three bytes a pixel with blue first. Tests put their files in the fixture's scratch
 * folder, read them back at a stated width and height, and compare the result and the buffer.
 * ReadBmp returns 0 on success and -1 on failure; a failure leaves zeros, apart from whole rows
 * that were read before a file broke off.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"
#include "bmp/bmp_fixture.h"
#include "draw/canvas_sizes.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::BmpBytes;
using test::BmpTest;
using test::ReadAll;

TEST_F(BmpTest, WritesTheExactLayoutAndReadsItBackAtEverySize)
{
    for (const WindowSize size : g_windowSizes) {
        const auto pixels = RandomPixels(size.width, size.height, static_cast<unsigned>(size.width));
        const fs::path file = Path("KAPU1.BMP");
        ASSERT_EQ(WriteBmp(size.width, size.height, pixels.data(), file.c_str()), 0);
        const auto bytes = ReadAll(file);
        // File rows are padded to a multiple of four bytes: a width of 750 gives 2250 bytes,
        // stored as 2252.
        const std::size_t rowSize = (static_cast<std::size_t>(size.width) * 3 + 3) / 4 * 4;
        ASSERT_EQ(bytes.size(), 54 + rowSize * size.height);
        BmpBytes expected = BmpBytes::Headers(size.width, size.height, 24, 0, 54);
        // bfSize and biSizeImage are filled in by the writer.
        const auto u32 = [&](std::size_t at) {
            // The bytes promote to int; the cast makes the whole result unsigned, so a high top
            // byte could not turn the value negative.
            return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                   static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        };
        EXPECT_EQ(u32(2), bytes.size());
        EXPECT_EQ(u32(34), rowSize * size.height);
        // Offsets 2 to 5 and 34 to 37 are left out because Headers writes zeros there. From offset
        // 10 on, only the lowest byte of each field is compared.
        for (std::size_t i : {0, 1, 6, 7, 8, 9, 10, 14, 18, 22, 26, 28, 30, 38, 42, 46, 50})
            EXPECT_EQ(bytes[i], expected.bytes[i]) << "header byte " << i;
        // Every 97th row is a sample, starting with row 0. Row y of the buffer must be row y of
        // the file, so nothing is flipped on writing.
        for (int y = 0; y < size.height; y += 97) {
            const std::size_t at = 54 + rowSize * y;
            EXPECT_TRUE(std::equal(pixels.begin() + y * size.width * 3, pixels.begin() + (y + 1) * size.width * 3,
                                   bytes.begin() + static_cast<std::ptrdiff_t>(at)));
            for (std::size_t pad = size.width * 3; pad < rowSize; ++pad) EXPECT_EQ(bytes[at + pad], 0);
        }
        std::vector<std::uint8_t> back(pixels.size(), 0xEE);
        EXPECT_EQ(ReadBmp(file.c_str(), size.width, size.height, back.data()), 0);
        EXPECT_EQ(back, pixels);
    }
    // Each size overwrites the same file, so this is the last one's length: 54 header bytes and
    // 6480000 bytes of rows.
    EXPECT_EQ(ReadAll(Path("KAPU1.BMP")).size(), 6480054u);
}

// The first width needs no padding: 54 + 1800 * 400 = 720054. The second pads 2250 bytes to 2252:
// 54 + 2252 * 500 = 1126054.
TEST_F(BmpTest, PublishedFileSizes)
{
    const auto small = RandomPixels(600, 400, 1), odd = RandomPixels(750, 500, 2);
    ASSERT_EQ(WriteBmp(600, 400, small.data(), Path("a.BMP").c_str()), 0);
    ASSERT_EQ(WriteBmp(750, 500, odd.data(), Path("b.BMP").c_str()), 0);
    EXPECT_EQ(fs::file_size(Path("a.BMP")), 720054u);
    EXPECT_EQ(fs::file_size(Path("b.BMP")), 1126054u);
}

TEST_F(BmpTest, FailuresLeaveAZeroBuffer)
{
    const auto pixels = RandomPixels(8, 6, 3);
    // A valid 8 x 6 file, which the cases below also ask for at wrong sizes. 6 x 8 has the same
    // number of pixels, so comparing only the total would not catch it.
    ASSERT_EQ(WriteBmp(8, 6, pixels.data(), Path("ok.BMP").c_str()), 0);
    BmpBytes topDown = BmpBytes::Headers(8, -5, 24, 0);  // top-down, one row short
    topDown.Zeros(8 * 3 * 5);
    topDown.Save(Path("topdown.BMP"));
    BmpBytes sixtyFour = BmpBytes::Headers(8, 6, 64, 0);
    sixtyFour.Zeros(8 * 8 * 6);
    sixtyFour.Save(Path("64.BMP"));
    BmpBytes jpeg = BmpBytes::Headers(8, 6, 24, 0, 54, 4);  // JPEG inside
    jpeg.Zeros(8 * 3 * 6);
    jpeg.Save(Path("jpeg.BMP"));
    fs::create_directory(Path("dir.BMP"));  // a FIFO and a device: the system's own tests
    struct Case {
        const char* file;
        int w, h;
    };
    const Case cases[] = {{"missing.BMP", 8, 6}, {"ok.BMP", 6, 8},   {"ok.BMP", 8, 5}, {"topdown.BMP", 8, 6},
                          {"64.BMP", 8, 6},      {"jpeg.BMP", 8, 6}, {"dir.BMP", 8, 6}};
    for (const Case& c : cases) {
        // The nonzero fill means that zeros afterwards can only come from ReadBmp, even when the
        // file could not be opened.
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(c.w) * c.h * 3, 0x77);
        EXPECT_EQ(ReadBmp(Path(c.file).c_str(), c.w, c.h, buffer.data()), -1) << c.file;
        EXPECT_TRUE(AllZero(buffer)) << c.file;
    }
}

TEST_F(BmpTest, ColourTablesAndIndexedPixels)
{
    // 8-bit, biClrUsed 0: 256 entries (1024 bytes) before the rows.
    BmpBytes full = BmpBytes::Headers(4, 1, 8, 0);
    // The first byte of each entry is its own index, so the expected pixels show which entry was
    // taken: index 7 gives 7, 1, 2.
    for (int i = 0; i < 256; ++i) full.Raw({static_cast<std::uint8_t>(i), 1, 2, 0});
    full.Raw({0, 7, 255, 9});
    full.Save(Path("8-0.BMP"));
    // 8-bit, biClrUsed 16: only 64 bytes.
    BmpBytes sixteen = BmpBytes::Headers(4, 1, 8, 16);
    // Entry i starts with 10 + i, so index 15 must give 25, 20, 30. A reader that skipped 1024
    // bytes here would run past the end of the file.
    for (int i = 0; i < 16; ++i) sixteen.Raw({static_cast<std::uint8_t>(10 + i), 20, 30, 0});
    sixteen.Raw({0, 15, 14, 1});
    sixteen.Save(Path("8-16.BMP"));
    // 24-bit with biClrUsed 2: 8 bytes skipped.
    BmpBytes rgb = BmpBytes::Headers(1, 1, 24, 2);
    // If the table were not skipped, the pixel would come out as 0, 0, 0 instead of 1, 2, 3.
    rgb.Zeros(8);
    rgb.Raw({1, 2, 3, 0});
    rgb.Save(Path("24-2.BMP"));
    // 1-bit 0x80: entry 1, then seven of entry 0. 4-bit 0x3A: entry 3, then entry 10.
    BmpBytes one = BmpBytes::Headers(8, 1, 1, 0);
    // With biClrUsed 0, one bit means two entries, eight bytes. The leftmost pixel is the highest
    // bit, and three zeros pad the row to four bytes.
    one.Raw({0, 0, 0, 0, 255, 255, 255, 0, 0x80, 0, 0, 0});
    one.Save(Path("1.BMP"));
    BmpBytes four = BmpBytes::Headers(2, 1, 4, 0);
    for (int i = 0; i < 16; ++i) four.Raw({static_cast<std::uint8_t>(i), 0, 0, 0});
    four.Raw({0x3A, 0, 0, 0});
    four.Save(Path("4.BMP"));
    // 2-bit 0x1B: entries 0, 1, 2, 3.
    BmpBytes two = BmpBytes::Headers(4, 1, 2, 0);
    for (int i = 0; i < 4; ++i) two.Raw({static_cast<std::uint8_t>(i), 0, 0, 0});
    // In binary 00 01 10 11, with the leftmost pixel in the highest two bits.
    two.Raw({0x1B, 0, 0, 0});
    two.Save(Path("2.BMP"));
    // 32-bit: the fourth byte is ignored.
    BmpBytes thirtyTwo = BmpBytes::Headers(2, 1, 32, 0);
    thirtyTwo.Raw({1, 2, 3, 99, 4, 5, 6, 99});
    thirtyTwo.Save(Path("32.BMP"));

    struct Case {
        const char* file;
        int w;
        std::vector<std::uint8_t> pixels;
    };
    const Case cases[] = {
        {"8-0.BMP", 4, {0, 1, 2, 7, 1, 2, 255, 1, 2, 9, 1, 2}},
        {"8-16.BMP", 4, {10, 20, 30, 25, 20, 30, 24, 20, 30, 11, 20, 30}},
        {"24-2.BMP", 1, {1, 2, 3}},
        {"1.BMP", 8, {255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"4.BMP", 2, {3, 0, 0, 10, 0, 0}},
        {"2.BMP", 4, {0, 0, 0, 1, 0, 0, 2, 0, 0, 3, 0, 0}},
        {"32.BMP", 2, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // Every case is one row high, so the expected pixels also give the buffer its size, w * 3
        // bytes.
        std::vector<std::uint8_t> buffer(c.pixels.size(), 0x55);
        EXPECT_EQ(ReadBmp(Path(c.file).c_str(), c.w, 1, buffer.data()), 0) << c.file;
        EXPECT_EQ(buffer, c.pixels) << c.file;
    }
}

TEST_F(BmpTest, LargerHeadersAndBitfields)
{
    // A 108-byte header: the table follows it, not the first 40 bytes; rows start at bfOffBits.
    BmpBytes v4 = BmpBytes::Headers(2, 1, 8, 2, 14 + 108 + 8 + 4, 0, 108);
    // Headers writes only the first 40 bytes whatever size it declares; the rest must be added
    // before the table.
    v4.Zeros(108 - 40);
    v4.Raw({10, 11, 12, 0, 20, 21, 22, 0});
    v4.Zeros(4);  // a gap before the rows
    // Index 1 comes first, so the second table entry must be the left pixel.
    v4.Raw({1, 0, 0, 0});
    v4.Save(Path("v4.BMP"));
    // 32-bit BI_BITFIELDS with the plain masks, 40-byte header: masks after it, then the rows.
    BmpBytes plain = BmpBytes::Headers(1, 1, 32, 0, 66, 3);
    // The masks go in the order red, green, blue. They take 12 bytes, which puts the rows at 14 +
    // 40 + 12 = 66, the offset given above.
    plain.U32(0x00FF0000), plain.U32(0x0000FF00), plain.U32(0x000000FF);
    plain.Raw({7, 8, 9, 0});
    plain.Save(Path("bf.BMP"));
    BmpBytes swapped = BmpBytes::Headers(1, 1, 32, 0, 66, 3);
    // Red now comes from the first byte, 7, and blue from the third, 9. The buffer stores blue
    // first, so the same row reads as 9, 8, 7.
    swapped.U32(0x000000FF), swapped.U32(0x0000FF00), swapped.U32(0x00FF0000);
    swapped.Raw({7, 8, 9, 0});
    swapped.Save(Path("bf-swapped.BMP"));

    std::vector<std::uint8_t> two(6), one(3);
    EXPECT_EQ(ReadBmp(Path("v4.BMP").c_str(), 2, 1, two.data()), 0);
    EXPECT_EQ(two, (std::vector<std::uint8_t>{20, 21, 22, 10, 11, 12}));
    EXPECT_EQ(ReadBmp(Path("bf.BMP").c_str(), 1, 1, one.data()), 0);
    EXPECT_EQ(one, (std::vector<std::uint8_t>{7, 8, 9}));
    EXPECT_EQ(ReadBmp(Path("bf-swapped.BMP").c_str(), 1, 1, one.data()), 0);  // red in the low byte
    EXPECT_EQ(one, (std::vector<std::uint8_t>{9, 8, 7}));
}

TEST_F(BmpTest, CutInTheTenthRowKeepsNineRowsAndExtraBytesAreIgnored)
{
    for (int width : {600, 750}) {  // read in place, and through the row buffer
        const int height = 20;
        const auto pixels = RandomPixels(width, height, 4);
        const fs::path file = Path("cut.BMP");
        ASSERT_EQ(WriteBmp(width, height, pixels.data(), file.c_str()), 0);
        auto bytes = ReadAll(file);
        const std::size_t rowSize = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
        // Copied before bytes is shortened below, so the longer file still holds the whole
        // picture.
        BmpBytes longer{bytes};
        longer.Zeros(100);
        longer.Save(Path("long.BMP"));
        // Header, nine whole rows and half of the tenth: for width 750 that is 54 + 20268 + 1126 =
        // 21448 bytes.
        bytes.resize(54 + rowSize * 9 + rowSize / 2);
        BmpBytes{bytes}.Save(file);

        std::vector<std::uint8_t> buffer(pixels.size(), 0x33);
        EXPECT_EQ(ReadBmp(file.c_str(), width, height, buffer.data()), -1);
        // Counted in the buffer, where rows have no padding: 20250 bytes for width 750, against
        // 20268 in the file.
        const std::size_t nine = static_cast<std::size_t>(width) * 3 * 9;
        EXPECT_TRUE(std::equal(pixels.begin(), pixels.begin() + nine, buffer.begin()));
        // The half row that was in the file must not show either: everything after the ninth row
        // is zero.
        EXPECT_TRUE(std::all_of(buffer.begin() + nine, buffer.end(), [](std::uint8_t b) { return b == 0; }));
        EXPECT_EQ(ReadBmp(Path("long.BMP").c_str(), width, height, buffer.data()), 0);
        EXPECT_EQ(buffer, pixels);
    }
}

}  // namespace
}  // namespace kapu

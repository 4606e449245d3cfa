/*
 * Writes drawings as PNG and reads them back, then makes a write and a read fail. WritePng uses a
 * stream its caller opened and closes, while ReadPng takes a name, so the stream is closed first
 * to bring buffered bytes into the file.
 */
#include "keep/png_file.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "keep/keep_fixture.h"

namespace kapu {
namespace {

using test::KeepTest;

// Every setting writes the same pixels, top row first in the file; an odd width needs no padding.
TEST_F(KeepTest, EverySettingWritesThePictureThatReadsBack)
{
    const PngSettings settings[] = {
        kKeptPictureSettings, {0, false, false}, {6, true, false}, {9, true, false}, {1, false, true}};
    // Drawing fills the top h / 10 rows with noise: 50 rows at 750 by 500, none at the two small
    // sizes.
    for (const auto& [w, h] : {std::pair{750, 500}, std::pair{1, 1}, std::pair{3, 7}}) {
        const auto pixels = Drawing(w, h, static_cast<unsigned>(w));
        for (const PngSettings& s : settings) {
            const std::string file = (dir / "p.png").string();
            std::FILE* out = std::fopen(file.c_str(), "wb");
            ASSERT_TRUE(out);
            std::string error;
            // The vector is const, so this cast holds only while WritePng never writes through the
            // canvas.
            EXPECT_TRUE(WritePng(out, {const_cast<std::uint8_t*>(pixels.data()), w, h}, s, &error)) << error;
            std::fclose(out);
            int rw = 0, rh = 0;
            std::vector<std::uint8_t> read;
            ASSERT_TRUE(ReadPng(file.c_str(), rw, rh, read)) << w << "x" << h << " level " << s.level;
            EXPECT_EQ(rw, w);
            EXPECT_EQ(rh, h);
            EXPECT_TRUE(read == pixels) << w << "x" << h << " level " << s.level;
        }
    }
}

TEST_F(KeepTest, AStreamThatFailsIsReportedAndACutFileDoesNotRead)
{
    const auto pixels = Drawing(300, 200, 1);
    std::FILE* full = std::fopen("/dev/full", "wb");  // every write: no space left
    ASSERT_TRUE(full);
    std::string error;
    // The 20 noisy rows hold 18000 random bytes that hardly compress, so plenty of output meets
    // the full device.
    EXPECT_FALSE(WritePng(full, {const_cast<std::uint8_t*>(pixels.data()), 300, 200}, kKeptPictureSettings, &error));
    EXPECT_FALSE(error.empty());
    std::fclose(full);

    const std::string file = (dir / "p.png").string();
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(WritePng(out, {const_cast<std::uint8_t*>(pixels.data()), 300, 200}, kKeptPictureSettings));
    std::fclose(out);
    // Half the file still has its signature and size header, so the read must fail on the missing
    // pixel data.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    int w = 0, h = 0;
    std::vector<std::uint8_t> read;
    EXPECT_FALSE(ReadPng(file.c_str(), w, h, read));
}

}  // namespace
}  // namespace kapu

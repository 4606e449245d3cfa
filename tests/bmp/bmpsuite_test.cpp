// The public BMP Suite: every file read at the size its own header declares. Good files of the kinds the
// program reads must decode to the suite's reference renderings; everything else must be refused or
// decoded without harm (the sanitizer builds watch for harm).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdio>
#include <map>
#include <string>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"

namespace kapu {
namespace {

const QString kSuite = QStringLiteral(KAPU_TEST_DIR "/data/bmpsuite");

struct Declared {
    int width = 1, height = 1;
};

// The size the file's header declares (absolute height), as an image viewer would read it.
Declared DeclaredSize(const std::vector<std::uint8_t>& b)
{
    auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
    auto s32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                         static_cast<std::uint32_t>(b[at + 3]) << 24);
    };
    Declared d;
    if (b.size() < 26) return d;
    if (u16(14) == 12) {  // the old 12-byte header has 16-bit sizes
        d.width = static_cast<std::int16_t>(u16(18));
        d.height = static_cast<std::int16_t>(u16(20));
    } else {
        d.width = s32(18);
        d.height = s32(22);
    }
    d.height = d.height < 0 ? -d.height : d.height;
    return d;
}

// Files whose picture is one of the reference renderings under another name.
const std::map<QString, QString> kSameAs = {
    {"pal1wb", "pal1"},    {"pal8-0", "pal8"}, {"pal8v4", "pal8"},      {"pal8v5", "pal8"},
    {"rgb24pal", "rgb24"}, {"rgb32", "rgb24"}, {"rgb32bfdef", "rgb24"}, {"pal8nonsquare", "pal8nonsquare-e"},
};

// The good files the program must read: 40-, 108- and 124-byte headers, 1, 4, 8, 24 and 32 bits,
// uncompressed or with the plain 32-bit masks.
const char* const kMustDecode[] = {"pal1",     "pal1bg",   "pal1wb",        "pal4",     "pal4gs", "pal8",
                                   "pal8-0",   "pal8gs",   "pal8nonsquare", "pal8v4",   "pal8v5", "pal8w124",
                                   "pal8w125", "pal8w126", "rgb24",         "rgb24pal", "rgb32",  "rgb32bfdef"};

TEST(BmpSuiteTest, EveryFileIsReadWithoutHarmAndGoodOnesMatchTheReference)
{
    std::map<QString, int> decoded, refused, skipped;
    int compared = 0;
    for (const QString folder : {"g", "q", "b", "x"}) {
        const QDir dir(kSuite + "/" + folder);
        ASSERT_TRUE(dir.exists()) << dir.path().toStdString();
        for (const QString& name : dir.entryList({"*.bmp"}, QDir::Files, QDir::Name)) {
            const std::string path = dir.filePath(name).toStdString();
            const Declared size = DeclaredSize(test::ReadAll(path));
            if (size.width <= 0 || size.height <= 0 || std::int64_t{size.width} * size.height > 4096 * 4096) {
                ++skipped[folder];  // no canvas of that size exists (or could be allocated)
                continue;
            }
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.width) * size.height * 3);
            const int result = ReadBmp(path.c_str(), size.width, size.height, pixels.data());
            ASSERT_TRUE(result == 0 || result == -1);
            (result == 0 ? decoded : refused)[folder]++;

            const QString base = QFileInfo(name).completeBaseName();
            if (folder != "g" ||
                std::find(std::begin(kMustDecode), std::end(kMustDecode), base) == std::end(kMustDecode))
                continue;
            EXPECT_EQ(result, 0) << name.toStdString();
            const QString ref = kSameAs.count(base) ? kSameAs.at(base) : base;
            const QImage reference =
                QImage(kSuite + "/reference/" + ref + ".png").convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(reference.size(), QSize(size.width, size.height)) << name.toStdString();
            int mismatches = 0;
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x) {
                    const std::uint8_t* p =
                        pixels.data() + (static_cast<std::size_t>(size.height - 1 - y) * size.width + x) * 3;
                    if (reference.pixel(x, y) != qRgb(p[2], p[1], p[0])) ++mismatches;
                }
            EXPECT_EQ(mismatches, 0) << name.toStdString();
            ++compared;
        }
    }
    EXPECT_EQ(compared, static_cast<int>(std::size(kMustDecode)));
    for (const QString folder : {"g", "q", "b", "x"})
        std::printf("bmpsuite %s: %d decoded, %d refused, %d not read (size)\n", qPrintable(folder), decoded[folder],
                    refused[folder], skipped[folder]);
}

}  // namespace
}  // namespace kapu

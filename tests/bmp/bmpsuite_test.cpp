// The public BMP Suite: every file read at the size its header declares, the way the program loads a
// picture (into a scratch buffer that replaces the canvas only on success). Each file ends in exactly
// one of two ways, pinned per file below: it decodes exactly like its reference rendering, or it is
// refused and the canvas keeps what it held.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"

namespace kapu {
namespace {

const QString kSuite = QStringLiteral(KAPU_TEST_DIR "/data/bmpsuite");

// The reference rendering each file must decode to; files not listed must be refused. Files of the
// bad folder that carry a whole picture with a wrong field the reader does not use (planes, densities,
// declared sizes, a declared colour count beyond the data offset) decode to that picture.
const std::map<QString, QString> kReference = {
    // g: every file a reader should read.
    {"g/pal1", "pal1"},
    {"g/pal1bg", "pal1bg"},
    {"g/pal1wb", "pal1"},
    {"g/pal4", "pal4"},
    {"g/pal4gs", "pal4gs"},
    {"g/pal4rle", "pal4"},
    {"g/pal8-0", "pal8"},
    {"g/pal8", "pal8"},
    {"g/pal8gs", "pal8gs"},
    {"g/pal8nonsquare", "pal8nonsquare-e"},
    {"g/pal8os2", "pal8"},
    {"g/pal8rle", "pal8"},
    {"g/pal8topdown", "pal8"},
    {"g/pal8v4", "pal8"},
    {"g/pal8v5", "pal8"},
    {"g/pal8w124", "pal8w124"},
    {"g/pal8w125", "pal8w125"},
    {"g/pal8w126", "pal8w126"},
    {"g/rgb16-565", "rgb16-565"},
    {"g/rgb16-565pal", "rgb16-565"},
    {"g/rgb16", "rgb16"},
    {"g/rgb16bfdef", "rgb16"},
    {"g/rgb24", "rgb24"},
    {"g/rgb24pal", "rgb24"},
    {"g/rgb32", "rgb24"},
    {"g/rgb32bf", "rgb24"},
    {"g/rgb32bfdef", "rgb24"},
    // q: unusual files. Pixels that run-length coding skips take entry 0 (the "-0" renderings); unused
    // bits that look like alpha stay unused. Refused: Huffman, JPEG and PNG inside, 24-bit RLE, 64 bits,
    // the 16-byte header, channels wider than 8 bits, and transparency, which the canvas cannot show.
    {"q/pal1p1", "pal1p1"},
    {"q/pal2", "pal2"},
    {"q/pal2color", "pal2color"},
    {"q/pal4rlecut", "pal4rlecut-0"},
    {"q/pal4rletrns", "pal4rletrns-0"},
    {"q/pal8offs", "pal8"},
    {"q/pal8os2-hs", "pal8"},
    {"q/pal8os2-sz", "pal8"},
    {"q/pal8os2sp", "pal8"},
    {"q/pal8os2v2-40sz", "pal8"},
    {"q/pal8os2v2-sz", "pal8"},
    {"q/pal8os2v2", "pal8"},
    {"q/pal8oversizepal", "pal8"},
    {"q/pal8rlecut", "pal8rlecut-0"},
    {"q/pal8rletrns", "pal8rletrns-0"},
    {"q/rgb16-231", "rgb16-231"},
    {"q/rgb16faketrns", "rgb16"},
    {"q/rgb24largepal", "rgb24"},
    {"q/rgb32-xbgr", "rgb24"},
    {"q/rgb32fakealpha", "rgb24"},
    {"q/rgb32h52", "rgb24"},
    // b: invalid files.
    {"b/badbitssize", "pal1"},
    {"b/baddens1", "pal1"},
    {"b/baddens2", "pal1"},
    {"b/badfilesize", "pal1"},
    {"b/badpalettesize", "pal8"},
    {"b/badplanes", "pal1"},
    {"b/rgb16-880", "rgb16-880"},
};

// The size the file's header declares (absolute values), as an image viewer would read it; the
// suite's usual 127 x 64 where that is no canvas that could exist.
QSize DeclaredSize(const std::vector<std::uint8_t>& b)
{
    const QSize usual(127, 64);
    if (b.size() < 26) return usual;
    auto u16 = [&](std::size_t at) { return b[at] | b[at + 1] << 8; };
    auto s32 = [&](std::size_t at) {
        return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                         static_cast<std::uint32_t>(b[at + 3]) << 24);
    };
    const bool core = u16(14) == 12;  // the old 12-byte header has 16-bit sizes
    const std::int64_t w = core ? u16(18) : s32(18), h = core ? u16(20) : s32(22);
    const std::int64_t aw = w < 0 ? -w : w, ah = h < 0 ? -h : h;
    if (aw == 0 || ah == 0 || aw * ah > 4096 * 4096) return usual;
    return {static_cast<int>(aw), static_cast<int>(ah)};
}

// Loads as the program does: the file goes into a scratch buffer (with guard bytes that must survive),
// which replaces the canvas only when the read succeeds.
int Load(const std::string& path, int width, int height, std::vector<std::uint8_t>& canvas)
{
    constexpr std::size_t kGuard = 64;
    std::vector<std::uint8_t> scratch(canvas.size() + 2 * kGuard, 0xC3);
    const int result = ReadBmp(path.c_str(), width, height, scratch.data() + kGuard);
    for (std::size_t i = 0; i < kGuard; ++i)
        if (scratch[i] != 0xC3 || scratch[scratch.size() - 1 - i] != 0xC3) ADD_FAILURE() << path << ": guard bytes";
    if (result == 0) std::memcpy(canvas.data(), scratch.data() + kGuard, canvas.size());
    return result;
}

int Mismatches(const std::vector<std::uint8_t>& canvas, const QSize& size, const QString& reference)
{
    const QImage image = QImage(kSuite + "/reference/" + reference + ".png").convertToFormat(QImage::Format_RGB32);
    if (image.size() != size) return size.width() * size.height();
    int mismatches = 0;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const std::uint8_t* p =
                canvas.data() + (static_cast<std::size_t>(size.height() - 1 - y) * size.width() + x) * 3;
            if (image.pixel(x, y) != qRgb(p[2], p[1], p[0])) ++mismatches;
        }
    return mismatches;
}

TEST(BmpSuiteTest, EveryFileDecodesLikeItsReferenceOrIsRefusedWithTheCanvasUntouched)
{
    std::map<QString, int> exact, refused, other;
    int listed = 0;
    for (const QString folder : {"g", "q", "b", "x"}) {
        const QDir dir(kSuite + "/" + folder);
        ASSERT_TRUE(dir.exists()) << dir.path().toStdString();
        for (const QString& name : dir.entryList({"*.bmp"}, QDir::Files, QDir::Name)) {
            const std::string path = dir.filePath(name).toStdString();
            const QString key = folder + "/" + QFileInfo(name).completeBaseName();
            const QSize size = DeclaredSize(test::ReadAll(path));
            std::vector<std::uint8_t> canvas(static_cast<std::size_t>(size.width()) * size.height() * 3);
            for (std::size_t i = 0; i < canvas.size(); ++i) canvas[i] = static_cast<std::uint8_t>(i * 7 + 1);
            const std::vector<std::uint8_t> before = canvas;

            const auto reference = kReference.find(key);
            listed += reference != kReference.end();
            if (Load(path, size.width(), size.height(), canvas) != 0) {
                EXPECT_EQ(canvas, before) << path;
                EXPECT_TRUE(reference == kReference.end()) << path << ": refused, but should decode";
                ++refused[folder];
                continue;
            }
            const int mismatches = reference == kReference.end() ? -1 : Mismatches(canvas, size, reference->second);
            EXPECT_EQ(mismatches, 0) << path << (mismatches < 0 ? ": decoded, but should be refused" : ": differs");
            ++(mismatches == 0 ? exact : other)[folder];
        }
    }
    EXPECT_EQ(listed, static_cast<int>(kReference.size())) << "a listed file is missing from the suite";
    for (const QString folder : {"g", "q", "b", "x"})
        std::printf("bmpsuite %s: %d decoded exactly, %d refused cleanly, %d other\n", qPrintable(folder),
                    exact[folder], refused[folder], other[folder]);
}

}  // namespace
}  // namespace kapu

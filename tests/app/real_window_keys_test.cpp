// The real program in a real X window, played with xdotool: a note key, a stroke, a save, a clear, a
// load (in Japanese and in Arabic) and the flip-book.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "bmp/bmp.h"
#include "support/pointer.h"
#include "support/program_fixture.h"

namespace kapu {
namespace {

constexpr QRgb kBackground = test::kFreshCanvas;
constexpr QRgb kWhiteLine = qRgb(223, 223, 223);
// How long a stopped flip-book is watched for another frame: longer than a frame shows.
constexpr int kFrameObservationMs = 1200;

class RealWindowKeysTest : public test::FocusedProgramOnXvfbTest {
protected:
    // Screen position of a canvas point (canvas y grows upwards).
    QPoint Screen(int cx, int cy) const { return canvas.topLeft() + QPoint(cx, 799 - cy); }
    QRgb ScreenPixel(int cx, int cy) const { return x->PixelAt(Screen(cx, cy)); }
    std::string Slot(int n) const { return program->WorkDir().toStdString() + "/KAPU" + std::to_string(n) + ".BMP"; }
    // Whether the grid cell (column, band) comes to show a stamp on the screen: many pixels that are not
    // the background.
    bool WaitForStamp(int column, int band) const
    {
        const QRect cell(Screen(120 * column, 200 * band + 199), QSize(120, 200));
        return test::WaitForMarks(*x, cell);
    }
};

// The same in Japanese and in Arabic, whose menus, dialogs and status line are mirrored: the canvas never is.
struct Language {
    const char* name;
    const char* lang;   // LANG
    const char* title;  // the main window's title in it
};

class RealWindowLanguageKeysTest : public RealWindowKeysTest, public ::testing::WithParamInterface<Language> {
protected:
    QProcessEnvironment LanguageEnvironment() const override
    {
        QProcessEnvironment env;
        env.insert("LANG", QString::fromLatin1(GetParam().lang));
        return env;
    }
    QString WindowTitle() const override { return QString::fromUtf8(GetParam().title); }
};

TEST_P(RealWindowLanguageKeysTest, DrawsUnderThePointerStampsAKeyInItsCellSavesClearsAndLoads)
{
    Xdo({"key", "d"});  // a circle in column 2, band 1
    ASSERT_TRUE(WaitForStamp(2, 1));
    ASSERT_TRUE(test::Pointer(*x).Stroke({Screen(600, 100), Screen(750, 100), Screen(900, 100)}, kWhiteLine));
    Xdo({"key", "shift+F1"});
    ASSERT_TRUE(test::WaitForFile(QString::fromStdString(Slot(1)), 2880054));

    std::vector<std::uint8_t> pixels(1200 * 800 * 3);
    ASSERT_EQ(ReadBmp(Slot(1).c_str(), 1200, 800, pixels.data()), 0);
    auto at = [&](int cx, int cy) {
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(cy) * 1200 + cx) * 3;
        return qRgb(p[2], p[1], p[0]);
    };
    for (int cx = 600; cx <= 900; cx += 50) EXPECT_EQ(at(cx, 100), kWhiteLine) << cx;  // the stroke
    EXPECT_EQ(at(600, 200), kBackground);
    EXPECT_EQ(at(450, 100), kBackground);  // nothing where a mirrored stroke would lie
    int stamped = 0;                       // the stamp: colours of its own around the cell's centre (300, 300)
    for (int cy = 200; cy <= 400; cy += 4)
        for (int cx = 220; cx <= 380; cx += 4)
            if (at(cx, cy) != kBackground && at(cx, cy) != kWhiteLine) ++stamped;
    EXPECT_GT(stamped, 100);

    Xdo({"key", "space"});
    EXPECT_TRUE(x->WaitForPixel(Screen(750, 100), kBackground)) << "Space did not clear";
    Xdo({"key", "shift+F5"});
    EXPECT_TRUE(x->WaitForPixel(Screen(750, 100), kWhiteLine)) << "Shift+F5 did not load the picture";
}

INSTANTIATE_TEST_SUITE_P(Languages, RealWindowLanguageKeysTest,
                         ::testing::Values(Language{"Japanese", "C.UTF-8", "ノルカポ for Windows"},
                                           Language{"Arabic", "ar_EG.UTF-8", "KAPU"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealWindowKeysTest, F12PlaysTheFramesInOrderAndStops)
{
    const QRgb colours[] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    for (int n = 1; n <= 3; ++n) {
        std::vector<std::uint8_t> frame(1200 * 800 * 3);
        for (std::size_t i = 0; i < frame.size(); i += 3) {
            frame[i] = static_cast<std::uint8_t>(qBlue(colours[n - 1]));
            frame[i + 1] = static_cast<std::uint8_t>(qGreen(colours[n - 1]));
            frame[i + 2] = static_cast<std::uint8_t>(qRed(colours[n - 1]));
        }
        ASSERT_EQ(WriteBmp(1200, 800, frame.data(), Slot(n).c_str()), 0);
    }
    Xdo({"key", "F12"});
    std::vector<int> seen;  // frame numbers in the order they appeared: the first four changes
    ASSERT_TRUE(test::WaitUntil([&] {
        const QRgb c = ScreenPixel(600, 400);
        for (int n = 0; n < 3; ++n)
            if (c == colours[n] && (seen.empty() || seen.back() != n + 1)) seen.push_back(n + 1);
        return seen.size() >= 4;
    }));
    EXPECT_EQ(seen[0], 1);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], seen[i - 1] % 3 + 1) << i;

    // Stopped, the last frame stays: the Z after F12 stamps on it (colours neither a frame nor the canvas
    // has), and no further frame replaces it.
    Xdo({"key", "F12", "z"});
    const QRect cell(Screen(0, 199), QSize(120, 200));  // Z: column 0, band 0
    const auto stamped = [&] {
        const QImage shot = x->Screenshot(cell);
        int other = 0;
        for (int y = 0; y < shot.height(); y += 4)
            for (int xx = 0; xx < shot.width(); xx += 4)
                if (const QRgb c = shot.pixel(xx, y);
                    c != kBackground && std::find(std::begin(colours), std::end(colours), c) == std::end(colours))
                    ++other;
        return other > 50;
    };
    ASSERT_TRUE(test::WaitUntil(stamped)) << "Z after F12 stamped nothing";
    const QRgb last = ScreenPixel(600, 400);
    EXPECT_FALSE(test::WaitUntil([&] { return ScreenPixel(600, 400) != last; }, kFrameObservationMs))
        << "a frame came after F12";
}

}  // namespace
}  // namespace kapu

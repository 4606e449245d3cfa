/*
 * Checks the colour tables of a tone against a rule written out by hand. The tone's level h is the
 * dark end of a channel and 255 - h the bright end, and the parameterised test builds the expected
 * lines and backgrounds from these two. A second test repeats a few entries as plain numbers, so
 * it does not lean on that formula.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw/colors.h"

namespace kapu {
namespace {

struct ToneCase {
    Tone tone;
    int h;  // the tone's level
};

class ColorTablesTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ColorTablesTest, LineAndBackgroundColoursFollowTheTone)
{
    const int h = GetParam().h, l = 255 - h;
    const ColorTables tables = ComputeColorTables(GetParam().tone);
    // A reference to an array binds only to one of exactly this length, so a table whose size
    // drifts from its count stops the build.
    const Bgr(&line)[kLineColorCount] = tables.line;
    const Bgr(&background)[kBackgroundCount] = tables.background;
    const Bgr expectLine[kLineColorCount] = {{l, h, h}, {h, h, l}, {l, h, l}, {h, l, h},
                                             {l, l, h}, {h, l, l}, {l, l, l}, {h, h, h}};
    for (int i = 0; i < kLineColorCount; ++i) EXPECT_EQ(line[i], expectLine[i]) << "line colour " << i;
    EXPECT_EQ(background[0], (Bgr{h, h, h}));
    EXPECT_EQ(background[1], (Bgr{128, 128, 128}));
    EXPECT_EQ(background[2], (Bgr{l, l, l}));
    // Black and white lines coincide with the black and white backgrounds at every tone.
    EXPECT_EQ(line[7], background[0]);
    EXPECT_EQ(line[6], background[2]);
}

INSTANTIATE_TEST_SUITE_P(Tones, ColorTablesTest,
                         ::testing::Values(ToneCase{Tone::Crisp, 0}, ToneCase{Tone::Normal, 32},
                                           ToneCase{Tone::Soft, 64}),
                         [](const auto& info) { return "Tone" + std::to_string(static_cast<int>(info.param.tone)); });

TEST(ColorTablesTest, NormalToneValuesAsPublished)
{
    const ColorTables normal = ComputeColorTables(Tone::Normal);
    // 255 - 32 = 223 is the bright end here; for the soft tone it is 255 - 64 = 191.
    EXPECT_EQ(normal.line[0], (Bgr{223, 32, 32}));
    EXPECT_EQ(normal.line[5], (Bgr{32, 223, 223}));
    const ColorTables soft = ComputeColorTables(Tone::Soft);
    EXPECT_EQ(soft.line[2], (Bgr{191, 64, 191}));
    EXPECT_EQ(soft.BackgroundOf(Background::White), (Bgr{191, 191, 191}));
}

}  // namespace
}  // namespace kapu

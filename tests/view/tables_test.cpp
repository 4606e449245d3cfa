/*
 * Checks the line and background colours computed for a tone, once by formula for three tones and
 * once against literal values.
 */
#include <gtest/gtest.h>

#include <string>

#include "view/tables.h"

namespace kapu {
namespace {

struct ToneCase {
    int tone;
    int h;  // the tone's level
};

// Instantiated below as Tones/ColorTablesTest, apart from the plain TEST that shares its name.
class ColorTablesTest : public ::testing::TestWithParam<ToneCase> {};

TEST_P(ColorTablesTest, LineAndBackgroundColoursFollowTheTone)
{
    // Each channel is either h or its mirror l: level 32 gives 223, level 64 gives 191.
    const int h = GetParam().h, l = 255 - h;
    Bgr line[kLineColorCount], background[kBackgroundCount];
    ComputeColorTables(GetParam().tone, line, background);
    // Channels run blue, green, red, so {h, h, l} at index 1 is red.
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

INSTANTIATE_TEST_SUITE_P(Tones, ColorTablesTest, ::testing::Values(ToneCase{0, 0}, ToneCase{1, 32}, ToneCase{2, 64}),
                         [](const auto& info) { return "Tone" + std::to_string(info.param.tone); });

TEST(ColorTablesTest, NormalToneValuesAsPublished)
{
    Bgr line[kLineColorCount], background[kBackgroundCount];
    // Literals catch a mistake that the h and l formula above might share with the code. The
    // second call overwrites both arrays.
    ComputeColorTables(1, line, background);
    EXPECT_EQ(line[0], (Bgr{223, 32, 32}));
    EXPECT_EQ(line[5], (Bgr{32, 223, 223}));
    ComputeColorTables(2, line, background);
    EXPECT_EQ(line[2], (Bgr{191, 64, 191}));
    EXPECT_EQ(background[2], (Bgr{191, 191, 191}));
}

}  // namespace
}  // namespace kapu

// Colour tones, the line and background colour tables computed from them, and the stamp colour ranges.
#pragma once

#include "draw/canvas.h"

namespace kapu {

enum class Tone { Crisp, Normal, Soft };
enum class Background { Black, Grey, White };
inline constexpr int kToneCount = 3;
inline constexpr int kBackgroundCount = 3;
inline constexpr int kLineColorCount = 8;

// level: the tone's darkness offset; span: the width of the range stamp colours are drawn from.
struct ToneLevel {
    int level;
    int span;
};
inline constexpr ToneLevel kToneLevels[kToneCount] = {{0, 255}, {32, 211}, {64, 127}};  // crisp, normal, soft

inline constexpr const ToneLevel& LevelOf(Tone tone) { return kToneLevels[static_cast<int>(tone)]; }

// Line colours (blue, red, purple, green, light blue, yellow, white, black) and backgrounds (black, grey,
// white) at one tone: H is the tone's level, L = 255 - H.
struct ColorTables {
    Bgr line[kLineColorCount];
    Bgr background[kBackgroundCount];

    const Bgr& BackgroundOf(Background which) const { return background[static_cast<int>(which)]; }
};

ColorTables ComputeColorTables(Tone tone);

}  // namespace kapu

// The fixed tables the drawing state indexes: canvas sizes, tone levels, animation delays.
#pragma once

#include "view/canvas.h"

namespace kapu {

struct WindowSize {
    int width;
    int height;
};

// Canvas sizes offered, smallest first; both dimensions grow from one entry to the next.
inline constexpr int kWindowSizeCount = 6;
inline constexpr WindowSize g_windowSizes[kWindowSizeCount] = {{600, 400},  {750, 500},   {900, 600},
                                                               {1200, 800}, {1500, 1000}, {1800, 1200}};

// level: the tone's darkness offset; span: the width of the range stamp colours are drawn from.
struct ToneLevel {
    int level;
    int span;
};
inline constexpr ToneLevel kToneLevels[3] = {{0, 255}, {32, 211}, {64, 127}};  // crisp, normal, soft

// Delay after an animation frame in milliseconds: fast, normal, slow.
inline constexpr int kAnimIntervals[3] = {250, 500, 1000};

inline constexpr int kLineColorCount = 8;
inline constexpr int kBackgroundCount = 3;

// Line colours (blue, red, purple, green, light blue, yellow, white, black) and backgrounds (black, grey,
// white) at the given tone: H is the tone's level, L = 255 - H.
void ComputeColorTables(int tone, Bgr (&lineColors)[kLineColorCount], Bgr (&backgroundColors)[kBackgroundCount]);

}  // namespace kapu

#include "draw/colors.h"

namespace kapu {

ColorTables ComputeColorTables(Tone tone)
{
    const int h = LevelOf(tone).level;
    const int l = 255 - h;
    return {{
                {l, h, h},  // blue
                {h, h, l},  // red
                {l, h, l},  // purple
                {h, l, h},  // green
                {l, l, h},  // light blue
                {h, l, l},  // yellow
                {l, l, l},  // white
                {h, h, h},  // black
            },
            {
                {h, h, h},        // black
                {128, 128, 128},  // grey, the same at every tone
                {l, l, l},        // white
            }};
}

}  // namespace kapu

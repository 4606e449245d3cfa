#include "view/tables.h"

namespace kapu {

void ComputeColorTables(int tone, Bgr (&lineColors)[kLineColorCount], Bgr (&backgroundColors)[kBackgroundCount])
{
    const int h = kToneLevels[tone].level;
    const int l = 255 - h;
    lineColors[0] = {l, h, h};              // blue
    lineColors[1] = {h, h, l};              // red
    lineColors[2] = {l, h, l};              // purple
    lineColors[3] = {h, l, h};              // green
    lineColors[4] = {l, l, h};              // light blue
    lineColors[5] = {h, l, l};              // yellow
    lineColors[6] = {l, l, l};              // white
    lineColors[7] = {h, h, h};              // black
    backgroundColors[0] = {h, h, h};        // black
    backgroundColors[1] = {128, 128, 128};  // grey, the same at every tone
    backgroundColors[2] = {l, l, l};        // white
}

}  // namespace kapu

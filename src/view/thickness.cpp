/*
 * Finds a thickness on the ladder by exact match and moves one rung: 4 thickens to 6, 5 stays 5.
 */
#include "view/thickness.h"

namespace kapu {

int ThinnerThan(int thickness)
{
    for (int i = 0; i < 10; ++i)
        if (kThicknessLadder[i] == thickness) return kThicknessLadder[i > 0 ? i - 1 : 0];
    return thickness;
}

int ThickerThan(int thickness)
{
    for (int i = 0; i < 10; ++i)
        if (kThicknessLadder[i] == thickness) return kThicknessLadder[i < 9 ? i + 1 : 9];
    return thickness;
}

}  // namespace kapu

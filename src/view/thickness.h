// The line thicknesses F9 and F10 step through.
#pragma once

namespace kapu {

inline constexpr int kThicknessLadder[10] = {1, 2, 3, 4, 6, 8, 10, 13, 16, 20};

// One rung down or up the ladder, stopping at its ends; a value not on the ladder stays as it is.
int ThinnerThan(int thickness);
int ThickerThan(int thickness);

}  // namespace kapu

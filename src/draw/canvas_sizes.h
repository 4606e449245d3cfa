// The canvas sizes offered, smallest first; both dimensions grow from one entry to the next.
#pragma once

namespace kapu {

struct WindowSize {
    int width;
    int height;
};

inline constexpr int kWindowSizeCount = 6;
inline constexpr WindowSize g_windowSizes[kWindowSizeCount] = {{600, 400},  {750, 500},   {900, 600},
                                                               {1200, 800}, {1500, 1000}, {1800, 1200}};

}  // namespace kapu

/*
 * Picks the largest canvas size that fits the screen, and centres the frame.
 */
#include "view/window_fit.h"

#include <algorithm>

#include "draw/canvas_sizes.h"

namespace kapu {

int FitSizeLimit(int screenWidth, int screenHeight, int decorationWidth, int decorationHeight)
{
    int i = 0;
    // Sizes grow in both dimensions, so the first misfit ends the search: 1366x768 with decoration
    // 16x100 stops at 1200x800 and returns 2.
    while (i < kWindowSizeCount && g_windowSizes[i].width + decorationWidth <= screenWidth &&
           g_windowSizes[i].height + decorationHeight <= screenHeight)
        ++i;
    return i - 1;
}

FramePlacement PlaceFrame(int screenWidth, int screenHeight, int decorationWidth, int decorationHeight, int canvasWidth,
                          int canvasHeight)
{
    return {std::max((screenWidth - canvasWidth - decorationWidth) / 2, 0),
            std::max((screenHeight - canvasHeight - decorationHeight) / 2, 0), canvasWidth + decorationWidth,
            canvasHeight + decorationHeight};
}

}  // namespace kapu

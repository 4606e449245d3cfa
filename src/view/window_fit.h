// Choosing the canvas size from the screen and placing the main window around it. All sizes are in
// physical pixels; the decoration is everything the frame adds around the canvas (borders, caption,
// menu bar, status bar).
#pragma once

namespace kapu {

// Number of table sizes whose window fits the screen, minus one: -1 when not even the smallest fits.
// A size fits when canvas + decoration is no larger than the screen in both directions.
int FitSizeLimit(int screenWidth, int screenHeight, int decorationWidth, int decorationHeight);

struct FramePlacement {
    int x;
    int y;
    int width;
    int height;
};

// Centres the frame on the screen (integer division truncating towards zero). A frame larger than the
// screen keeps its top-left corner on the screen, so its title bar can still be reached.
FramePlacement PlaceFrame(int screenWidth, int screenHeight, int decorationWidth, int decorationHeight, int canvasWidth,
                          int canvasHeight);

}  // namespace kapu

// Where a picture goes on a printed page: whole, as large as the printable area allows with its own
// proportions, centred, turned a quarter where that makes it larger (a wide picture on an upright page).
#pragma once

namespace kapu {

struct PagePlacement {
    bool turned = false;  // a quarter turn: the picture's width runs down the page
    // The picture's box on the page, in the page's units: its top-left corner and size, as it lies
    // (width and height swapped when turned).
    double x = 0, y = 0, width = 0, height = 0;
};

// For a picture of pictureWidth x pictureHeight pixels on a printable area of pageWidth x pageHeight.
PagePlacement FitOnPage(int pictureWidth, int pictureHeight, double pageWidth, double pageHeight);

}  // namespace kapu

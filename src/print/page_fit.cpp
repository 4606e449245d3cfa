/*
 * Works out the largest scale for the picture upright and turned, takes the better one and centres
 * the resulting box.
 */
#include "print/page_fit.h"

#include <algorithm>

namespace kapu {

PagePlacement FitOnPage(int pictureWidth, int pictureHeight, double pageWidth, double pageHeight)
{
    PagePlacement place;
    // An empty picture or page gets a box of no size, before any division by zero.
    if (pictureWidth <= 0 || pictureHeight <= 0 || pageWidth <= 0 || pageHeight <= 0) return place;
    const double upright = std::min(pageWidth / pictureWidth, pageHeight / pictureHeight);
    const double turned = std::min(pageWidth / pictureHeight, pageHeight / pictureWidth);
    place.turned = turned > upright;  // a square page or picture stays upright
    // A 300 x 200 picture on a 200 x 300 page scales by 0.67 upright and 1 turned, so it is turned
    // and fills the page.
    const double scale = place.turned ? turned : upright;
    place.width = (place.turned ? pictureHeight : pictureWidth) * scale;
    place.height = (place.turned ? pictureWidth : pictureHeight) * scale;
    place.x = (pageWidth - place.width) / 2;
    place.y = (pageHeight - place.height) / 2;
    return place;
}

}  // namespace kapu

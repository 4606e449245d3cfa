#include "print/page_fit.h"

#include <gtest/gtest.h>

namespace kapu {
namespace {

TEST(PageFitTest, WholeCentredAndTurnedWhereThatIsLarger)
{
    struct Case {
        int w, h;
        double pageW, pageH;
        PagePlacement expected;
    };
    const Case cases[] = {
        {1800, 1200, 3000, 2000, {false, 0, 0, 3000, 2000}},   // a landscape page: as it is, edge to edge
        {1800, 1200, 2000, 3200, {true, 0, 100, 2000, 3000}},  // upright page: turned, width down the page
        {600, 400, 1000, 1000, {false, 0, 166.66666666666666, 1000, 666.66666666666663}},  // square page: upright
        {750, 500, 4000, 1000, {false, 1250, 0, 1500, 1000}},  // a wide strip: narrower than the page
        {400, 400, 1000, 2000, {false, 0, 500, 1000, 1000}},   // a square picture never turns
        {0, 400, 1000, 2000, {}},
    };
    for (const Case& c : cases) {
        const PagePlacement p = FitOnPage(c.w, c.h, c.pageW, c.pageH);
        EXPECT_EQ(p.turned, c.expected.turned) << c.w << "x" << c.h << " on " << c.pageW << "x" << c.pageH;
        EXPECT_DOUBLE_EQ(p.x, c.expected.x);
        EXPECT_DOUBLE_EQ(p.y, c.expected.y);
        EXPECT_DOUBLE_EQ(p.width, c.expected.width);
        EXPECT_DOUBLE_EQ(p.height, c.expected.height);
    }
}

}  // namespace
}  // namespace kapu

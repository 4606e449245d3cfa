// The canvas on the screen: every paint shows the canvas pixel for pixel, whatever it paints into (the
// window's own image, an image of the same kind, an image of another format, a grab), and a canvas still
// all one colour shows that colour.
#include <gtest/gtest.h>

#include <QPainter>

#include "support/gui_helpers.h"
#include "support/view_driver.h"

namespace kapu {
namespace {

constexpr QRgb kFresh = qRgb(32, 32, 32);

// The canvas as it should look: top row first.
QImage Expected(const CanvasRef& canvas)
{
    QImage image(canvas.width, canvas.height, QImage::Format_RGB32);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const std::uint8_t* p = canvas.Row(y) + x * 3;
            image.setPixel(x, canvas.height - 1 - y, qRgb(p[2], p[1], p[0]));
        }
    return image;
}

QImage Rendered(ChildViewWidget& widget, QImage::Format format)
{
    QImage target(widget.size(), format);
    target.fill(Qt::magenta);  // nothing of it may show through
    widget.render(&target);
    return target.convertToFormat(QImage::Format_RGB32);
}

TEST(ChildViewWidgetTest, EveryPaintShowsTheCanvasWhereverItGoes)
{
    test::ShownFrame shown;
    ChildViewWidget& widget = *shown.frame->ViewWidget();
    CChildView& view = widget.ChildView();
    ASSERT_TRUE(view.HasCanvas());
    const QImage fresh = Rendered(widget, QImage::Format_RGB32);
    EXPECT_EQ(fresh.pixel(0, 0), kFresh);
    EXPECT_EQ(fresh.pixel(fresh.width() - 1, fresh.height() - 1), kFresh);

    for (const unsigned key : {'Q', 'Z', 'G', '5'}) test::Key(view, key);
    view.OnLButtonDown(10, 10);
    view.OnMouseMove(400, 300);
    view.OnLButtonUp(400, 300);
    const QImage expected = Expected(view.Canvas());
    EXPECT_EQ(Rendered(widget, QImage::Format_RGB32), expected) << "straight into a 32-bit image";
    EXPECT_EQ(Rendered(widget, QImage::Format_ARGB32_Premultiplied), expected) << "as Wayland's buffers are";
    EXPECT_EQ(Rendered(widget, QImage::Format_RGB888), expected) << "through an image of the program's own";
    EXPECT_EQ(test::GrabView(*shown.frame), expected) << "a grab";
    // A part of it, into a larger image at an offset: the rest of the image stays as it was.
    QImage part(widget.width() + 20, widget.height() + 20, QImage::Format_RGB32);
    part.fill(Qt::magenta);
    const QRect area(100, 50, 300, 200);
    widget.render(&part, QPoint(20, 20) + area.topLeft(), QRegion(area));
    EXPECT_EQ(part.copy(area.translated(20, 20)), expected.copy(area));
    EXPECT_EQ(part.pixel(5, 5), QColor(Qt::magenta).rgb());
    EXPECT_EQ(part.pixel(20 + area.right() + 1, 20 + area.top()), QColor(Qt::magenta).rgb());
}

}  // namespace
}  // namespace kapu

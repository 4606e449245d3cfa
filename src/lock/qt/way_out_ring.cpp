#include "lock/qt/way_out_ring.h"

#include <QPainter>
#include <cmath>

namespace kapu {
namespace {

constexpr qreal kWidthOfRadius = 0.35;  // the ring's width, of the place's radius
const QColor kTrack(255, 255, 255, 90);
const QColor kFill(255, 200, 40);

}  // namespace

WayOutRing::WayOutRing(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);  // and for touch: the canvas under it gets them
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void WayOutRing::Place(QPointF centre, qreal radius)
{
    m_radius = radius;
    const int side = static_cast<int>(std::ceil(2 * radius * (1 + kWidthOfRadius))) + 4;
    setGeometry(qRound(centre.x() - side / 2.0), qRound(centre.y() - side / 2.0), side, side);
}

void WayOutRing::SetProgress(double progress)
{
    if (progress == m_progress) return;
    m_progress = progress;
    update();
}

void WayOutRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal width = m_radius * kWidthOfRadius;
    const qreal r = m_radius + width / 2;
    const QRectF box(rect().center() + QPointF(0.5, 0.5) - QPointF(r, r), QSizeF(2 * r, 2 * r));
    painter.setPen(QPen(kTrack, width));
    painter.drawEllipse(box);
    painter.setPen(QPen(kFill, width, Qt::SolidLine, Qt::FlatCap));
    // From the top, clockwise, in sixteenths of a degree.
    painter.drawArc(box, 90 * 16, -qRound(m_progress * 360 * 16));
}

}  // namespace kapu

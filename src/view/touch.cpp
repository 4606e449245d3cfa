// Touch points: the window's positions turned into canvas points for the touch gestures, which draw
// beside the mouse's gesture and never through it.
#include "view/child_view.h"

namespace kapu {

void CChildView::OnTouchDown(int id, int x, int y)
{
    if (!HasCanvas() || !m_touch.Down(id, ToCanvas(x, y), m_canvas, CurrentInk())) return;
    m_touchMovedLast = true;
    RequestRepaint();
}

void CChildView::OnTouchMove(int id, int x, int y)
{
    if (!HasCanvas() || !m_touch.Move(id, ToCanvas(x, y), m_canvas, CurrentInk())) return;
    m_touchMovedLast = true;
    RequestRepaint();
}

void CChildView::OnTouchUp(int id, int x, int y)
{
    if (!HasCanvas() || !m_touch.Up(id, ToCanvas(x, y), m_canvas, CurrentInk())) return;
    m_touchMovedLast = true;
    RequestRepaint();  // also when it was the last: the status line drops the position
}

void CChildView::OnTouchCancel()
{
    if (!m_touch.Active()) return;
    m_touch.Cancel();
    RequestRepaint();
}

std::optional<Point> CChildView::ShownPosition() const
{
    const std::optional<Point> touch = m_touch.LatestPoint();
    if (touch && (m_touchMovedLast || !m_gesture.Active())) return touch;
    if (m_gesture.Active()) return m_gesture.CurPoint();
    return std::nullopt;
}

}  // namespace kapu

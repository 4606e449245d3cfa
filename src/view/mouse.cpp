// Mouse gestures: the window's positions turned into canvas points for the gesture.
#include <algorithm>

#include "draw/stroke.h"
#include "view/child_view.h"

namespace kapu {

Point CChildView::ToCanvas(int x, int y) const
{
    // Window y runs downwards from the top of the canvas; canvas y upwards from its bottom row. Points far
    // outside are clamped to the range the exact stroke arithmetic allows.
    const int limit = draw::kMaxCoordinate;
    return {std::clamp(x, -limit, limit), std::clamp(m_canvas.Unfilled().height - 1 - y, -limit, limit)};
}

void CChildView::OnLButtonDown(int x, int y)
{
    m_touchMovedLast = false;
    if (HasCanvas() && m_gesture.LeftDown(ToCanvas(x, y), m_canvas, CurrentInk())) RequestRepaint();
}

void CChildView::OnRButtonDown(int x, int y)
{
    m_touchMovedLast = false;
    if (HasCanvas() && m_gesture.RightDown(ToCanvas(x, y), m_canvas, CurrentInk())) RequestRepaint();
}

void CChildView::OnMouseMove(int x, int y)
{
    if (!HasCanvas() || !m_gesture.Move(ToCanvas(x, y), m_canvas, CurrentInk())) return;
    m_touchMovedLast = false;
    RequestRepaint();
}

void CChildView::OnLButtonUp(int x, int y)
{
    if (HasCanvas() && m_gesture.LeftUp(ToCanvas(x, y), m_canvas, CurrentInk())) RequestRepaint();
}

void CChildView::OnRButtonUp(int x, int y)
{
    if (HasCanvas() && m_gesture.RightUp(ToCanvas(x, y), m_canvas, CurrentInk())) RequestRepaint();
}

}  // namespace kapu

// Mouse gestures: freehand strokes with the left button, rubber-band lines with the right.
#include <algorithm>

#include "draw/stroke.h"
#include "view/child_view.h"

namespace kapu {

void CChildView::PlotPenDot(const Point& p)
{
    CanvasChanged(draw::PlotPenDot(Canvas(), p, m_thickness, g_lineColors[m_color]));
}

void CChildView::DrawPenLine(const Point& from, const Point& to)
{
    CanvasChanged(draw::DrawPenLine(Canvas(), from, to, m_thickness, g_lineColors[m_color]));
}

void CChildView::PlotBrushDab(const Point& p)
{
    CanvasChanged(draw::PlotBrushDab(Canvas(), p, m_thickness, g_lineColors[m_color]));
}

void CChildView::DrawBrushLine(const Point& from, const Point& to)
{
    CanvasChanged(draw::DrawBrushLine(Canvas(), from, to, m_thickness, g_lineColors[m_color]));
}

Point CChildView::ToCanvas(int x, int y) const
{
    // Window y runs downwards from the top of the canvas; canvas y upwards from its bottom row.
    const int limit = draw::kMaxCoordinate;
    return {std::clamp(x, -limit, limit), std::clamp(m_height - 1 - y, -limit, limit)};
}

void CChildView::DrawFreehandSegment()
{
    if (m_brushMode) {
        PlotBrushDab(m_curPoint);
        DrawBrushLine(m_lastPoint, m_curPoint);
    } else {
        PlotPenDot(m_curPoint);
        DrawPenLine(m_lastPoint, m_curPoint);
    }
}

void CChildView::DrawRubberBand()
{
    // Drawn past CanvasChanged: the next restore undoes it by its geometry, not by its rectangle.
    const CanvasRef canvas = Canvas();
    const Bgr& ink = g_lineColors[m_color];
    m_changedSincePaint.Add(draw::PlotPenDot(canvas, m_anchor, m_thickness, ink));
    m_changedSincePaint.Add(draw::PlotPenDot(canvas, m_curPoint, m_thickness, ink));
    m_changedSincePaint.Add(draw::DrawPenLine(canvas, m_anchor, m_curPoint, m_thickness, ink));
    m_preview = {true, m_anchor, m_curPoint, m_thickness};
}

void CChildView::OnLButtonDown(int x, int y)
{
    if (!m_pCanvas) return;
    m_lastPoint = m_curPoint = ToCanvas(x, y);
    if (!Inside(m_lastPoint)) return;  // the points moved, nothing drawn, the gesture unchanged
    if (m_brushMode)
        PlotBrushDab(m_lastPoint);
    else
        PlotPenDot(m_lastPoint);
    m_dragMode = 1;
    RequestRepaint();
}

void CChildView::OnRButtonDown(int x, int y)
{
    if (!m_pCanvas) return;
    m_anchor = m_lastPoint = m_curPoint = ToCanvas(x, y);
    if (!Inside(m_anchor)) return;
    TakeBackup();
    PlotPenDot(m_anchor);  // the rubber band always draws with the pen
    m_dragMode = 2;
    RequestRepaint();
}

void CChildView::OnMouseMove(int x, int y)
{
    if (!m_pCanvas) return;
    if (m_dragMode == 1) {
        m_curPoint = ToCanvas(x, y);
        DrawFreehandSegment();
        m_lastPoint = m_curPoint;
        RequestRepaint();
    } else if (m_dragMode == 2) {
        RestoreFromBackup();
        m_curPoint = ToCanvas(x, y);
        DrawRubberBand();
        RequestRepaint();
    }
}

void CChildView::OnLButtonUp(int x, int y)
{
    if (!m_pCanvas || m_dragMode != 1) return;
    m_curPoint = ToCanvas(x, y);
    DrawFreehandSegment();
    m_dragMode = 0;
    RequestRepaint();
}

void CChildView::OnRButtonUp(int x, int y)
{
    if (!m_pCanvas || m_dragMode != 2) return;
    m_curPoint = ToCanvas(x, y);
    RestoreFromBackup();
    DrawRubberBand();  // this line stays: nothing restores the canvas afterwards
    m_dragMode = 0;
    RequestRepaint();
}

}  // namespace kapu

#include "view/gesture.h"

#include <algorithm>

#include "draw/stroke.h"

namespace kapu {
namespace {

bool Inside(const CanvasRef& canvas, Point p)
{
    return p.x >= 0 && p.x < canvas.width && p.y >= 0 && p.y < canvas.height;
}

// Every mark of the mouse tools lies within their radius of the points it joins: only those rows of a
// fresh or cleared canvas need its colour written first.
CanvasRef RowsAround(const CanvasStore& store, Point a, Point b, int thickness)
{
    const int r = draw::PenRadius(thickness);
    return store.CanvasRows(std::min(a.y, b.y) - r, std::max(a.y, b.y) + r);
}

void Dot(CanvasStore& store, Point p, const Ink& ink, Tool tool)
{
    const CanvasRef canvas = RowsAround(store, p, p, ink.thickness);
    store.MarkChanged(tool == Tool::Brush ? draw::PlotBrushDab(canvas, p, ink.thickness, ink.color)
                                          : draw::PlotPenDot(canvas, p, ink.thickness, ink.color));
}

}  // namespace

void Gesture::SetMode(DragMode mode, CanvasStore& store)
{
    // Only a rubber band needs the backup's picture; leaving one lets the store use it again.
    if (m_mode == DragMode::RubberBand && mode != DragMode::RubberBand) store.ReleaseBackup();
    m_mode = mode;
}

void Gesture::DrawFreehandSegment(CanvasStore& store, const Ink& ink) const
{
    Dot(store, m_curPoint, ink, ink.tool);
    const CanvasRef canvas = RowsAround(store, m_lastPoint, m_curPoint, ink.thickness);
    store.MarkChanged(ink.tool == Tool::Brush
                          ? draw::DrawBrushLine(canvas, m_lastPoint, m_curPoint, ink.thickness, ink.color)
                          : draw::DrawPenLine(canvas, m_lastPoint, m_curPoint, ink.thickness, ink.color));
}

bool Gesture::LeftDown(Point p, CanvasStore& store, const Ink& ink)
{
    m_lastPoint = m_curPoint = p;
    if (!Inside(store.Unfilled(), p)) return false;
    Dot(store, p, ink, ink.tool);
    SetMode(DragMode::Freehand, store);
    return true;
}

bool Gesture::RightDown(Point p, CanvasStore& store, const Ink& ink)
{
    m_anchor = m_lastPoint = m_curPoint = p;
    if (!Inside(store.Unfilled(), p)) return false;
    store.TakeBackup();
    Dot(store, p, ink, Tool::Pen);  // the rubber band always draws with the pen
    SetMode(DragMode::RubberBand, store);
    return true;
}

bool Gesture::Move(Point p, CanvasStore& store, const Ink& ink)
{
    if (m_mode == DragMode::Freehand) {
        m_curPoint = p;
        DrawFreehandSegment(store, ink);
        m_lastPoint = m_curPoint;
        return true;
    }
    if (m_mode == DragMode::RubberBand) {
        store.RestoreFromBackup();
        m_curPoint = p;
        store.DrawPreview(m_anchor, m_curPoint, ink.thickness, ink.color);
        return true;
    }
    return false;
}

bool Gesture::LeftUp(Point p, CanvasStore& store, const Ink& ink)
{
    if (m_mode != DragMode::Freehand) return false;
    m_curPoint = p;
    DrawFreehandSegment(store, ink);
    SetMode(DragMode::None, store);
    return true;
}

bool Gesture::RightUp(Point p, CanvasStore& store, const Ink& ink)
{
    if (m_mode != DragMode::RubberBand) return false;
    m_curPoint = p;
    store.RestoreFromBackup();
    store.DrawPreview(m_anchor, m_curPoint, ink.thickness, ink.color);  // stays: nothing restores it now
    SetMode(DragMode::None, store);
    return true;
}

}  // namespace kapu

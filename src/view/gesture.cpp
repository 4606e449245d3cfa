/*
 * Turns button and pointer events into marks on a CanvasStore, with m_mode deciding which moves
 * and releases count. A left press paints a dot, and each move adds a segment from the last point.
 * A right press takes a backup, and each move restores it before drawing the line afresh from the
 * anchor. The matching release draws the last piece and returns to None.
 */
#include "view/gesture.h"

#include "view/freehand.h"

namespace kapu {
namespace {

bool Inside(const CanvasRef& canvas, Point p)
{
    return p.x >= 0 && p.x < canvas.width && p.y >= 0 && p.y < canvas.height;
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
    FreehandSegment(store, m_lastPoint, m_curPoint, ink);
}

bool Gesture::LeftDown(Point p, CanvasStore& store, const Ink& ink)
{
    m_lastPoint = m_curPoint = p;
    if (!Inside(store.Unfilled(), p)) return false;
    FreehandDot(store, p, ink, ink.tool);
    // A rubber band still running ends here, its last preview left on the canvas and its backup
    // released.
    SetMode(DragMode::Freehand, store);
    return true;
}

bool Gesture::RightDown(Point p, CanvasStore& store, const Ink& ink)
{
    m_anchor = m_lastPoint = m_curPoint = p;
    if (!Inside(store.Unfilled(), p)) return false;
    // Taken before the dot, so the first restore removes the dot too.
    store.TakeBackup();
    FreehandDot(store, p, ink, Tool::Pen);  // the rubber band always draws with the pen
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
    // Has to precede SetMode, which releases the backup on leaving RubberBand.
    store.RestoreFromBackup();
    store.DrawPreview(m_anchor, m_curPoint, ink.thickness, ink.color);  // stays: nothing restores it now
    SetMode(DragMode::None, store);
    return true;
}

}  // namespace kapu

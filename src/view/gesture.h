// The mouse gestures: a freehand stroke with the left button (pen or brush), a rubber-band line with the
// right (always the pen), drawn on a CanvasStore. Points are canvas coordinates.
#pragma once

#include "draw/canvas.h"
#include "view/canvas_store.h"
#include "view/pen.h"

namespace kapu {

enum class DragMode { None, Freehand, RubberBand };

class Gesture {
public:
    // Each returns true when it drew, so the caller asks for a repaint. A press outside the canvas only
    // moves the points (the next segment or preview starts there); the gesture stays as it was.
    bool LeftDown(Point p, CanvasStore& store, const Ink& ink);
    bool RightDown(Point p, CanvasStore& store, const Ink& ink);
    bool Move(Point p, CanvasStore& store, const Ink& ink);
    bool LeftUp(Point p, CanvasStore& store, const Ink& ink);
    bool RightUp(Point p, CanvasStore& store, const Ink& ink);

    DragMode Mode() const { return m_mode; }
    bool Active() const { return m_mode != DragMode::None; }
    Point Anchor() const { return m_anchor; }        // the rubber band's fixed end
    Point LastPoint() const { return m_lastPoint; }  // where the freehand stroke has got to
    Point CurPoint() const { return m_curPoint; }    // the latest pointer position

private:
    // The freehand segment to the current point: dot or dab there, then the line from the last point.
    void DrawFreehandSegment(CanvasStore& store, const Ink& ink) const;
    void SetMode(DragMode mode, CanvasStore& store);

    DragMode m_mode = DragMode::None;
    Point m_anchor;
    Point m_lastPoint;
    Point m_curPoint;
};

}  // namespace kapu

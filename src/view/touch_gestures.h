// The touchscreen's gestures: every touch point is a freehand stroke of its own, drawn with the current
// ink as a left-button drag is, and none of them waits for or joins another. Points are canvas
// coordinates; ids are the desktop's, unique among the points down and used again after a lift.
//
// A point that lands outside the canvas, or beyond the kMaxPoints strokes already under way, starts
// nothing, and what it does until it lifts draws nothing. A stroke that leaves the canvas goes on,
// clipped, and draws on when it comes back. A second landing of an id that is down (its lift went
// missing) starts a new stroke there. A cancel (the desktop took the touches for a gesture of its own)
// ends every stroke where it is; what they drew stays.
#pragma once

#include <array>
#include <optional>

#include "draw/canvas.h"
#include "view/canvas_store.h"
#include "view/gesture.h"
#include "view/pen.h"

namespace kapu {

class TouchGestures {
public:
    // Two hands' fingers with room to spare for a palm's several points.
    static constexpr int kMaxPoints = 20;

    // Each returns true when it drew, so the caller asks for a repaint.
    bool Down(int id, Point p, CanvasStore& store, const Ink& ink);
    bool Move(int id, Point p, CanvasStore& store, const Ink& ink);
    bool Up(int id, Point p, CanvasStore& store, const Ink& ink);
    void Cancel();

    bool Active() const { return Strokes() > 0; }
    int Strokes() const;
    // Where the stroke that was drawn last has got to; empty while none is under way.
    std::optional<Point> LatestPoint() const { return Active() ? std::optional<Point>(m_latest) : std::nullopt; }

private:
    // A left-button drag of its own: down while its gesture is active.
    struct Stroke {
        int id = 0;
        Gesture gesture;
    };
    Stroke* Find(int id);

    std::array<Stroke, kMaxPoints> m_slots{};
    Point m_latest;
};

}  // namespace kapu

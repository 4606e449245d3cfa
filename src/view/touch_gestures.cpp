#include "view/touch_gestures.h"

#include <algorithm>

#include "view/freehand.h"

namespace kapu {

TouchGestures::Stroke* TouchGestures::Find(int id)
{
    const auto found =
        std::find_if(m_slots.begin(), m_slots.end(), [id](const Stroke& s) { return s.down && s.id == id; });
    return found == m_slots.end() ? nullptr : &*found;
}

bool TouchGestures::Down(int id, Point p, CanvasStore& store, const Ink& ink)
{
    Stroke* stroke = Find(id);
    const CanvasRef canvas = store.Unfilled();
    if (p.x < 0 || p.x >= canvas.width || p.y < 0 || p.y >= canvas.height) {
        // The id now names a point that draws nothing: a stroke it had ends here.
        if (stroke) {
            stroke->down = false;
            --m_strokes;
        }
        return false;
    }
    if (!stroke) {
        const auto free = std::find_if(m_slots.begin(), m_slots.end(), [](const Stroke& s) { return !s.down; });
        if (free == m_slots.end()) return false;
        stroke = &*free;
        *stroke = {true, id, p};
        ++m_strokes;
    }
    stroke->last = m_latest = p;
    FreehandDot(store, p, ink, ink.tool);
    return true;
}

bool TouchGestures::Move(int id, Point p, CanvasStore& store, const Ink& ink)
{
    Stroke* stroke = Find(id);
    if (!stroke) return false;
    FreehandSegment(store, stroke->last, p, ink);
    stroke->last = m_latest = p;
    return true;
}

bool TouchGestures::Up(int id, Point p, CanvasStore& store, const Ink& ink)
{
    Stroke* stroke = Find(id);
    if (!stroke) return false;
    FreehandSegment(store, stroke->last, p, ink);
    m_latest = p;
    stroke->down = false;
    --m_strokes;
    return true;
}

void TouchGestures::Cancel()
{
    for (Stroke& stroke : m_slots) stroke.down = false;
    m_strokes = 0;
}

}  // namespace kapu

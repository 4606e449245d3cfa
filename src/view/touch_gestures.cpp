/*
 * Keeps one gesture per touch point in a fixed array of slots. A landing claims a slot, moves and
 * the lift find it again by id, and a slot whose gesture is no longer active is free for the next
 * landing. Whichever stroke drew last sets the latest point.
 */
#include "view/touch_gestures.h"

#include <algorithm>

namespace kapu {

int TouchGestures::Strokes() const
{
    return static_cast<int>(
        std::count_if(m_slots.begin(), m_slots.end(), [](const Stroke& s) { return s.gesture.Active(); }));
}

TouchGestures::Stroke* TouchGestures::Find(int id)
{
    // A finished stroke leaves its id in the slot, so the id alone could match a dead one.
    const auto found = std::find_if(m_slots.begin(), m_slots.end(),
                                    [id](const Stroke& s) { return s.gesture.Active() && s.id == id; });
    return found == m_slots.end() ? nullptr : &*found;
}

bool TouchGestures::Down(int id, Point p, CanvasStore& store, const Ink& ink)
{
    // An id already down gets its own slot back, so no two active slots share an id.
    Stroke* stroke = Find(id);
    if (!stroke) {
        const auto free =
            std::find_if(m_slots.begin(), m_slots.end(), [](const Stroke& s) { return !s.gesture.Active(); });
        if (free == m_slots.end()) return false;
        stroke = &*free;
    }
    // A landing always starts afresh; one outside the canvas leaves the id drawing nothing.
    *stroke = {id, {}};
    if (!stroke->gesture.LeftDown(p, store, ink)) return false;
    m_latest = p;
    return true;
}

bool TouchGestures::Move(int id, Point p, CanvasStore& store, const Ink& ink)
{
    Stroke* stroke = Find(id);
    if (!stroke || !stroke->gesture.Move(p, store, ink)) return false;
    m_latest = p;
    return true;
}

bool TouchGestures::Up(int id, Point p, CanvasStore& store, const Ink& ink)
{
    Stroke* stroke = Find(id);
    if (!stroke || !stroke->gesture.LeftUp(p, store, ink)) return false;
    m_latest = p;
    return true;
}

void TouchGestures::Cancel()
{
    for (Stroke& stroke : m_slots) stroke.gesture = {};
}

}  // namespace kapu

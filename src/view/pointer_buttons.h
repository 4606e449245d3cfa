// The pointer's buttons as the view sees them. As pressed, a press is a button-down and a release a
// button-up. Sticky, for hands that cannot hold a button while moving: a click puts its button down and
// the next click of it lifts it, so moving alone draws (left: the pen; right: the rubber band, anchored by
// the first click and fixed by the second). Releases then do nothing.
//
// Sticky mode keeps no state of its own: whether a button is down is the gesture's mode, so nothing the
// view does to the gesture can leave the two out of step. Pressing the other button does what it does
// as pressed (the view ends the one gesture and starts the other). A quick second click is a click like
// any other, or the pen would stay down. When the window loses the keyboard focus (a menu, a dialog,
// another program) a sticky button is lifted where the pointer was last seen, so no stroke waits for a
// pointer that went elsewhere; leaving the canvas keeps it down, as a held button does.
#pragma once

#include "view/child_view.h"

namespace kapu {

enum class MouseButton { Left, Right };
enum class ButtonMode { AsPressed, Sticky };

class PointerButtons {
public:
    explicit PointerButtons(CChildView& view, ButtonMode mode = ButtonMode::AsPressed) : m_view(view), m_mode(mode) {}

    ButtonMode Mode() const { return m_mode; }
    // A change lifts a sticky button first.
    void SetMode(ButtonMode mode);

    // Window positions as the view takes them (physical pixels of its client area).
    void Press(MouseButton button, int x, int y);
    void Release(MouseButton button, int x, int y);
    // The second press of a quick double click (the window system reports it apart from the first).
    void DoubleClick(MouseButton button, int x, int y);
    void Move(int x, int y);
    // The window lost the keyboard focus.
    void FocusLost();

private:
    void Down(MouseButton button, int x, int y);
    void Up(MouseButton button, int x, int y);
    void LiftSticky();

    CChildView& m_view;
    ButtonMode m_mode;
    int m_lastX = 0, m_lastY = 0;  // where the pointer was last seen
};

}  // namespace kapu

/*
 * Passes pointer events on to the view's mouse handlers; in sticky mode the view's current gesture
 * decides whether a press counts as a down or an up. Presses, releases and moves note their
 * position first, because LiftSticky gets none of its own and ends the gesture there.
 */
#include "view/pointer_buttons.h"

namespace kapu {
namespace {

DragMode GestureOf(MouseButton button)
{
    return button == MouseButton::Left ? DragMode::Freehand : DragMode::RubberBand;
}

}  // namespace

void PointerButtons::SetMode(ButtonMode mode)
{
    // Lifted before the mode changes, as LiftSticky acts only while m_mode is still Sticky.
    if (mode != m_mode) LiftSticky();
    m_mode = mode;
}

void PointerButtons::Down(MouseButton button, int x, int y)
{
    if (button == MouseButton::Left)
        m_view.OnLButtonDown(x, y);
    else
        m_view.OnRButtonDown(x, y);
}

void PointerButtons::Up(MouseButton button, int x, int y)
{
    if (button == MouseButton::Left)
        m_view.OnLButtonUp(x, y);
    else
        m_view.OnRButtonUp(x, y);
}

void PointerButtons::Press(MouseButton button, int x, int y)
{
    m_lastX = x;
    m_lastY = y;
    // A first click outside the canvas starts no gesture, so the next click is a down again.
    if (m_mode == ButtonMode::Sticky && m_view.GetGesture().Mode() == GestureOf(button))
        Up(button, x, y);
    else
        Down(button, x, y);
}

void PointerButtons::Release(MouseButton button, int x, int y)
{
    m_lastX = x;
    m_lastY = y;
    if (m_mode == ButtonMode::AsPressed) Up(button, x, y);
}

void PointerButtons::DoubleClick(MouseButton button, int x, int y)
{
    // As pressed, the second press starts nothing: the first one's gesture has just ended with its release.
    if (m_mode == ButtonMode::Sticky) Press(button, x, y);
}

void PointerButtons::Move(int x, int y)
{
    m_lastX = x;
    m_lastY = y;
    m_view.OnMouseMove(x, y);
}

void PointerButtons::FocusLost() { LiftSticky(); }

void PointerButtons::LiftSticky()
{
    if (m_mode != ButtonMode::Sticky) return;
    // Read once, before Up ends the gesture, so at most one button is lifted.
    const DragMode mode = m_view.GetGesture().Mode();
    if (mode == DragMode::Freehand) Up(MouseButton::Left, m_lastX, m_lastY);
    if (mode == DragMode::RubberBand) Up(MouseButton::Right, m_lastX, m_lastY);
}

}  // namespace kapu

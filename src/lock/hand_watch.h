// Whether the desktop's hand gestures have taken the child lock's window away, or can. No protocol lets a
// program stop them: a compositor takes three fingers for its own swipes (an overview, another workspace)
// or a drag from the screen's top edge out of full screen, whatever the program asks, and its shortcut
// inhibitor goes on saying it holds. So the lock watches what the gestures do to its window, puts it back
// as far as the desktop lets a program, and tells the parent that this desktop's hands can leave the lock
// (from the start where a touchscreen is there).
//
// Plain state: the caller feeds it what the desktop reports and does what each step asks.
#pragma once

#include <optional>

namespace kapu {

enum class HandLeave {
    FullScreen,  // the desktop took the window out of full screen
    Front,       // the window lost the keyboard while the lock held it: an overview, another workspace
    Touches,     // the desktop cancelled the window's touches: it took them for a gesture of its own
};

struct HandStep {
    bool fullScreen = false;  // ask for full screen again
    bool front = false;       // ask for the front again, where the desktop lets a program
    bool warn = false;        // the warning starts now: the status line says it, and stderr once
};

class HandWatch {
public:
    // The desktop is one known to take no touch gestures of its own (a kiosk, a tiling one): nothing is
    // warned of then, and what takes the window away is the desktop's own command. Told once, first.
    void TakesNoGestures() { m_takesNoGestures = true; }
    // A touchscreen is on the desktop (there at the start, or its first touch).
    HandStep Touchscreen();
    // The desktop's own report of the window's state (not the program's request for it).
    HandStep FullScreenReported(bool fullScreen);
    // The window lost the keyboard; `held`: the lock held the keys until then (otherwise the parent may be
    // elsewhere on purpose: the keys' own notice says what to do). Only after the desktop cancelled the
    // window's touches is it a hand's doing: a desktop also takes the keyboard away for a moment when a
    // keyboard is plugged in.
    HandStep FrontLost(bool held);
    HandStep FrontBack();
    HandStep TouchesCancelled();

    bool Warns() const { return m_warns; }
    // What took the window away last, if anything has.
    std::optional<HandLeave> LastLeave() const { return m_last; }
    bool AwaitsFullScreen() const { return m_awaitingFullScreen; }
    bool AwaitsFront() const { return m_frontLost; }

private:
    HandStep Leave(HandLeave how);
    HandStep Warn();

    bool m_warns = false;
    bool m_takesNoGestures = false;
    bool m_fullScreen = false;  // the desktop said the window is full screen, and has not taken it back
    bool m_awaitingFullScreen = false;
    bool m_frontLost = false;
    bool m_cancelled = false;  // the touches were cancelled since the window last got the keyboard
    std::optional<HandLeave> m_last;
};

}  // namespace kapu

// Whether the child lock holds the desktop's keys, worked out from what the desktop answers and from
// where its keyboard goes. A Wayland compositor answers a request for every key (an inhibitor) with
// `active` or `inactive`, or not at all; some first ask the user in a dialog of their own, which takes
// the keyboard from the window until it is answered, and say nothing when the user declines. An X server
// answers a grab at once; under a Wayland desktop's X server (Xwayland) the answer says nothing of what
// the compositor does with its own shortcuts.
//
// Plain state: the caller feeds it the events, sends the requests it asks for and runs its one timer.
#pragma once

namespace kapu {

enum class KeysHoldState {
    NotAsked,    // nothing asked yet
    Asking,      // asked; no answer yet
    InDialog,    // asked, and the keyboard went away at once: the desktop asks its user
    Settling,    // the keyboard came back from the desktop's dialog; an answer may still be on its way
    Held,        // every key comes to the program
    Lapsed,      // the desktop said `inactive`; it may come back by itself (focus moved) or not
    Declined,    // asked, and no `active` came: the desktop's shortcuts act
    Withdrawn,   // held, then taken back while the window kept the keyboard: the shortcuts act
    NotOffered,  // the desktop has no way to pass every key, or refuses the grab
    Unknowable,  // an X grab under a Wayland desktop: nobody can tell the program whether it holds
};

// What the status line says about the lock.
enum class LockNotice {
    None,
    AllowOrChooseSession,  // declined or withdrawn: allow it when the desktop asks, or use the lock session
    ChooseSession,         // this desktop cannot: use the lock session
    CannotTell,            // cannot be verified: do not ask for X11, or use the lock session
};

// What the caller is to do after an event.
struct KeysHoldStep {
    bool ask = false;  // send the request (again), then call Asked()
    int timerMs = 0;   // > 0: (re)start the timer with this delay; < 0: stop it; 0: leave it as it is
};

class KeysHold {
public:
    // How long an answer may take when the keyboard stays with the window (no dialog came up).
    static constexpr int kAnswerMs = 3000;
    // How long an answer may take after the keyboard came back, or after `inactive`.
    static constexpr int kSettleMs = 300;

    KeysHoldState State() const { return m_state; }
    bool Holds() const { return m_state == KeysHoldState::Held; }
    LockNotice Notice() const;

    // The request went out.
    KeysHoldStep Asked();
    // A window of the program got the keyboard; it lost it.
    KeysHoldStep FocusBack();
    KeysHoldStep FocusLost();
    // The desktop's answers.
    KeysHoldStep Active();
    KeysHoldStep Inactive();
    // The timer ran out.
    KeysHoldStep TimedOut();
    // What the platform tells once, for good: no way to ask; or a way that cannot be checked.
    void NotOffered();
    void Unknowable();

private:
    KeysHoldState m_state = KeysHoldState::NotAsked;
    bool m_focused = false;
    bool m_away = false;                         // the keyboard left after the lock was found not to hold
    LockNotice m_lastNotice = LockNotice::None;  // said while the answer to a new request is awaited
};

}  // namespace kapu

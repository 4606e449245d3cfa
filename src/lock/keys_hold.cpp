#include "lock/keys_hold.h"

namespace kapu {
namespace {

constexpr KeysHoldStep kNothing{};
constexpr KeysHoldStep kStopTimer{false, -1};
constexpr KeysHoldStep kAskAgain{true, -1};

}  // namespace

LockNotice KeysHold::Notice() const
{
    switch (m_state) {
    case KeysHoldState::Declined:
    case KeysHoldState::Withdrawn: return LockNotice::AllowOrChooseSession;
    case KeysHoldState::NotOffered: return LockNotice::ChooseSession;
    case KeysHoldState::Unknowable: return LockNotice::CannotTell;
    default:
        // While an answer is awaited the line stays as it was, so that it does not flicker.
        return m_lastNotice;
    }
}

KeysHoldStep KeysHold::Asked()
{
    m_away = false;
    // The keyboard already gone: the desktop's dialog came before the request was noted.
    m_state = m_focused ? KeysHoldState::Asking : KeysHoldState::InDialog;
    return m_focused ? KeysHoldStep{false, kAnswerMs} : kStopTimer;
}

KeysHoldStep KeysHold::FocusBack()
{
    m_focused = true;
    switch (m_state) {
    case KeysHoldState::NotAsked: return kAskAgain;
    case KeysHoldState::InDialog: m_state = KeysHoldState::Settling; return {false, kSettleMs};
    case KeysHoldState::Lapsed:
        // Back from elsewhere, which took the keys along: asked for anew at once, rather than waiting to
        // see whether the desktop gives them back by itself.
        return kAskAgain;
    case KeysHoldState::Declined:
    case KeysHoldState::Withdrawn:
        // Asked again only after the user has been elsewhere: coming back from the desktop's own dialog
        // would bring the dialog straight back.
        return m_away ? kAskAgain : kNothing;
    default: return kNothing;
    }
}

KeysHoldStep KeysHold::FocusLost()
{
    m_focused = false;
    switch (m_state) {
    case KeysHoldState::Asking:
    case KeysHoldState::Settling:
        // Waits for the user for as long as the dialog is open.
        m_state = KeysHoldState::InDialog;
        return kStopTimer;
    case KeysHoldState::Lapsed: m_away = true; return kStopTimer;
    case KeysHoldState::Declined:
    case KeysHoldState::Withdrawn: m_away = true; return kNothing;
    default: return kNothing;
    }
}

KeysHoldStep KeysHold::Active()
{
    // A grab granted after all holds; an answer under Xwayland says nothing.
    if (m_state == KeysHoldState::Unknowable) return kNothing;
    m_state = KeysHoldState::Held;
    m_away = false;
    m_lastNotice = LockNotice::None;
    return kStopTimer;
}

KeysHoldStep KeysHold::Inactive()
{
    if (m_state == KeysHoldState::NotOffered || m_state == KeysHoldState::Unknowable) return kNothing;
    if (m_state == KeysHoldState::Declined || m_state == KeysHoldState::Withdrawn) return kNothing;
    m_state = KeysHoldState::Lapsed;
    // Focus that moved away takes the keys with it; only a window that keeps the keyboard has lost them.
    if (!m_focused) {
        m_away = true;
        return kStopTimer;
    }
    return {false, kSettleMs};
}

KeysHoldStep KeysHold::TimedOut()
{
    switch (m_state) {
    case KeysHoldState::Asking:
    case KeysHoldState::Settling:
        m_state = KeysHoldState::Declined;
        m_lastNotice = Notice();
        return kNothing;
    case KeysHoldState::Lapsed:
        if (!m_focused) return kNothing;
        m_state = KeysHoldState::Withdrawn;
        m_lastNotice = Notice();
        return kNothing;
    default: return kNothing;
    }
}

void KeysHold::NotOffered() { m_state = KeysHoldState::NotOffered; }

void KeysHold::Unknowable() { m_state = KeysHoldState::Unknowable; }

}  // namespace kapu

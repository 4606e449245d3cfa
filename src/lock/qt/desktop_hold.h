// The desktop's hold, for the child lock: what each system does to keep the keys with the lock window
// (an X grab, a Wayland compositor's shortcut inhibitor, a Windows keyboard hook), to keep the screen on,
// and what it says it cannot hold. ChildLock keeps what every desktop shares (the keys' state, the hands,
// the covers, the notices and traces) and calls its hold at each step; each system's hold is in its own
// folder (posix/ and x11/ on Linux, windows/ on Windows), and the build takes one.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "lock/keys_hold.h"

class QWidget;
class QWindow;

namespace kapu {

// With KAPU_LOCK_TRACE set, the lock's changes are lines on stderr, for tests and for a parent finding out
// what a desktop does.
bool LockTracing();

class DesktopHold {
public:
    // Hands a step of the keys' hold to the lock, which runs its timer and its requests and says what changed.
    using Apply = std::function<void(KeysHoldStep step)>;

    virtual ~DesktopHold() = default;
    DesktopHold(const DesktopHold&) = delete;
    DesktopHold& operator=(const DesktopHold&) = delete;

    // This system's hold for the lock window. It tells `keys` at once what the desktop offers (nothing to
    // ask, a hold that cannot be checked) and later what it answers, each answer's step through `apply`.
    static std::unique_ptr<DesktopHold> Make(QWidget* window, KeysHold& keys, Apply apply);
    // Puts back what a lock that was killed left changed in the user's settings (on Windows the
    // accessibility hot keys): at every start, before anything else of the lock.
    static void PutBackLeftovers();

    // The desktop takes no touch gestures of its own (a kiosk, a tiling one, an X server alone).
    virtual bool TakesNoGestures() const { return false; }
    // Before the window first shows (its native window is there); before a cover of another screen shows.
    virtual void BeforeShow(QWindow*) {}
    virtual void BeforeCoverShows(QWindow*) {}
    // Each time the lock window becomes the active one.
    virtual void TakeKeys(QWindow* window) = 0;
    // Once, the first time the window is active: no blanking, no sleep while the lock runs.
    virtual void KeepScreenOn(QWindow*) {}
    // The keys' hold asks for its request to be sent (KeysHoldStep::ask).
    virtual void Ask() {}
    // A window of the lock (a cover) is about to go away.
    virtual void Forget(QWindow*) {}

    // What the status line says for the keys' notice, in the language shown.
    virtual QString KeysNotice(LockNotice notice) const = 0;
    // The line stderr says once while the keys are not held (in `state`): a Japanese source text marked
    // for translation in ChildLock's context.
    virtual const char* ReportLine(KeysHoldState state) const = 0;
    // What no program can stop on this desktop, said on the status line all along; empty where the
    // keys' notice says all.
    virtual QString Unstoppable() const { return {}; }
    // What the status line and stderr say once the desktop's hand gestures are known to leave the lock.
    virtual QString HandsNotice() const = 0;
    virtual QString HandsLine() const = 0;

protected:
    DesktopHold(QWidget* window, KeysHold& keys, Apply apply)
        : m_window(window), m_keys(keys), m_apply(std::move(apply))
    {
    }

    QWidget* m_window;
    KeysHold& m_keys;
    Apply m_apply;
};

}  // namespace kapu

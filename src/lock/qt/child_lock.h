// The child lock's hold on the desktop, for the lock window: every key to the window and none to the
// desktop's shortcuts (the system's way is its DesktopHold: an X keyboard and pointer grab, a Wayland
// compositor's shortcut inhibitor, a Windows keyboard hook), the other screens covered, and no screen
// blanking while it runs. It follows whether the desktop really
// passes the keys; while it does not, the window still fills its screen, Notice() says what the parent
// can do, and one line on stderr says so once. The desktop's hand gestures it cannot stop: it puts the
// window back where they took it from (full screen, the front) and says that they can leave the lock.
#pragma once

#include <QColor>
#include <QObject>
#include <QTimer>
#include <memory>

#include "lock/hand_watch.h"
#include "lock/keys_hold.h"

class QWidget;
class QWindow;

namespace kapu {

class DesktopHold;
class ScreenCovers;

class ChildLock : public QObject {
    Q_OBJECT
public:
    // `window` is the lock window, `keysTo` the widget that gets the keys typed on other screens, `colour`
    // the covers' colour.
    ChildLock(QWidget* window, QWidget* keysTo, QColor colour);
    ~ChildLock() override;

    // Before the window first shows.
    void BeforeShow();
    // Each time the window becomes the active one: takes the keys (where the desktop's hold takes them
    // then), keeps the screen on, covers the other screens.
    void Activated();

    // The canvas's touches: a touch sequence began; the desktop cancelled one (it took a gesture).
    void Touched();
    void TouchesCancelled();

    const KeysHold& Hold() const { return m_hold; }
    // What the status line says while the lock does not hold, in the language shown; empty while it holds
    // or is still waiting for the desktop's answer.
    QString Notice() const;
    const ScreenCovers& Covers() const { return *m_covers; }

signals:
    void NoticeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keys' part of the notice alone.
    QString KeysNotice() const;
    void ApplyHands(HandStep step, const char* what = nullptr);
    void ReportHands();
    // The front is the lock's to ask for again: it held the keys (or cannot tell, under a Wayland desktop's
    // X server, where the desktop's gestures act all the same).
    bool KeepsFront() const;
    void Apply(KeysHoldStep step);
    void Report();

    QWidget* m_window;
    KeysHold m_hold;
    std::unique_ptr<DesktopHold> m_desktop;
    std::unique_ptr<ScreenCovers> m_covers;
    HandWatch m_hands;
    QTimer m_holdTimer;
    LockNotice m_notice = LockNotice::None;
    KeysHoldState m_traced = KeysHoldState::NotAsked;  // the state last traced
    bool m_screenKeptOn = false;
    bool m_reported = false;       // said once on stderr that the desktop's shortcuts still act
    bool m_handsReported = false;  // said once on stderr that the desktop's hand gestures can leave the lock
};

}  // namespace kapu

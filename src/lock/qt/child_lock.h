// The child lock's hold on the desktop, for the lock window: every key to the window and none to the
// desktop's shortcuts (an X keyboard and pointer grab; on Wayland the compositor's shortcut inhibitor), the
// other screens covered, and no screen blanking while it runs. It follows whether the desktop really
// passes the keys; while it does not, the window still fills its screen, Notice() says what the parent
// can do, and one line on stderr says so once. The desktop's hand gestures it cannot stop: it puts the
// window back where they took it from (full screen, the front) and says that they can leave the lock.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "lock/hand_watch.h"
#include "lock/keys_hold.h"

class QWidget;
class QWindow;

namespace kapu {

class ScreenCovers;
class WaylandLock;

class ChildLock : public QObject {
    Q_OBJECT
public:
    // `window` is the lock window, `keysTo` the widget that gets the keys typed on other screens, `colour`
    // the covers' colour.
    ChildLock(QWidget* window, QWidget* keysTo, QColor colour);
    ~ChildLock() override;

    // Before the window first shows.
    void BeforeShow();
    // Each time the window becomes the active one: takes the keys (X), keeps the screen on, covers the
    // other screens.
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
    void FocusChanged(QWindow* focus);
    void Apply(KeysHoldStep step);
    void Ask();
    void GrabKeys(QWindow* window);
    void Report();

    QWidget* m_window;
    std::unique_ptr<WaylandLock> m_wayland;
    std::unique_ptr<ScreenCovers> m_covers;
    KeysHold m_hold;
    HandWatch m_hands;
    QTimer m_holdTimer;
    QPointer<QWindow> m_asked;  // Wayland: the window whose request the hold follows
    LockNotice m_notice = LockNotice::None;
    KeysHoldState m_traced = KeysHoldState::NotAsked;  // the state last traced
    int m_grabTries = 0;                               // X: grabs refused so far
    bool m_screenKeptOn = false;
    bool m_showingAnew = false;    // the declined window is being shown anew, for a new surface to ask for
    bool m_reported = false;       // said once on stderr that the desktop's shortcuts still act
    bool m_handsReported = false;  // said once on stderr that the desktop's hand gestures can leave the lock
};

}  // namespace kapu

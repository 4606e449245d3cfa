// The main window: menu bar, the drawing view filling the client area, a one-pane status bar. Its size
// is fixed to the canvas: the user can move and minimise it, not resize or maximise it.
//
// In the child lock it fills the screen instead, with no decoration and no menu: the canvas centred on
// the background colour, the status line under it. Its ChildLock (lock/qt) keeps the desktop's shortcuts
// away, covers the other screens and keeps the screen on; nothing a child types or clicks closes it: only
// the way out (view/exit_word.h) does.
#pragma once

#include <QMainWindow>
#include <memory>

#include "sound/tone_player.h"

class QStatusBar;

namespace kapu {

class ChildLock;
class WayOutTouch;
class PictureKeeper;
class ChildViewWidget;
class StatusLinePane;

enum class FrameMode { Normal, ChildLock };

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `beeper` sounds the keyboard's tones (silence when empty).
    explicit CMainFrame(Beeper beeper = {}, FrameMode mode = FrameMode::Normal);
    ~CMainFrame() override;

    ChildViewWidget* ViewWidget() const { return m_view; }
    StatusLinePane* StatusPane() const { return m_statusPane; }
    // Child lock: what the parent reads while the lock does not hold (null in the normal mode).
    StatusLinePane* LockNoticePane() const { return m_lockNotice; }

    // Offers a command to the view first, then handles what the frame itself knows (exit).
    bool OnCmdMsg(int id);
    // Where the view keeps its pictures (none: the command that opens their folder is off); not owned.
    void SetPictureKeeper(PictureKeeper* keeper);
    // The session ends (SIGTERM, SIGHUP): the window closes as by Exit, also in the child lock.
    void EndSession();

    // Shows the frame: at the canvas's size in the normal mode, over the whole screen in the child lock.
    void ShowWindow();
    // The first showing comes at the final size and place: the canvas is chosen before the window maps.
    void setVisible(bool visible) override;

    FrameMode Mode() const { return m_mode; }
    // The child lock's hold on the desktop (null in the normal mode).
    const ChildLock* Lock() const { return m_lock.get(); }
    // The child lock's way out by touch (null in the normal mode).
    WayOutTouch* WayOut() const { return m_wayOut.get(); }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    void ShowIdleText();
    void ShowLockNotice();
    // The child lock's own part: the canvas centred on the screen.
    void FillScreen();

    QStatusBar* m_statusBar = nullptr;
    StatusLinePane* m_statusPane = nullptr;  // the single pane the status line is written into
    StatusLinePane* m_lockNotice = nullptr;  // child lock: shown instead while the lock does not hold
    ChildViewWidget* m_view = nullptr;
    FrameMode m_mode;
    bool m_shownOnce = false;
    std::unique_ptr<ChildLock> m_lock;      // child lock: keys, other screens, screen kept on
    std::unique_ptr<WayOutTouch> m_wayOut;  // child lock: the way out by touch
    bool m_leaving = false;                 // child lock: the way out was typed
};

}  // namespace kapu

// The main window: menu bar, the drawing view filling the client area, a one-pane status bar. Its size
// is fixed to the canvas: the user can move and minimise it, not resize or maximise it.
//
// In the child lock it fills the screen instead, with no decoration and no menu: the canvas centred on
// the background colour, the status line under it. It holds the keyboard and the mouse while it is active,
// so that the desktop's shortcuts do not act, and nothing a child types or clicks closes it: only the way
// out (view/exit_word.h) does.
#pragma once

#include <QMainWindow>

#include "sound/tone_player.h"

class QLabel;
class QStatusBar;

namespace kapu {

class ChildViewWidget;

enum class FrameMode { Normal, ChildLock };

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `beeper` sounds the keyboard's tones (silence when empty).
    explicit CMainFrame(Beeper beeper = {}, FrameMode mode = FrameMode::Normal);
    ~CMainFrame() override;

    ChildViewWidget* ViewWidget() const { return m_view; }
    QLabel* StatusPane() const { return m_statusPane; }

    // Offers a command to the view first, then handles what the frame itself knows (exit).
    bool OnCmdMsg(int id);

    // Shows the frame: at the canvas's size in the normal mode, over the whole screen in the child lock.
    void ShowWindow();
    // The first showing comes at the final size and place: the canvas is chosen before the window maps.
    void setVisible(bool visible) override;

    FrameMode Mode() const { return m_mode; }

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    void ShowIdleText();
    // The child lock's own parts: the canvas centred on the screen, holding the keyboard and mouse.
    void FillScreen();
    void HoldKeyboardAndMouse();

    QStatusBar* m_statusBar = nullptr;
    QLabel* m_statusPane = nullptr;  // the single pane the status line is written into
    ChildViewWidget* m_view = nullptr;
    FrameMode m_mode;
    bool m_shownOnce = false;
    bool m_inputHeld = false;        // child lock: the keyboard and the mouse are ours
    bool m_refusalReported = false;  // child lock: the desktop refused them, and we said so
    bool m_leaving = false;          // child lock: the way out was typed
};

}  // namespace kapu

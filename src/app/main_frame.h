// The main window: menu bar, the drawing view filling the client area, a one-pane status bar. Its size
// is fixed to the canvas: the user can move and minimise it, not resize or maximise it.
#pragma once

#include <QMainWindow>

#include "sound/tone_player.h"

class QLabel;
class QStatusBar;

namespace kapu {

class ChildViewWidget;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // `beeper` sounds the keyboard's tones (silence when empty).
    explicit CMainFrame(Beeper beeper = {});
    ~CMainFrame() override;

    ChildViewWidget* ViewWidget() const { return m_view; }
    QLabel* StatusPane() const { return m_statusPane; }

    // Offers a command to the view first, then handles what the frame itself knows (exit).
    bool OnCmdMsg(int id);

    // The first showing comes at the final size and place: the canvas is chosen before the window maps.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    void ShowIdleText();

    QStatusBar* m_statusBar = nullptr;
    QLabel* m_statusPane = nullptr;  // the single pane the status line is written into
    ChildViewWidget* m_view = nullptr;
    bool m_shownOnce = false;
};

}  // namespace kapu

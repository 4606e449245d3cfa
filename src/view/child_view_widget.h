// The Qt widget that hosts the drawing view: it shows the canvas one canvas pixel per physical screen
// pixel, turns Qt events into the view's calls and provides the window services the view asks for.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

#include "view/child_view.h"

class QLabel;
class QPainter;

namespace kapu {

class CDspHelp;

class ChildViewWidget : public QWidget, public WindowServices {
    Q_OBJECT
public:
    explicit ChildViewWidget(QWidget* parent = nullptr, Beeper beeper = {});
    ~ChildViewWidget() override;

    CChildView& View() { return m_view; }
    // The status bar pane the status line is written into.
    void SetStatusPane(QLabel* pane) { m_statusPane = pane; }
    // Called once, when the first paint that showed the canvas has ended (start-up measurements).
    void SetAfterFirstPaint(std::function<void()> hook) { m_afterFirstPaint = std::move(hook); }

    // WindowServices
    void InvalidateRect() override;
    PixelSize GetScreenSize() override;
    PixelSize GetFrameWindowSize() override;
    PixelSize GetViewClientSize() override;
    void MoveFrame(int x, int y, int width, int height) override;
    short GetKeyState(unsigned virtualKey) override;
    void SetTimer(unsigned id, unsigned milliseconds) override;
    void KillTimer(unsigned id) override;
    void SetStatusText(const std::string& text) override;
    void BlitCanvas(const CanvasRef& canvas, const DirtyRect& changed) override;
    void RunSettingsDialog(const SettingsTargets& targets) override;
    void ShowHowToPlay() override;
    void RunAboutBox() override;
    void OpenHelpFile(const char* fileName) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    qreal PixelRatio() const;
    // Offers a key-down to the view; true when the view consumed it.
    bool HandleKeyDown(const QKeyEvent& event);
    // A pointer position in physical pixels of the view's client area.
    QPoint PhysicalPosition(const QMouseEvent* event) const;
    // The window area (logical coordinates) that shows a rectangle of the canvas.
    QRect WindowRectOf(const DirtyRect& rect) const;

    CChildView m_view;
    QImage m_screenImage;           // top-down copy of the canvas, kept in step with it at each paint
    QPainter* m_painter = nullptr;  // set while a paint event runs
    QRect m_paintRect;
    QLabel* m_statusPane = nullptr;
    std::function<void()> m_afterFirstPaint;
    std::map<unsigned, QBasicTimer> m_timers;  // by the view's timer id
    QPointer<CDspHelp> m_pHelpDlg;             // How to play: made at its first showing, kept until the view goes
    // Modifiers of the key event being handled: the key state "at the time of the key message".
    std::optional<Qt::KeyboardModifiers> m_keyModifiers;
    // The key-down last handled, and whether the view consumed it: its KeyPress (and a second override
    // Qt makes for key presses sent by programs) must not act again. Cleared by the key's release.
    struct KeyStamp {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint64 timestamp = 0;
        bool autoRepeat = false;
        bool operator==(const KeyStamp&) const = default;
    };
    struct HandledKey {
        KeyStamp stamp;
        bool consumed;
    };
    std::optional<HandledKey> m_handledKey;
};

}  // namespace kapu

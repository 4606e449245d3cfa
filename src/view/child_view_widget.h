// The Qt widget that hosts the drawing view: it shows the canvas one canvas pixel per physical screen
// pixel, turns Qt events into the view's calls and provides the window services the view asks for.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "view/child_view.h"

class QLabel;
class QPainter;

namespace kapu {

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
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    qreal PixelRatio() const;
    // A pointer position in physical pixels of the view's client area.
    QPoint PhysicalPosition(const QMouseEvent* event) const;
    // The window area (logical coordinates) that shows a rectangle of the canvas.
    QRect WindowRectOf(const DirtyRect& rect) const;

    CChildView m_view;
    QImage m_screenImage;        // top-down copy of the canvas, kept in step with it at each paint
    QPainter* m_painter = nullptr;  // set while a paint event runs
    QRect m_paintRect;
    QLabel* m_statusPane = nullptr;
    std::function<void()> m_afterFirstPaint;
};

}  // namespace kapu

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
#include "view/exit_word.h"
#include "view/pointer_buttons.h"

class QPainter;
class QTouchEvent;

namespace kapu {

class CDspHelp;
class StatusLinePane;

class ChildViewWidget : public QWidget, public WindowServices {
    Q_OBJECT
public:
    explicit ChildViewWidget(QWidget* parent = nullptr, Beeper beeper = {});
    ~ChildViewWidget() override;

    CChildView& ChildView() { return m_view; }
    const CChildView& ChildView() const { return m_view; }
    // The status bar pane the status line is written into.
    void SetStatusPane(StatusLinePane* pane) { m_statusPane = pane; }
    // Called once, when the first paint that showed the canvas has ended (start-up measurements).
    void SetAfterFirstPaint(std::function<void()> hook) { m_afterFirstPaint = std::move(hook); }
    // The child lock: the window fills its screen and the canvas sits centred in it, above the status line
    // of `chromeHeight` physical pixels; `onExitWord` runs when the way out has been typed (view/exit_word.h).
    void FillScreen(std::function<int()> chromeHeight, std::function<void()> onExitWord);
    // Called at every touch sequence a touchscreen starts on the canvas, and when the desktop cancels one
    // (it took the touches for a gesture of its own): the child lock learns of hands on the screen.
    void SetTouchWatch(std::function<void()> touched, std::function<void()> cancelled)
    {
        m_touched = std::move(touched);
        m_cancelled = std::move(cancelled);
    }
    // Sticky buttons (view/pointer_buttons.h): a click puts a button down, the next click lifts it.
    void SetButtonMode(ButtonMode mode) { m_buttons.SetMode(mode); }
    ButtonMode GetButtonMode() const { return m_buttons.Mode(); }

    // WindowServices
    void InvalidateRect() override;
    PixelSize GetScreenSize() override;
    PixelSize GetFrameWindowSize() override;
    PixelSize GetViewClientSize() override;
    void MoveFrame(int x, int y, int width, int height) override;
    void SetTimer(unsigned id, unsigned milliseconds) override;
    void KillTimer(unsigned id) override;
    void SetStatusText(const std::string& text) override;
    std::string Translate(const char* context, const char* source) override;
    std::optional<ViewSettings> RunSettingsDialog(const ViewSettings& current, int sizeLimit) override;
    void ShowHowToPlay() override;
    void RunAboutBox() override;
    void OpenHelpFile(const char* fileName) override;
    void PrintPicture(const CanvasRef& canvas) override;
    void OpenFolder(const std::filesystem::path& folder) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    qreal PixelRatio() const;
    // Offers a key-down to the view; true when the view consumed it.
    bool HandleKeyDown(const QKeyEvent& event);
    // A pointer position in physical pixels of the view's client area.
    QPoint PhysicalPosition(const QMouseEvent* event) const;
    QPoint PhysicalPosition(QPointF logical) const;
    bool MadeFromTouch(const QMouseEvent* event) const;
    // A touchscreen's event, delivered to the view or to `from` (the child lock's surround): each point to
    // the view's touch calls. False for events of other devices (a touchpad's), which the view leaves alone.
    bool HandleTouch(QTouchEvent* event, const QWidget* from);
    // The window area (logical coordinates) that shows a rectangle of the canvas.
    QRect WindowRectOf(const DirtyRect& rect) const;
    // The canvas pixels (canvas coordinates, clipped to the canvas) a window area shows.
    DirtyRect CanvasRectOf(const QRect& area) const;
    // Converts `rect` of the canvas straight into the image the painter paints on, where that image is the
    // window's own 32-bit one with canvas pixels as its pixels; false, and nothing done, otherwise.
    bool ConvertIntoDevice(QPainter& painter, const CanvasRef& canvas, const DirtyRect& rect);
    // Converts `rect` into an image of the program's own and draws that.
    void DrawThroughImage(QPainter& painter, const CanvasRef& canvas, const DirtyRect& rect);

    CChildView m_view;
    PointerButtons m_buttons{m_view};  // presses and releases to the view's button calls
    QImage m_drawImage;                // what DrawThroughImage converts into, made at its first use
    StatusLinePane* m_statusPane = nullptr;
    std::function<void()> m_afterFirstPaint;
    std::function<void()> m_touched, m_cancelled;
    std::map<int, QPointF> m_fingers;  // the touch points down, by id: where each was last seen
    QPoint m_mouseAt;                  // where the mouse was last seen (physical pixels)
    struct ScreenFilling {
        std::function<int()> chromeHeight;
        std::function<void()> onExitWord;
        ExitWord word;
    };
    std::optional<ScreenFilling> m_fillsScreen;
    std::map<unsigned, QBasicTimer> m_timers;  // by the view's timer id
    QPointer<CDspHelp> m_pHelpDlg;             // How to play: made at its first showing, kept until the view goes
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

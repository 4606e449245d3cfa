// The drawing view's logic: all drawing state, the canvas and its backup, and the handlers the window
// system calls. Plain C++: the Qt widget that hosts it translates events into these calls and provides
// WindowServices.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "app/window_services.h"
#include "sound/tone_player.h"
#include "view/canvas.h"
#include "view/tables.h"

namespace kapu {

// A key-down message: WM_KEYDOWN or WM_SYSKEYDOWN (vk::WmKeyDown, vk::WmSysKeyDown) and its key.
struct KeyMessage {
    unsigned message;
    unsigned virtualKey;
};

// Menu command ids.
namespace cmd {
inline constexpr int Settings = 32773;
inline constexpr int HowToPlay = 32775;
inline constexpr int HelpFile = 32778;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
}  // namespace cmd

class CChildView {
public:
    // `beeper` sounds the tones of the keyboard instrument on the tone player's thread.
    explicit CChildView(WindowServices& services, Beeper beeper = {});
    ~CChildView();
    CChildView(const CChildView&) = delete;
    CChildView& operator=(const CChildView&) = delete;

    // Canvas, colour tables and tone.
    void UpdateColorTables(int tone);
    void AllocateCanvas();
    void ClearCanvas();

    // Painting and the status line.
    void OnPaint();
    void UpdateStatusLine(std::optional<Point> point = std::nullopt);

    // Stroke primitives in the current line colour and thickness (draw/stroke.h).
    void PlotPenDot(const Point& p);
    void DrawPenLine(const Point& from, const Point& to);
    void PlotBrushDab(const Point& p);
    void DrawBrushLine(const Point& from, const Point& to);

    // Mouse gestures. Positions are in the view's client coordinates (origin top-left, y downwards),
    // physical pixels; they may lie outside the view while a button is held.
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnRButtonDown(int x, int y);
    void OnRButtonUp(int x, int y);
    void OnMouseMove(int x, int y);

    // Keyboard instrument: a filled ellipse (square 0) or rectangle in a cell of the 10 x 4 grid, in a
    // random colour of the tone's range, and the key's tone for 150 ms.
    void StampShape(int square, int column, int band, int frequency);

    // Looks at every key-down bound for the view before any shortcut does; true when the view has
    // consumed it (the shortcuts and the ordinary handling then never see it).
    bool PreTranslateMessage(const KeyMessage& message);
    // F1..F12 with Shift and Ctrl as they were at the time of the key.
    void OnFunctionKey(unsigned key);

    // The flip-book: numbered picture files shown one after another on timer 1.
    void StartAnimation();
    void StopAnimation();
    void OnTimer(unsigned id);

    // Menu commands offered to the view first; true when the view handled the command.
    bool OnCmdMsg(int id);
    void OnSettings();
    void OnHowToPlay();
    void OnHelpFile();
    void OnAbout();

    // Every write to the canvas reports its rectangle here: the paint converts only what changed.
    void CanvasChanged(const DirtyRect& rect);

    bool HasCanvas() const { return m_pCanvas != nullptr; }
    // Everything written to the canvas since the last paint's blit.
    const DirtyRect& ChangedSincePaint() const { return m_changedSincePaint; }
    CanvasRef Canvas() const { return {m_pCanvas.get(), m_width, m_height}; }
    CanvasRef Backup() const { return {m_pBackup.get(), m_width, m_height}; }

    // Drawing state. Fields are 32-bit integers with small enumerations; flags are 0 or 1.
    int m_sizeIndex = 0;  // index into g_windowSizes
    int m_sizeLimit = 6;  // largest size index Settings offers; -1..5 after the first paint
    int m_width = 0;
    int m_height = 0;
    int m_pixelCount = 0;
    int m_byteCount = 0;
    std::unique_ptr<std::uint8_t[]> m_pCanvas;
    std::unique_ptr<std::uint8_t[]> m_pBackup;  // the canvas as it was when a rubber band began
    int m_fitPending = 1;                       // the next paint chooses the size from the screen
    int m_placePending = 1;                     // the next paint resizes and centres the frame
    int m_tone = 1;                             // 0 crisp, 1 normal, 2 soft
    int m_background = 0;                       // 0 black, 1 grey, 2 white
    int m_color = 6;                            // line colour, 6 is white
    int m_thickness = 4;
    int m_dragMode = 0;  // 0 none, 1 freehand stroke, 2 rubber band
    Point m_anchor;
    Point m_lastPoint;
    Point m_curPoint;
    int m_brushMode = 0;  // 0 pen, 1 brush
    char m_animName[64] = "KAPU";
    int m_animating = 0;
    int m_animFrame = 0;
    int m_animSpeed = 1;  // 0 fast, 1 normal, 2 slow

    // The colour tables at the current tone; they belong to the view, which recomputes them.
    Bgr g_lineColors[kLineColorCount] = {};
    Bgr g_backgroundColors[kBackgroundCount] = {};

    // Started as the constructor's last step, stopped by the destructor.
    TonePlayer m_tonePlayer;

private:
    void RequestRepaint() { m_services.InvalidateRect(); }
    Point ToCanvas(int x, int y) const;
    bool Inside(const Point& p) const { return p.x >= 0 && p.x < m_width && p.y >= 0 && p.y < m_height; }
    // The freehand segment to m_curPoint: dot or dab there, then the line from m_lastPoint.
    void DrawFreehandSegment();
    // The rubber band's preview (or final line): anchor dot, end dot, line between.
    void DrawRubberBand();
    void TakeBackup();
    void RestoreFromBackup();
    // Picture slots 1..4: "KAPU1.BMP" .. "KAPU4.BMP" in the current directory.
    void SaveSlot(int slot);
    void LoadSlot(int slot);

    WindowServices& m_services;
    DirtyRect m_changedSincePaint;
    // Where the canvas may differ from the backup, for a restore to copy back: the rubber band's last
    // preview (by its geometry, so a long diagonal costs only its own pixels) and a rectangle around
    // every other write since the canvas last equalled the backup.
    struct Preview {
        bool drawn = false;
        Point anchor, end;
        int thickness = 0;
    } m_preview;
    DirtyRect m_changedSinceBackup;
};

}  // namespace kapu

// The drawing view: owns the canvas, the pen, the gesture, the flip-book, the settings and the tone
// player, and has the handlers the window system calls. Plain C++: the Qt widget that hosts it
// translates events into these calls and provides the WindowServices.
#pragma once

#include <optional>

#include "anim/flip_book.h"
#include "draw/colors.h"
#include "draw/stamp.h"
#include "keep/picture_keeper.h"
#include "sound/tone_player.h"
#include "view/canvas_store.h"
#include "view/gesture.h"
#include "view/pen.h"
#include "view/picture_history.h"
#include "view/touch_gestures.h"
#include "view/virtual_keys.h"
#include "view/window_services.h"

namespace kapu {

class CChildView {
public:
    // `beeper` sounds the keyboard's tones on the tone player's thread (silence when empty).
    explicit CChildView(WindowServices& services, Beeper beeper = {});
    ~CChildView();
    CChildView(const CChildView&) = delete;
    CChildView& operator=(const CChildView&) = delete;

    // Chooses the canvas and places the frame before the window is shown; the first paint corrects that
    // where the real decoration differs. Then canvas, colour tables, painting, status line.
    void PlaceBeforeShow();
    void UpdateColorTables(Tone tone);
    void AllocateCanvas();
    void ClearCanvas();
    struct PaintUpdate {          // what a paint shows
        CanvasRef canvas;         // no pixels before the canvas is made
        DirtyRect changed;        // written since the previous paint
        std::optional<Bgr> fill;  // the canvas is all this colour: its pixels are not to be read
    };
    // A paint that shows `shown` (canvas coordinates): unless the whole canvas is one colour still to be
    // written, the rows of `shown` and of what changed hold their pixels when it returns.
    PaintUpdate OnPaint(const DirtyRect& shown = {});
    void UpdateStatusLine(std::optional<Point> point = std::nullopt);

    // Mouse, in the view's client coordinates (origin top-left, y downwards, physical pixels).
    void OnLButtonDown(int x, int y);
    void OnLButtonUp(int x, int y);
    void OnRButtonDown(int x, int y);
    void OnRButtonUp(int x, int y);
    void OnMouseMove(int x, int y);
    // Touch points, each its own freehand stroke (view/touch_gestures.h), in the same coordinates; `id` is
    // the desktop's. A cancel ends every touch stroke where it is.
    void OnTouchDown(int id, int x, int y);
    void OnTouchMove(int id, int x, int y);
    void OnTouchUp(int id, int x, int y);
    void OnTouchCancel();
    // The child lock's way out by touch (view/touch_take_back.cpp): the picture as it is now is kept when a
    // try begins, and brought back, every touch stroke ended, when its two fingers have armed it.
    void KeepPictureForTouches();
    void TakeBackTouches();
    // Keyboard: true when the view consumed the key-down (no shortcut or menu then sees it).
    bool PreTranslateMessage(const KeyDown& key);
    void OnFunctionKey(const KeyDown& key);
    // `keepUnder`: the pixels under the shape are kept, so an undo that follows at once can leave the
    // shape out of the picture it puts in the history (Ctrl+Z stamps before its undo).
    void StampShape(draw::Shape figure, int column, int band, int frequency, bool keepUnder = false);
    // Brings back the picture from before the latest wipe; nothing while the flip-book plays or a mouse
    // button is held. Wipes: a clear, a slot load, Settings starting a fresh canvas, the flip-book.
    void Undo();
    // The flip-book on timer 1; menu commands (true when the view handled the command).
    void StartAnimation();
    void StopAnimation();
    void OnTimer(unsigned id);
    // Timer 2: the wiped picture is packed once the wipe's own work is done.
    static constexpr unsigned kHistoryTimer = 2;
    // Timer 3: the rows of a fresh or cleared canvas that no drawing has written yet.
    static constexpr unsigned kCanvasFillTimer = 3;
    bool OnCmdMsg(int id);
    // Where the pictures are kept as PNG files besides the slots (none: only the slots); not owned.
    void SetPictureKeeper(PictureKeeper* keeper) { m_keeper = keeper; }
    const PictureKeeper* Keeper() const { return m_keeper; }
    // The end of the program: the picture on the canvas is kept, unless nothing was drawn since the
    // last fresh canvas or the flip-book shows one of its files.
    void KeepLastPicture();
    // What became of a picture handed to the keeper (on the user-interface thread).
    void OnPictureKept(const KeepResult& result);
    void OnSettings();
    void OnHowToPlay();
    void OnHelpFile();
    void OnAbout();
    // Read-only state for the shell and for tests.
    bool HasCanvas() const { return m_canvas.HasCanvas(); }
    CanvasRef Canvas() const { return m_canvas.Canvas(); }
    PixelSize CanvasSize() const { return {m_canvas.Unfilled().width, m_canvas.Unfilled().height}; }
    const DirtyRect& ChangedSincePaint() const { return m_canvas.ChangedSincePaint(); }
    const DirtyRegion& ChangedPlacesSincePaint() const { return m_canvas.ChangedPlacesSincePaint(); }
    const ViewSettings& GetSettings() const { return m_settings; }
    int SizeLimit() const { return m_sizeLimit; }  // largest size Settings offers; -1..5 after the first paint
    bool PlacePending() const { return m_placePending; }
    const ColorTables& GetColors() const { return m_colors; }
    const Pen& GetPen() const { return m_pen; }
    const Gesture& GetGesture() const { return m_gesture; }
    const TouchGestures& GetTouch() const { return m_touch; }
    const FlipBook& GetFlipBook() const { return m_flipBook; }
    const TonePlayer& GetTonePlayer() const { return m_tonePlayer; }
    const PictureHistory& GetHistory() const { return m_history; }

private:
    struct Surroundings {  // what the canvas size and the frame's place are chosen from
        PixelSize screen, decoration;
        friend bool operator==(const Surroundings&, const Surroundings&) = default;
    };
    Surroundings Measure() const;
    void FitAndPlace(const Surroundings& around);
    void FillCanvasWhileIdle();
    void RequestRepaint() { m_services.InvalidateRect(); }
    Point ToCanvas(int x, int y) const;
    // The position the status line shows: that of the input that drew last, while a gesture is under way.
    std::optional<Point> ShownPosition() const;
    Ink CurrentInk() const { return {m_colors.line[m_pen.Color()], m_pen.Thickness(), m_pen.GetTool()}; }
    void SaveSlot(int slot);
    bool Untouched() const { return m_canvas.Version() == m_freshVersion; }
    void LoadSlot(int slot);
    bool LoadFrame(const std::string& fileName);
    Bgr Background() const { return m_colors.BackgroundOf(m_settings.background); }
    // The canvas's picture into the history (unless it holds only the background colour), at one end.
    void HandOverCanvas(PictureHistory::End end);
    void RecordWipe();
    void ShowPicture(const draw::PackedPicture& picture);
    void KeepPixels(const DirtyRect& box);

    WindowServices& m_services;
    ViewSettings m_settings;
    int m_sizeLimit = 6;
    bool m_fitPending = true;                        // the next placement chooses the size from the screen
    bool m_placePending = true;                      // the next paint resizes and centres the frame
    std::optional<Surroundings> m_placedBeforeShow;  // checked by the first paint
    ColorTables m_colors;
    CanvasStore m_canvas;
    Pen m_pen;
    Gesture m_gesture;
    TouchGestures m_touch;
    bool m_touchMovedLast = false;  // the status line shows a touch point's position rather than the mouse's
    struct BeforeTouches {          // the picture a try of the way out by touch began on
        std::vector<std::uint8_t> pixels;
        std::optional<Bgr> fill;  // the canvas was all this colour
        std::uint64_t version = 0;
        bool fresh = false;  // nothing drawn on it since it was made fresh
    } m_beforeTouches;
    FlipBook m_flipBook;
    bool m_playbackRecorded = false;  // the drawing the flip-book's frames replaced is in the history
    PictureHistory m_history;
    struct KeptPixels {  // what a stamp painted over, while the canvas is as the stamp left it
        DirtyRect box;
        std::vector<std::uint8_t> pixels;
        std::uint64_t version = 0;  // the canvas's version after the stamp; 0: nothing kept
    } m_underStamp;
    PictureKeeper* m_keeper = nullptr;
    std::uint64_t m_freshVersion = 0;           // the canvas's version when it was last made fresh
    std::optional<std::string> m_keepFailedIn;  // the folder the last picture could not be kept in
    TonePlayer m_tonePlayer;                    // started as the constructor's last step, stopped by the destructor
};

}  // namespace kapu

#include "view/child_view.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "draw/canvas_sizes.h"
#include "draw/random.h"
#include "res/menu.h"
#include "view/status_text.h"
#include "view/window_fit.h"

namespace kapu {

CChildView::CChildView(WindowServices& services, Beeper beeper)
    : m_services(services),
      m_tonePlayer(beeper ? std::move(beeper) : Beeper([](std::uint32_t, std::uint32_t) { return false; }))
{
    UpdateColorTables(m_settings.tone);
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    m_tonePlayer.StartTonePlayer();
}

CChildView::~CChildView() { m_tonePlayer.StopTonePlayer(); }

void CChildView::UpdateColorTables(Tone tone) { m_colors = ComputeColorTables(tone); }

void CChildView::AllocateCanvas()
{
    const WindowSize size = g_windowSizes[m_settings.sizeIndex];
    UpdateColorTables(m_settings.tone);
    m_canvas.Allocate(size.width, size.height, m_colors.BackgroundOf(m_settings.background));
    m_freshVersion = m_canvas.Version();
}

void CChildView::ClearCanvas()
{
    RecordWipe();
    m_canvas.Clear(Background());
    m_freshVersion = m_canvas.Version();
}

CChildView::Surroundings CChildView::Measure() const
{
    // The decoration is everything the frame adds around the view: borders, caption, menu and status bar.
    const PixelSize frame = m_services.GetFrameWindowSize(), client = m_services.GetViewClientSize();
    return {m_services.GetScreenSize(), {frame.width - client.width, frame.height - client.height}};
}

void CChildView::FitAndPlace(const Surroundings& around)
{
    const PixelSize& screen = around.screen;
    const PixelSize& decoration = around.decoration;
    if (m_fitPending) {
        m_sizeLimit = FitSizeLimit(screen.width, screen.height, decoration.width, decoration.height);
        m_settings.sizeIndex = m_sizeLimit < 0 ? 0 : m_sizeLimit;
        AllocateCanvas();
        m_fitPending = false;
    }
    const CanvasRef canvas = m_canvas.Unfilled();  // only its size: a fresh canvas stays unwritten
    const FramePlacement place =
        PlaceFrame(screen.width, screen.height, decoration.width, decoration.height, canvas.width, canvas.height);
    m_services.MoveFrame(place.x, place.y, place.width, place.height);
    m_placePending = false;
}

void CChildView::PlaceBeforeShow()
{
    const Surroundings around = Measure();
    FitAndPlace(around);
    m_placedBeforeShow = around;
}

CChildView::PaintUpdate CChildView::OnPaint(const DirtyRect& shown)
{
    if (m_placePending) {
        FitAndPlace(Measure());
    } else if (m_placedBeforeShow) {
        // A window manager's frame is known only once the window is on the screen: where it changes what
        // fits or where the centre is, the size is chosen again and the frame placed again.
        const Surroundings now = Measure();
        if (now != *m_placedBeforeShow) {
            m_fitPending = FitSizeLimit(now.screen.width, now.screen.height, now.decoration.width,
                                        now.decoration.height) != m_sizeLimit;
            FitAndPlace(now);
        }
        m_placedBeforeShow.reset();
    }
    const DirtyRect changed = m_canvas.TakeChangedSincePaint();
    const std::optional<Bgr> fill = m_canvas.PendingFill();
    // What is shown must hold its pixels: a clear and a stamp before one paint leave rows of the clear
    // unwritten inside what changed, and a window uncovered shows rows no drawing has asked for.
    DirtyRect read = changed;
    read.Add(shown);
    const PaintUpdate update{fill || read.Empty() ? m_canvas.Unfilled() : m_canvas.CanvasRows(read.y0, read.y1),
                             changed, fill};
    // The rows no drawing has asked for yet are written while the program is idle, a few at a time, so
    // that the first stamp or stroke, and the next after a clear, does not wait for its rows (nor for
    // the memory they are new to), nor a wipe for the rest.
    if (m_canvas.RowsToFillWhileIdle()) m_services.SetTimer(kCanvasFillTimer, 0);
    UpdateStatusLine(ShownPosition());
    return update;
}

void CChildView::FillCanvasWhileIdle()
{
    // A tick writes small pieces until a budget of time is spent: a key or a stroke that comes meanwhile
    // waits for well under a millisecond, whether the memory is the canvas's own already (a piece takes
    // microseconds, the whole canvas a tick or two) or new to it (a page fault a page).
    constexpr std::size_t kBytesPerPiece = std::size_t{64} << 10;
    constexpr std::chrono::microseconds kBudget{500};
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(CanvasSize().width, 1)) * 3;
    const int rows = static_cast<int>(std::max<std::size_t>(kBytesPerPiece / rowBytes, 1));
    const auto end = std::chrono::steady_clock::now() + kBudget;
    while (m_canvas.RowsToFillWhileIdle()) {
        m_canvas.FillMoreRows(rows);
        if (std::chrono::steady_clock::now() >= end) return;
    }
    m_services.KillTimer(kCanvasFillTimer);
}

void CChildView::UpdateStatusLine(std::optional<Point> point)
{
    StatusState state;
    state.animating = m_flipBook.Playing();
    state.animFrame = m_flipBook.Frame();
    state.color = m_pen.Color();
    state.brushMode = m_pen.GetTool() == Tool::Brush;
    state.thickness = m_pen.Thickness();
    if (point) state.position = std::make_pair(point->x, m_canvas.Unfilled().height - point->y - 1);
    state.keepFailedIn = m_keepFailedIn;
    m_services.SetStatusText(ComposeStatusLine(
        state, [this](const char* source) { return m_services.Translate(kStatusLineContext, source); }));
}

bool CChildView::OnCmdMsg(int id)
{
    switch (id) {
    case cmd::Settings: OnSettings(); return true;
    case cmd::HowToPlay: OnHowToPlay(); return true;
    case cmd::HelpFile: OnHelpFile(); return true;
    case cmd::About: OnAbout(); return true;
    case cmd::EditUndo: Undo(); return true;
    case cmd::Print:
        if (HasCanvas()) m_services.PrintPicture(m_canvas.Canvas());  // as it is now: the dialog copies it
        RequestRepaint();
        return true;
    case cmd::OpenPictures:
        if (m_keeper) m_services.OpenFolder(m_keeper->Folder());
        return true;
    default: return false;
    }
}

void CChildView::OnSettings()
{
    // The dialog edits a copy; OK hands back what was chosen, Cancel nothing.
    if (const std::optional<ViewSettings> chosen = m_services.RunSettingsDialog(m_settings, m_sizeLimit)) {
        const bool newCanvas = chosen->NeedsNewCanvas(m_settings);
        if (newCanvas) RecordWipe();  // under the settings it was drawn with, whose background is not kept
        m_settings = *chosen;
        if (newCanvas) {
            AllocateCanvas();
            m_placePending = true;
        }
    }
    RequestRepaint();
}

void CChildView::OnHowToPlay()
{
    m_services.ShowHowToPlay();
    RequestRepaint();
}

void CChildView::OnHelpFile() { m_services.OpenHelpFile("KAPU.chm"); }

void CChildView::OnAbout()
{
    m_services.RunAboutBox();
    RequestRepaint();
}

}  // namespace kapu

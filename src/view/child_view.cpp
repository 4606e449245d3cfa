#include "view/child_view.h"

#include <algorithm>
#include <cstring>
#include <ctime>

#include "draw/random.h"
#include "draw/stroke.h"
#include "view/status_text.h"
#include "view/window_fit.h"

namespace kapu {

CChildView::CChildView(WindowServices& services, Beeper beeper)
    : m_tonePlayer(beeper ? std::move(beeper) : Beeper([](std::uint32_t, std::uint32_t) { return false; })),
      m_services(services)
{
    UpdateColorTables(m_tone);
    SeedRandom(static_cast<std::uint32_t>(std::time(nullptr)));
    m_tonePlayer.StartTonePlayer();
}

CChildView::~CChildView()
{
    m_pCanvas.reset();
    m_pBackup.reset();
    m_tonePlayer.StopTonePlayer();
}

void CChildView::UpdateColorTables(int tone) { ComputeColorTables(tone, g_lineColors, g_backgroundColors); }

void CChildView::AllocateCanvas()
{
    m_pCanvas.reset();
    m_pBackup.reset();
    m_width = g_windowSizes[m_sizeIndex].width;
    m_height = g_windowSizes[m_sizeIndex].height;
    m_pixelCount = m_width * m_height;
    m_byteCount = m_pixelCount * 3;
    m_pCanvas = std::make_unique_for_overwrite<std::uint8_t[]>(m_byteCount);
    UpdateColorTables(m_tone);
    ClearCanvas();
    m_pBackup = std::make_unique_for_overwrite<std::uint8_t[]>(m_byteCount);
    // The backup is filled by the next right press. Only a rubber band still active now (Settings
    // changed the canvas under it) needs it at once: it gets the fresh canvas, never an unfilled buffer.
    if (m_dragMode == 2) {
        TakeBackup();
    } else {
        m_changedSinceBackup = {};
        m_preview.drawn = false;
    }
}

void CChildView::ClearCanvas()
{
    const CanvasRef canvas = Canvas();
    if (!canvas.pixels) return;
    // Rows follow each other with no gap, so the canvas is one run of m_pixelCount pixels: lay down a
    // block of pixels once, then copy it along. Same bytes as a per-pixel loop, at memset speed.
    constexpr std::size_t kBlockPixels = 4096;
    const std::size_t total = canvas.ByteCount();
    const std::size_t first = std::min(total, kBlockPixels * 3);
    const Bgr c = g_backgroundColors[m_background];
    for (std::size_t i = 0; i < first; i += 3) {
        canvas.pixels[i] = static_cast<std::uint8_t>(c.b);
        canvas.pixels[i + 1] = static_cast<std::uint8_t>(c.g);
        canvas.pixels[i + 2] = static_cast<std::uint8_t>(c.r);
    }
    for (std::size_t offset = first; offset < total; offset += first)
        std::memcpy(canvas.pixels + offset, canvas.pixels, std::min(first, total - offset));
    CanvasChanged(canvas.Whole());
}

void CChildView::CanvasChanged(const DirtyRect& rect)
{
    m_changedSincePaint.Add(rect);
    m_changedSinceBackup.Add(rect);
}

void CChildView::TakeBackup()
{
    std::memcpy(m_pBackup.get(), m_pCanvas.get(), static_cast<std::size_t>(m_byteCount));
    m_changedSinceBackup = {};
    m_preview.drawn = false;
}

void CChildView::RestoreFromBackup()
{
    const CanvasRef canvas = Canvas(), backup = Backup();
    auto copyBack = [&](int y, int x0, int x1) {
        const std::size_t offset = static_cast<std::size_t>(x0) * 3;
        std::memcpy(canvas.Row(y) + offset, backup.Row(y) + offset, static_cast<std::size_t>(x1 - x0 + 1) * 3);
    };
    if (m_preview.drawn) {
        const Preview& p = m_preview;
        m_changedSincePaint.Add(draw::VisitPenDotSpans(m_width, m_height, p.anchor, p.thickness, copyBack));
        m_changedSincePaint.Add(draw::VisitPenDotSpans(m_width, m_height, p.end, p.thickness, copyBack));
        m_changedSincePaint.Add(draw::VisitPenLineSpans(m_width, m_height, p.anchor, p.end, p.thickness, copyBack));
        m_preview.drawn = false;
    }
    const DirtyRect& r = m_changedSinceBackup;
    if (r.Empty()) return;
    if (r.x0 == 0 && r.x1 == m_width - 1)  // whole rows lie one after another
        std::memcpy(canvas.Row(r.y0), backup.Row(r.y0), static_cast<std::size_t>(m_width) * 3 * (r.y1 - r.y0 + 1));
    else
        for (int y = r.y0; y <= r.y1; ++y) copyBack(y, r.x0, r.x1);
    m_changedSincePaint.Add(r);
    m_changedSinceBackup = {};
}

void CChildView::OnPaint()
{
    if (m_placePending) {
        const PixelSize screen = m_services.GetScreenSize();
        const PixelSize frame = m_services.GetFrameWindowSize();
        const PixelSize client = m_services.GetViewClientSize();
        const int dx = frame.width - client.width;
        const int dy = frame.height - client.height;
        if (m_fitPending) {
            m_sizeLimit = FitSizeLimit(screen.width, screen.height, dx, dy);
            m_sizeIndex = m_sizeLimit < 0 ? 0 : m_sizeLimit;
            AllocateCanvas();
            m_fitPending = 0;
        }
        const FramePlacement place = PlaceFrame(screen.width, screen.height, dx, dy, m_width, m_height);
        m_services.MoveFrame(place.x, place.y, place.width, place.height);
        m_placePending = 0;
    }
    if (m_pCanvas) {
        m_services.BlitCanvas(Canvas(), m_changedSincePaint);
        m_changedSincePaint = {};
    }
    UpdateStatusLine(m_dragMode != 0 ? std::optional<Point>(m_curPoint) : std::nullopt);
}

void CChildView::UpdateStatusLine(std::optional<Point> point)
{
    StatusState state;
    state.animating = m_animating != 0;
    state.animFrame = m_animFrame;
    state.color = m_color;
    state.brushMode = m_brushMode != 0;
    state.thickness = m_thickness;
    if (point) state.position = std::make_pair(point->x, m_height - point->y - 1);
    m_services.SetStatusText(ComposeStatusLine(state));
}

bool CChildView::OnCmdMsg(int id)
{
    switch (id) {
    case cmd::Settings: OnSettings(); return true;
    case cmd::HowToPlay: OnHowToPlay(); return true;
    case cmd::HelpFile: OnHelpFile(); return true;
    case cmd::About: OnAbout(); return true;
    default: return false;
    }
}

void CChildView::OnSettings()
{
    const int tone = m_tone, sizeIndex = m_sizeIndex, background = m_background;
    m_services.RunSettingsDialog({&m_tone, m_sizeLimit, &m_sizeIndex, &m_background, m_animName, &m_animSpeed});
    if (m_tone != tone || m_sizeIndex != sizeIndex || m_background != background) {
        AllocateCanvas();
        m_placePending = 1;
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

// The flip-book's timer and its frames on the canvas.
#include <utility>

#include "bmp/bmp.h"
#include "view/child_view.h"

namespace kapu {
namespace {

constexpr unsigned kAnimationTimer = 1;

}  // namespace

void CChildView::StartAnimation()
{
    // The first frame comes at the first tick; no repaint before it.
    m_playbackRecorded = false;
    m_services.SetTimer(kAnimationTimer, static_cast<unsigned>(m_flipBook.Start()));
}

void CChildView::StopAnimation()
{
    m_services.KillTimer(kAnimationTimer);
    m_flipBook.Stop();  // the last frame stays on the canvas as the new drawing surface
    RequestRepaint();
}

void CChildView::OnTimer(unsigned id)
{
    if (id == kHistoryTimer) {
        m_services.KillTimer(kHistoryTimer);
        m_history.Settle();
        return;
    }
    if (id == kCanvasFillTimer) {
        FillCanvasWhileIdle();
        return;
    }
    m_services.KillTimer(kAnimationTimer);  // no tick can arrive while this one works
    if (!HasCanvas()) {  // F12 before the first paint: nothing to play on, so the playback ends cleanly
        m_flipBook.Stop();
        RequestRepaint();
        return;
    }
    const std::optional<int> next = m_flipBook.Tick(m_settings.animName, m_settings.animSpeed,
                                                    [this](const std::string& file) { return LoadFrame(file); });
    RequestRepaint();
    if (next) m_services.SetTimer(kAnimationTimer, static_cast<unsigned>(*next));
}

bool CChildView::LoadFrame(const std::string& fileName)
{
    // A frame that is shown replaces the drawing, by design; one that cannot be read leaves the canvas as
    // it was, so a playback with nothing to play never costs the child the drawing.
    const CanvasRef canvas = m_canvas.Unfilled();  // only its size: the frame is read beside it
    return m_canvas.ReplaceWith([&](std::uint8_t* scratch) {
        if (ReadBmp(fileName.c_str(), canvas.width, canvas.height, scratch) != 0) return false;
        if (!std::exchange(m_playbackRecorded, true)) RecordWipe();  // the drawing the first frame replaces
        return true;
    });
}

}  // namespace kapu

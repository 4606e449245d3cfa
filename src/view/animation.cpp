// The flip-book's timer and its frames on the canvas.
#include "bmp/bmp.h"
#include "view/child_view.h"

namespace kapu {
namespace {

constexpr unsigned kAnimationTimer = 1;

}  // namespace

void CChildView::StartAnimation()
{
    // The first frame comes at the first tick; no repaint before it.
    m_services.SetTimer(kAnimationTimer, static_cast<unsigned>(m_flipBook.Start()));
}

void CChildView::StopAnimation()
{
    m_services.KillTimer(kAnimationTimer);
    m_flipBook.Stop();  // the last frame stays on the canvas as the new drawing surface
    RequestRepaint();
}

void CChildView::OnTimer(unsigned /*id*/)
{
    m_services.KillTimer(kAnimationTimer);  // no tick can arrive while this one works
    if (!HasCanvas()) return;
    const std::optional<int> next = m_flipBook.Tick(m_settings.animName, m_settings.animSpeed,
                                                    [this](const std::string& file) { return LoadFrame(file); });
    RequestRepaint();
    if (next) m_services.SetTimer(kAnimationTimer, static_cast<unsigned>(*next));
}

bool CChildView::LoadFrame(const std::string& fileName)
{
    // Frames go straight into the canvas: they replace the drawing by design.
    const CanvasRef canvas = m_canvas.Canvas();
    const bool loaded = ReadBmp(fileName.c_str(), canvas.width, canvas.height, canvas.pixels) == 0;
    m_canvas.MarkChanged(canvas.Whole());
    return loaded;
}

}  // namespace kapu

// The flip-book: frames "<name>1.BMP", "<name>2.BMP", ... loaded into the canvas one per timer tick,
// starting again at frame 1 after the first number that cannot be loaded.
#include <cstdio>

#include "bmp/bmp.h"
#include "view/child_view.h"

namespace kapu {
namespace {

constexpr unsigned kAnimationTimer = 1;

int ReadFrame(const char* name, int frame, int width, int height, std::uint8_t* pixels)
{
    char fileName[260];
    std::snprintf(fileName, sizeof fileName, "%s%d.BMP", name, frame);
    return ReadBmp(fileName, width, height, pixels);
}

}  // namespace

void CChildView::StartAnimation()
{
    m_animFrame = 0;
    m_animating = 1;
    m_services.SetTimer(kAnimationTimer, 10);  // the first frame right away; no repaint before it
}

void CChildView::StopAnimation()
{
    m_services.KillTimer(kAnimationTimer);
    m_animating = 0;  // the last frame stays on the canvas as the new drawing surface
    RequestRepaint();
}

void CChildView::OnTimer(unsigned /*id*/)
{
    m_services.KillTimer(kAnimationTimer);  // no tick can arrive while this one works
    if (!m_pCanvas) return;
    // Frames go straight into the canvas: they replace the drawing by design.
    const int result = ReadFrame(m_animName, m_animFrame + 1, m_width, m_height, m_pCanvas.get());
    CanvasChanged(Canvas().Whole());
    if (result != 0) {
        if (m_animFrame == 0) {  // not even frame 1 at the start of playback: animation mode ends
            m_animating = 0;
            RequestRepaint();
            return;
        }
        m_animFrame = 0;  // the series has run out: frame 1 again, at once
        ReadFrame(m_animName, 1, m_width, m_height, m_pCanvas.get());
    }
    RequestRepaint();
    ++m_animFrame;
    m_services.SetTimer(kAnimationTimer, static_cast<unsigned>(kAnimIntervals[m_animSpeed]));
}

}  // namespace kapu

// The marks of the child lock's way out by touch taken back: the two fingers that armed it drew as any
// finger does until then, and the picture comes back as it was before they landed.
#include <cstring>

#include "view/child_view.h"

namespace kapu {

void CChildView::KeepPictureForTouches()
{
    if (!HasCanvas()) return;
    m_beforeTouches.version = m_canvas.Version();
    m_beforeTouches.fresh = Untouched();
    m_beforeTouches.fill = m_canvas.PendingFill();
    if (m_beforeTouches.fill) return;  // one colour, not yet written: the colour is the picture
    const CanvasRef canvas = m_canvas.Canvas();
    m_beforeTouches.pixels.assign(canvas.pixels, canvas.pixels + canvas.ByteCount());
}

void CChildView::TakeBackTouches()
{
    m_touch.Cancel();  // the fingers still down draw no more
    if (!HasCanvas() || m_canvas.Version() == m_beforeTouches.version) return;
    if (m_beforeTouches.fill) {
        m_canvas.Clear(*m_beforeTouches.fill);
    } else {
        if (m_beforeTouches.pixels.size() != m_canvas.Unfilled().ByteCount()) return;  // another size since
        m_canvas.ReplaceWith([this](std::uint8_t* scratch) {
            std::memcpy(scratch, m_beforeTouches.pixels.data(), m_beforeTouches.pixels.size());
            return true;
        });
    }
    if (m_beforeTouches.fresh) m_freshVersion = m_canvas.Version();  // as untouched as it was
    m_beforeTouches.version = m_canvas.Version();
    RequestRepaint();
}

}  // namespace kapu

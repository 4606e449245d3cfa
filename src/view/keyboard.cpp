// The keyboard instrument: shape stamping.
#include "draw/stamp.h"
#include "view/child_view.h"

namespace kapu {

void CChildView::StampShape(int square, int column, int band, int frequency)
{
    if (!m_pCanvas) return;
    const draw::StampGeometry shape = draw::ChooseStamp(m_width, m_height, m_tone, column, band);
    // The tone is queued before any pixel is painted; no lock is held while painting.
    m_tonePlayer.QueueTone(static_cast<std::uint32_t>(frequency), 150);
    CanvasChanged(draw::PaintStamp(Canvas(), square != 0, shape));
    RequestRepaint();
}

}  // namespace kapu

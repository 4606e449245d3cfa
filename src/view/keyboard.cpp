// The keyboard: what each key-down does, and shape stamping.
#include "draw/stamp.h"
#include "view/child_view.h"
#include "view/key_map.h"

namespace kapu {

bool CChildView::PreTranslateMessage(const KeyDown& key)
{
    const unsigned code = key.virtualKey;
    if (key.modifiers.alt) return false;  // every Alt combination keeps its meaning (the menus)
    if (code == vk::Escape) return true;  // swallowed
    if ((code == vk::Space || code == vk::Delete) && !m_flipBook.Playing()) {
        ClearCanvas();
        RequestRepaint();
        return true;
    }
    if (code >= vk::F1 && code <= vk::F12) {
        OnFunctionKey(key);  // also during the animation, so F12 can end it
        return true;
    }
    if (m_flipBook.Playing()) return false;
    if (const NoteKey* note = FindNoteKey(code)) {
        StampShape(note->shape, note->column, note->band, note->frequency, key.modifiers.ctrl);
        return false;  // the key goes on: Ctrl+Z still reaches the accelerators
    }
    return false;
}

void CChildView::StampShape(draw::Shape figure, int column, int band, int frequency, bool keepUnder)
{
    if (!HasCanvas()) return;
    const PixelSize size = CanvasSize();
    const draw::StampGeometry shape = draw::ChooseStamp(size.width, size.height, m_settings.tone, column, band);
    const CanvasRef canvas = m_canvas.CanvasRows(shape.box.y0, shape.box.y1);
    // The tone is queued before any pixel is painted; no lock is held while painting.
    m_tonePlayer.QueueTone(static_cast<std::uint32_t>(frequency), 150);
    if (keepUnder) KeepPixels(shape.box);
    m_canvas.MarkChanged(draw::PaintStamp(canvas, figure, shape));
    if (keepUnder) m_underStamp.version = m_canvas.Version();
    RequestRepaint();
}

}  // namespace kapu

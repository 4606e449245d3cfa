// The keyboard: what each key-down does, and shape stamping.
#include "app/virtual_keys.h"
#include "draw/stamp.h"
#include "view/child_view.h"
#include "view/key_map.h"

namespace kapu {

bool CChildView::PreTranslateMessage(const KeyMessage& m)
{
    const unsigned key = m.virtualKey;
    if (m.message != vk::WmKeyDown && m.message != vk::WmSysKeyDown) return false;
    // A system key-down is an Alt combination, or F10 pressed alone (handled like the other F keys).
    if (m.message == vk::WmSysKeyDown && key != vk::F10 && key != vk::F11 && key != vk::F12) return false;
    if (m_services.GetKeyState(vk::Menu) & vk::KeyDownBit) return false;  // Alt keeps its meaning
    if (key == vk::Escape) return true;                                   // swallowed
    if ((key == vk::Space || key == vk::Delete) && !m_animating) {
        ClearCanvas();
        RequestRepaint();
        return true;
    }
    if (key >= vk::F1 && key <= vk::F12) {
        OnFunctionKey(key);  // also during the animation, so F12 can end it
        return true;
    }
    if (m_animating) return false;
    if (const NoteKey* note = FindNoteKey(key)) {
        StampShape(note->square, note->column, note->band, note->frequency);
        return false;  // the key goes on: Ctrl+Z still reaches the accelerators
    }
    return false;
}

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

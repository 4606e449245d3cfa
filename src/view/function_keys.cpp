// The function keys: colours, thickness, pen or brush, the picture slots and the animation switch.
#include <cstdio>
#include <memory>
#include <utility>

#include "app/virtual_keys.h"
#include "bmp/bmp.h"
#include "view/child_view.h"
#include "view/thickness.h"

namespace kapu {
namespace {

bool Held(short state) { return (state & vk::KeyDownBit) != 0; }

std::string SlotFileName(int slot)
{
    char name[32];
    std::snprintf(name, sizeof name, "KAPU%d.BMP", slot);
    return name;
}

}  // namespace

void CChildView::OnFunctionKey(unsigned key)
{
    if (key < vk::F1 || key > vk::F12) return;
    const int index = static_cast<int>(key - vk::F1);  // 0 for F1
    const bool shift = Held(m_services.GetKeyState(vk::Shift));
    const bool control = Held(m_services.GetKeyState(vk::Control));
    if (shift) {  // the slots; Ctrl is then not looked at
        if (m_animating || index > 7) return;
        if (index < 4) {
            SaveSlot(index + 1);
            if (index > 0) UpdateStatusLine();  // Shift+F1 leaves the status line as it is
        } else {
            LoadSlot(index - 3);
        }
        return;
    }
    if (control) return;
    if (m_animating) {
        if (key == vk::F12) StopAnimation();
        return;
    }
    if (index < 8) {
        m_color = index;
    } else if (key == vk::F10 - 1) {  // F9
        m_thickness = ThinnerThan(m_thickness);
    } else if (key == vk::F10) {
        m_thickness = ThickerThan(m_thickness);
    } else if (key == vk::F11) {
        m_brushMode = 1 - m_brushMode;
    } else {
        StartAnimation();  // F12: the first tick shows the first frame
        return;
    }
    UpdateStatusLine();
}

void CChildView::SaveSlot(int slot)
{
    if (!m_pCanvas) return;
    WriteBmp(m_width, m_height, m_pCanvas.get(), SlotFileName(slot).c_str());  // a failed save changes nothing
}

void CChildView::LoadSlot(int slot)
{
    if (!m_pCanvas) return;
    // Read into a scratch buffer and take it only when the whole picture arrived: a missing file or one
    // of another size leaves the drawing alone. Outside a rubber band the backup is free to be that
    // buffer (the next right press refills it); during one it holds the band's picture, so a buffer of
    // its own is made.
    std::unique_ptr<std::uint8_t[]> own;
    std::uint8_t* scratch = m_pBackup.get();
    if (m_dragMode == 2) {
        own = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(m_byteCount));
        scratch = own.get();
    }
    if (ReadBmp(SlotFileName(slot).c_str(), m_width, m_height, scratch) != 0) return;
    if (own) {
        std::swap(m_pCanvas, own);
    } else {
        std::swap(m_pCanvas, m_pBackup);
        m_preview.drawn = false;
    }
    CanvasChanged(Canvas().Whole());
    RequestRepaint();
}

}  // namespace kapu

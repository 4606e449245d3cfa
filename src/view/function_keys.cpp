// The function keys: colours, thickness, pen or brush, the picture slots and the animation switch.
#include <string>

#include "bmp/bmp.h"
#include "view/child_view.h"

namespace kapu {
namespace {

// Picture slots 1..4: "KAPU1.BMP" .. "KAPU4.BMP" in the current directory.
std::string SlotFileName(int slot) { return "KAPU" + std::to_string(slot) + ".BMP"; }

}  // namespace

void CChildView::OnFunctionKey(const KeyDown& key)
{
    const unsigned code = key.virtualKey;
    if (code < vk::F1 || code > vk::F12) return;
    const int index = static_cast<int>(code - vk::F1);  // 0 for F1
    if (key.modifiers.shift) {                          // the slots; Ctrl is then not looked at
        // Once per press: a held key's repeats would save a whole picture 25 times a second.
        if (m_flipBook.Playing() || index > 7 || key.autoRepeat) return;
        if (index < 4) {
            SaveSlot(index + 1);
            if (index > 0) UpdateStatusLine();  // Shift+F1 leaves the status line as it is
        } else {
            LoadSlot(index - 3);
        }
        return;
    }
    if (key.modifiers.ctrl) return;
    if (m_flipBook.Playing()) {
        if (code == vk::F12) StopAnimation();
        return;
    }
    if (index < 8) {
        m_pen.SetColor(index);
    } else if (code == vk::F9) {
        m_pen.Thinner();
    } else if (code == vk::F10) {
        m_pen.Thicker();
    } else if (code == vk::F11) {
        m_pen.ToggleTool();
    } else {
        StartAnimation();  // F12: the first tick shows the first frame
        return;
    }
    UpdateStatusLine();
}

void CChildView::SaveSlot(int slot)
{
    if (!HasCanvas()) return;
    const CanvasRef canvas = m_canvas.Canvas();
    const auto writeSlot = [&] {
        (void)WriteBmp(canvas.width, canvas.height, canvas.pixels,
                       SlotFileName(slot).c_str());  // a failed save changes nothing
    };
    // The same picture is kept as a PNG too: copied while the slot is written, encoded afterwards.
    if (m_keeper)
        m_keeper->Keep(canvas, writeSlot);
    else
        writeSlot();
}

void CChildView::KeepLastPicture()
{
    if (!m_keeper || !HasCanvas() || Untouched() || m_flipBook.Playing()) return;
    m_keeper->Keep(m_canvas.Canvas());
}

void CChildView::OnPictureKept(const KeepResult& result)
{
    if (result.outcome == KeepResult::Outcome::AlreadyKept) return;
    const std::optional<std::string> failedIn = result.outcome == KeepResult::Outcome::Failed && m_keeper
                                                    ? std::optional(m_keeper->Folder().string())
                                                    : std::nullopt;
    if (failedIn == m_keepFailedIn) return;
    m_keepFailedIn = failedIn;
    UpdateStatusLine(m_gesture.Active() ? std::optional<Point>(m_gesture.CurPoint()) : std::nullopt);
}

void CChildView::LoadSlot(int slot)
{
    // A missing file or one of another size leaves the drawing alone.
    const CanvasRef canvas = m_canvas.Unfilled();  // only its size: the picture is read beside it
    const std::string file = SlotFileName(slot);
    if (m_canvas.ReplaceWith([&](std::uint8_t* scratch) {
            if (ReadBmp(file.c_str(), canvas.width, canvas.height, scratch) != 0) return false;
            RecordWipe();  // the drawing is still on the canvas, and goes now
            return true;
        }))
        RequestRepaint();
}

}  // namespace kapu

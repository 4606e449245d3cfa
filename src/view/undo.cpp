// Undo: the pictures the wipes took away, kept packed, and brought back one after another like a ring.
#include <cstring>
#include <utility>

#include "draw/canvas_sizes.h"
#include "view/child_view.h"

namespace kapu {

void CChildView::HandOverCanvas(PictureHistory::End end)
{
    // The canvas's pixels go into the history whole, with no copy; the caller puts the next picture on
    // the canvas. They are packed when the history's timer comes, after the change has been shown.
    if (!HasCanvas() || m_canvas.PendingFill() == Background()) return;  // cleared and untouched since
    const PixelSize size = CanvasSize();
    m_canvas.SwapPixels(m_history.LooseBuffer(size.width, size.height));
    m_history.HoldLoose(size.width, size.height, Background(), end);
    m_services.SetTimer(kHistoryTimer, 0);
}

void CChildView::RecordWipe() { HandOverCanvas(PictureHistory::End::Newest); }

void CChildView::Undo()
{
    if (!HasCanvas() || m_flipBook.Playing() || m_gesture.Active()) return;
    m_history.Settle();  // a picture the timer has not packed yet, or dropped
    if (m_history.Empty()) return;
    if (m_underStamp.version != 0 && m_underStamp.version == m_canvas.Version() && !m_underStamp.box.Empty()) {
        // Ctrl+Z's own stamp is not part of the picture it replaces.
        const CanvasRef canvas = m_canvas.Canvas();
        const DirtyRect& box = m_underStamp.box;
        const std::size_t rowBytes = static_cast<std::size_t>(box.x1 - box.x0 + 1) * 3;
        for (int y = box.y0; y <= box.y1; ++y)
            std::memcpy(canvas.Row(y) + static_cast<std::size_t>(box.x0) * 3,
                        m_underStamp.pixels.data() + static_cast<std::size_t>(y - box.y0) * rowBytes, rowBytes);
        m_canvas.MarkChanged(box);
    }
    m_underStamp.version = 0;
    const draw::PackedPicture picture = m_history.TakeNewest();
    HandOverCanvas(PictureHistory::End::Far);
    ShowPicture(picture);
    RequestRepaint();
}

void CChildView::ShowPicture(const draw::PackedPicture& picture)
{
    // A picture from before a change of size comes back at its own size, and the window follows it.
    const PixelSize size = CanvasSize();
    if (picture.Width() != size.width || picture.Height() != size.height) {
        for (int index = 0; index < kWindowSizeCount; ++index)
            if (g_windowSizes[index].width == picture.Width() && g_windowSizes[index].height == picture.Height()) {
                m_settings.sizeIndex = index;
                AllocateCanvas();
                m_placePending = true;
            }
    }
    const CanvasRef canvas = m_canvas.Unfilled();  // only its size: the picture is unpacked beside it
    const auto unpack = [&](std::uint8_t* scratch) { return picture.Unpack({scratch, canvas.width, canvas.height}); };
    if (!m_canvas.ReplaceWith(unpack))
        m_canvas.Clear(Background());  // the pixels it held were handed over: never show what is left
}

void CChildView::KeepPixels(const DirtyRect& box)
{
    m_underStamp.box = box;
    m_underStamp.version = 0;
    if (box.Empty()) return;
    const CanvasRef canvas = m_canvas.CanvasRows(box.y0, box.y1);
    const std::size_t rowBytes = static_cast<std::size_t>(box.x1 - box.x0 + 1) * 3;
    m_underStamp.pixels.resize(rowBytes * static_cast<std::size_t>(box.y1 - box.y0 + 1));
    for (int y = box.y0; y <= box.y1; ++y)
        std::memcpy(m_underStamp.pixels.data() + static_cast<std::size_t>(y - box.y0) * rowBytes,
                    canvas.Row(y) + static_cast<std::size_t>(box.x0) * 3, rowBytes);
}

}  // namespace kapu

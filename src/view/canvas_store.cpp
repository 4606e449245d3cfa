#include "view/canvas_store.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "draw/stroke.h"

namespace kapu {

void CanvasStore::Allocate(int width, int height, const Bgr& background)
{
    m_canvas.reset();
    m_backup.reset();
    m_width = width;
    m_height = height;
    m_canvas = std::make_unique_for_overwrite<std::uint8_t[]>(ByteCount());
    Clear(background);
    // The backup is filled by the next right press. Only a rubber band still active now (Settings
    // changed the canvas under it) needs it at once: it gets the fresh canvas.
    m_backup = std::make_unique_for_overwrite<std::uint8_t[]>(ByteCount());
    if (m_backupHeld) {
        TakeBackup();
    } else {
        m_changedSinceBackup = {};
        m_preview.drawn = false;
    }
}

void CanvasStore::Clear(const Bgr& background)
{
    if (!HasCanvas()) return;
    m_fillColor = background;
    m_rowToFill.assign(static_cast<std::size_t>(m_height), true);
    m_rowsToFill = m_height;
    MarkChanged(Unfilled().Whole());
}

CanvasRef CanvasStore::CanvasRows(int y0, int y1) const
{
    if (m_rowsToFill > 0) FillRows(std::max(y0, 0), std::min(y1, m_height - 1));
    return Unfilled();
}

void CanvasStore::FillRows(int y0, int y1) const
{
    const CanvasRef canvas = Unfilled();
    const Bgr c = m_fillColor;
    for (int y = y0; y <= y1; ++y) {
        if (!m_rowToFill[static_cast<std::size_t>(y)]) continue;
        int end = y;
        while (end < y1 && m_rowToFill[static_cast<std::size_t>(end) + 1]) ++end;
        // Rows follow each other with no gap, so a run of rows is one run of pixels: lay down a block of
        // pixels once, then copy it along. Same bytes as a per-pixel loop, at memset speed.
        std::uint8_t* const start = canvas.Row(y);
        const std::size_t total = static_cast<std::size_t>(canvas.width) * 3 * (end - y + 1);
        constexpr std::size_t kBlockPixels = 4096;
        const std::size_t first = std::min(total, kBlockPixels * 3);
        for (std::size_t i = 0; i < first; i += 3) {
            start[i] = static_cast<std::uint8_t>(c.b);
            start[i + 1] = static_cast<std::uint8_t>(c.g);
            start[i + 2] = static_cast<std::uint8_t>(c.r);
        }
        for (std::size_t offset = first; offset < total; offset += first)
            std::memcpy(start + offset, start, std::min(first, total - offset));
        std::fill(m_rowToFill.begin() + y, m_rowToFill.begin() + end + 1, false);
        m_rowsToFill -= end - y + 1;
        y = end;
    }
}

bool CanvasStore::FillMoreRows(int rows)
{
    for (int y = 0; y < m_height && rows > 0 && m_rowsToFill > 0; ++y)
        if (m_rowToFill[static_cast<std::size_t>(y)]) {
            FillRows(y, std::min(y + rows, m_height) - 1);
            rows = 0;
        }
    return m_rowsToFill > 0;
}

void CanvasStore::MarkChanged(const DirtyRect& rect)
{
    m_changedSincePaint.Add(rect);
    m_changedSinceBackup.Add(rect);
    ++m_version;
}

DirtyRect CanvasStore::TakeChangedSincePaint()
{
    const DirtyRect changed = m_changedSincePaint.Bounds();
    m_changedSincePaint.Clear();
    return changed;
}

void CanvasStore::TakeBackup()
{
    std::memcpy(m_backup.get(), Canvas().pixels, ByteCount());
    m_backupHeld = true;
    m_changedSinceBackup = {};
    m_preview.drawn = false;
}

void CanvasStore::RestoreFromBackup()
{
    const CanvasRef canvas = Canvas(), backup = Backup();
    ++m_version;
    auto copyBack = [&](int y, int x0, int x1) {
        const std::size_t offset = static_cast<std::size_t>(x0) * 3;
        std::memcpy(canvas.Row(y) + offset, backup.Row(y) + offset, static_cast<std::size_t>(x1 - x0 + 1) * 3);
    };
    if (m_preview.drawn) {
        const Preview& p = m_preview;
        m_changedSincePaint.Add(draw::VisitPenDotSpans(m_width, m_height, p.anchor, p.thickness, copyBack));
        m_changedSincePaint.Add(draw::VisitPenDotSpans(m_width, m_height, p.end, p.thickness, copyBack));
        m_changedSincePaint.Add(draw::VisitPenLineSpans(m_width, m_height, p.anchor, p.end, p.thickness, copyBack));
        m_preview.drawn = false;
    }
    const DirtyRect& r = m_changedSinceBackup;
    if (r.Empty()) return;
    if (r.x0 == 0 && r.x1 == m_width - 1)  // whole rows lie one after another
        std::memcpy(canvas.Row(r.y0), backup.Row(r.y0), static_cast<std::size_t>(m_width) * 3 * (r.y1 - r.y0 + 1));
    else
        for (int y = r.y0; y <= r.y1; ++y) copyBack(y, r.x0, r.x1);
    m_changedSincePaint.Add(r);
    m_changedSinceBackup = {};
}

void CanvasStore::DrawPreview(Point anchor, Point end, int thickness, const Bgr& ink)
{
    // Not through MarkChanged: the next restore undoes the preview by its geometry, not by its rectangle.
    const CanvasRef canvas = Canvas();
    ++m_version;
    m_changedSincePaint.Add(draw::PlotPenDot(canvas, anchor, thickness, ink));
    m_changedSincePaint.Add(draw::PlotPenDot(canvas, end, thickness, ink));
    m_changedSincePaint.Add(draw::DrawPenLine(canvas, anchor, end, thickness, ink));
    m_preview = {true, anchor, end, thickness};
}

void CanvasStore::SwapPixels(std::unique_ptr<std::uint8_t[]>& other)
{
    (void)Canvas();  // a colour still to be laid down belongs to the pixels handed over
    std::swap(m_canvas, other);
    ++m_version;
}

bool CanvasStore::ReplaceWith(const std::function<bool(std::uint8_t* scratch)>& read)
{
    if (!HasCanvas()) return false;
    // Outside a rubber band the backup is free to be the scratch buffer (the next right press refills
    // it); while a band holds it, a buffer of its own is made.
    if (!m_backupHeld) {
        if (!read(m_backup.get())) return false;
        std::swap(m_canvas, m_backup);
        m_preview.drawn = false;
    } else {
        auto scratch = std::make_unique_for_overwrite<std::uint8_t[]>(ByteCount());
        if (!read(scratch.get())) return false;
        std::swap(m_canvas, scratch);
    }
    // The picture read is the canvas now, every pixel of it.
    m_rowToFill.assign(static_cast<std::size_t>(m_height), false);
    m_rowsToFill = 0;
    MarkChanged(Unfilled().Whole());
    return true;
}

}  // namespace kapu

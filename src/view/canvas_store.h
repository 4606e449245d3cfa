// The canvas and its backup, and what changed in them: since the last paint (what the screen must
// convert again) and since the backup was taken (what a rubber band's restore must copy back).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "draw/canvas.h"
#include "draw/dirty_region.h"

namespace kapu {

class CanvasStore {
public:
    // A fresh canvas of the size, every pixel the background; the earlier picture is gone. A backup
    // still held by a rubber band takes the fresh canvas, never an unfilled buffer.
    void Allocate(int width, int height, const Bgr& background);
    void Clear(const Bgr& background);

    bool HasCanvas() const { return m_canvas != nullptr; }
    // The canvas's pixels, to read or write.
    CanvasRef Canvas() const { return CanvasRows(0, m_height - 1); }
    // The canvas for reading or writing rows y0..y1 only (clipped to the canvas): a drawing that stays
    // in those rows writes no page of the others.
    CanvasRef CanvasRows(int y0, int y1) const;
    CanvasRef Backup() const { return {m_backup.get(), m_width, m_height}; }
    // A canvas that is all one colour since it was allocated or cleared is that colour without its pixels
    // having been written: each row is written when first asked for. While none is, what shows the canvas
    // can fill its own copy with the colour instead of reading it.
    std::optional<Bgr> PendingFill() const
    {
        return m_rowsToFill == m_height && m_height > 0 ? std::optional<Bgr>(m_fillColor) : std::nullopt;
    }
    CanvasRef Unfilled() const { return {m_canvas.get(), m_width, m_height}; }
    // Rows still to be written: they are best written while the program is idle, before a stroke or a
    // stamp needs them.
    bool RowsToFillWhileIdle() const { return m_rowsToFill > 0; }
    // Writes up to `rows` of the rows still to be written, lowest first; true while any is left.
    bool FillMoreRows(int rows);

    // Every write into the canvas reports its rectangle here.
    void MarkChanged(const DirtyRect& rect);
    // Counts the writes into the canvas: equal counts mean the pixels are the same.
    std::uint64_t Version() const { return m_version; }
    const DirtyRect& ChangedSincePaint() const { return m_changedSincePaint.Bounds(); }
    // The same, place by place: what the screen needs to convert again.
    const DirtyRegion& ChangedPlacesSincePaint() const { return m_changedSincePaint; }
    // Hands over what changed since the last paint (all around) and starts counting afresh.
    DirtyRect TakeChangedSincePaint();

    // The rubber band's picture: the canvas copied into the backup, held until released.
    void TakeBackup();
    void ReleaseBackup() { m_backupHeld = false; }
    // Puts the held picture back where the canvas may differ from it.
    void RestoreFromBackup();
    // The rubber band's line on top of the held picture: anchor dot, end dot, the line between. The next
    // restore undoes it by its geometry, so a long diagonal costs only its own pixels.
    void DrawPreview(Point anchor, Point end, int thickness, const Bgr& ink);

    // Hands the canvas's pixels over whole and takes `other`'s buffer (of the canvas's size) in their place,
    // with no copy: the caller puts a picture on the canvas next (a clear, a replace, a new canvas).
    void SwapPixels(std::unique_ptr<std::uint8_t[]>& other);

    // Reads a whole picture into a scratch buffer and takes it only when `read` succeeded: a failed read
    // leaves the canvas as it was. True when the canvas now holds the new picture.
    bool ReplaceWith(const std::function<bool(std::uint8_t* scratch)>& read);

private:
    std::size_t ByteCount() const { return Unfilled().ByteCount(); }

    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<std::uint8_t[]> m_canvas;
    std::unique_ptr<std::uint8_t[]> m_backup;
    // Writes the rows among y0..y1 that are still to be written (the range already clipped).
    void FillRows(int y0, int y1) const;

    // Mutable: writing the colour into a row does not change what the canvas shows.
    Bgr m_fillColor;                        // what the rows still to be written hold
    mutable std::vector<bool> m_rowToFill;  // by row, bottom row first
    mutable int m_rowsToFill = 0;
    bool m_backupHeld = false;
    DirtyRegion m_changedSincePaint;
    std::uint64_t m_version = 0;
    // Where the canvas may differ from the backup: the preview by its geometry, and a rectangle around
    // every other write since the backup was taken.
    struct Preview {
        bool drawn = false;
        Point anchor, end;
        int thickness = 0;
    } m_preview;
    DirtyRect m_changedSinceBackup;
};

}  // namespace kapu

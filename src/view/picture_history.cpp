/*
 * Keeps packed pictures in a deque and puts off packing the latest one. A caller fills the buffer
 * from LooseBuffer and marks it with HoldLoose; the next Settle, run also by LooseBuffer and
 * TakeNewest, packs it into the entries. Both pushes stamp their entry from one rising clock,
 * which Trim goes by.
 */
#include "view/picture_history.h"

#include <algorithm>
#include <utility>

namespace kapu {

void PictureHistory::PushNewest(draw::PackedPicture picture)
{
    // Counted before the move, which may leave the picture without its bytes.
    m_bytes += picture.ByteCount();
    m_entries.push_back({std::move(picture), ++m_clock});
    Trim();
}

std::unique_ptr<std::uint8_t[]>& PictureHistory::LooseBuffer(int width, int height)
{
    // A picture still held here must be packed before the caller overwrites the buffer.
    Settle();
    if (!m_loose.pixels || m_loose.width != width || m_loose.height != height) {
        m_loose.pixels.reset();
        m_loose.pixels = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) * height * 3);
        m_loose.width = width;
        m_loose.height = height;
    }
    return m_loose.pixels;
}

void PictureHistory::HoldLoose(int width, int height, const Bgr& background, End end)
{
    m_loose.width = width;
    m_loose.height = height;
    m_loose.background = background;
    m_loose.end = end;
    m_loose.held = true;
}

void PictureHistory::Settle()
{
    if (!std::exchange(m_loose.held, false)) return;
    draw::PackedPicture picture = Pack({m_loose.pixels.get(), m_loose.width, m_loose.height});
    if (picture.SolidColor() == m_loose.background) return;
    if (m_loose.end == End::Newest)
        PushNewest(std::move(picture));
    else
        PushFarEnd(std::move(picture));
}

void PictureHistory::PushFarEnd(draw::PackedPicture picture)
{
    m_bytes += picture.ByteCount();
    m_entries.push_front({std::move(picture), ++m_clock});
    Trim();
}

draw::PackedPicture PictureHistory::TakeNewest()
{
    Settle();
    draw::PackedPicture picture = std::move(m_entries.back().picture);
    m_entries.pop_back();
    m_bytes -= picture.ByteCount();
    return picture;
}

void PictureHistory::Trim()
{
    while (m_entries.size() > 1 && (m_entries.size() > m_limits.maxPictures || m_bytes > m_limits.maxBytes)) {
        // Position does not tell age: after newest A and B (1, 2), a far-end C (3) gives C, A, B,
        // and A goes first.
        const auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                             [](const Entry& a, const Entry& b) { return a.keptSince < b.keptSince; });
        m_bytes -= oldest->picture.ByteCount();
        m_entries.erase(oldest);
    }
}

}  // namespace kapu

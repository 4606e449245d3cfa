// The pictures the wipes took away, packed, for undo. It turns like a ring: undo takes the newest, and
// the picture it replaces goes in at the far end, to come back after all the others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "draw/packed_picture.h"

namespace kapu {

struct HistoryLimits {
    std::size_t maxBytes = std::size_t{64} << 20;  // packed bytes of all pictures together
    std::size_t maxPictures = 32;
};

class PictureHistory {
public:
    explicit PictureHistory(HistoryLimits limits = {}) : m_limits(limits) {}

    // Packs a canvas, with the room for packing kept between calls.
    draw::PackedPicture Pack(const CanvasRef& canvas) { return draw::PackedPicture::Pack(canvas, m_packBuffer); }
    // A wiped picture: the next undo brings it back.
    void PushNewest(draw::PackedPicture picture);
    // A wipe or an undo need not wait for the packing: the canvas's pixels are handed over whole into this
    // buffer (made for the size, kept between uses), held as the newest picture or the one at the far
    // end, and packed by Settle later. A picture that is all `background` is dropped then.
    std::unique_ptr<std::uint8_t[]>& LooseBuffer(int width, int height);
    enum class End { Newest, Far };
    void HoldLoose(int width, int height, const Bgr& background, End end);
    void Settle();
    bool HoldsLoose() const { return m_loose.held; }
    // The picture an undo replaced: the undos come back to it after every other picture.
    void PushFarEnd(draw::PackedPicture picture);
    // The picture the next undo brings back, taken out; the history must not be empty.
    draw::PackedPicture TakeNewest();

    bool Empty() const { return m_entries.empty() && !m_loose.held; }
    std::size_t Count() const { return m_entries.size() + (m_loose.held ? 1 : 0); }
    std::size_t ByteCount() const { return m_bytes; }

private:
    // Over the limits the picture kept longest goes first; the one just put in always stays.
    void Trim();

    struct Entry {
        draw::PackedPicture picture;
        std::uint64_t keptSince;  // when it went in: smaller is kept longer
    };
    HistoryLimits m_limits;
    std::deque<Entry> m_entries;  // the far end first, the newest last
    std::size_t m_bytes = 0;
    std::uint64_t m_clock = 0;
    draw::PackBuffer m_packBuffer;
    struct Loose {
        std::unique_ptr<std::uint8_t[]> pixels;
        int width = 0, height = 0;
        Bgr background;
        End end = End::Newest;
        bool held = false;
    } m_loose;
};

}  // namespace kapu

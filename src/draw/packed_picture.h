// A canvas packed small: a child's drawing is mostly long runs of one colour. The pixels are taken as one
// stream (rows follow each other), cut into runs of one colour and stretches of pixels kept as they are.
// A picture of noise grows by a few bytes at most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "draw/canvas.h"

namespace kapu::draw {

// Reusable room for packing: a canvas packs into it, then only the bytes used are kept.
class PackBuffer {
public:
    std::uint8_t* Reserve(std::size_t used, std::size_t more);  // room for `more` bytes after `used`

private:
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_capacity = 0;
};

class PackedPicture {
public:
    // Packs the whole canvas. `buffer` is scratch room kept between packings.
    static PackedPicture Pack(const CanvasRef& canvas, PackBuffer& buffer);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    std::size_t ByteCount() const { return m_size; }  // what it holds in memory, pixels packed
    // The colour of every pixel when the picture is one run of one colour.
    std::optional<Bgr> SolidColor() const;
    // Writes the picture into a canvas of its size; false (and the canvas partly written) when the sizes
    // differ or the packed bytes do not describe exactly its pixels.
    bool Unpack(const CanvasRef& canvas) const;

    // For tests: a picture from bytes as they would be packed.
    static PackedPicture FromBytes(int width, int height, const std::uint8_t* bytes, std::size_t size);

private:
    int m_width = 0;
    int m_height = 0;
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_size = 0;
};

}  // namespace kapu::draw

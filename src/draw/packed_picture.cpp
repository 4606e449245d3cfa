#include "draw/packed_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The packed bytes are a row of tokens. Each begins with a number, seven bits a byte, low bits first, the
// top bit set on every byte but the last: twice the pixel count, plus one for a stretch kept as it is.
// A run has its colour next (blue, green, red); a kept stretch its pixels.
namespace kapu::draw {
namespace {

constexpr std::size_t kMaxNumberBytes = 10;  // a 64-bit number, seven bits a byte
// A run shorter than this costs more as a token of its own than inside a kept stretch.
constexpr std::size_t kMinRun = 2;

std::uint64_t Load64(const std::uint8_t* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The offset of the first byte that differs in a non-zero XOR of two eight-byte loads.
std::size_t FirstDifference(std::uint64_t differ)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(differ)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(differ)) / 8;
}

// How many pixels from byte `start` on have the colour of the pixel there. A run of one colour is a byte
// stream that repeats every three bytes. Runs at the edge of a stroke are short: the first bytes are
// compared with the ones three before them, eight at a time. A longer run is compared with sixteen pixels
// of its colour, sixteen bytes at a time where the processor has them.
std::size_t RunLength(const std::uint8_t* pixels, std::size_t start, std::size_t end)
{
    std::size_t k = start + 3;
    for (int word = 0; word < 3 && k + 8 <= end; ++word, k += 8)
        if (const std::uint64_t d = Load64(pixels + k) ^ Load64(pixels + k - 3))
            return (k + FirstDifference(d) - start) / 3;
    if (k + 48 <= end) {  // here k is start + 27, a pixel's first byte, and the run is that long
        // Sixteen pixels of the colour: the run's first eight pixels' bytes, twice.
        std::uint8_t pattern[48];
        std::memcpy(pattern, pixels + start, 24);
        std::memcpy(pattern + 24, pixels + start, 24);
#if defined(__SSE2__)
        const __m128i p0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern));
        const __m128i p1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + 16));
        const __m128i p2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + 32));
        for (; k + 48 <= end; k += 48) {
            const auto* at = reinterpret_cast<const __m128i*>(pixels + k);
            const __m128i e0 = _mm_cmpeq_epi8(_mm_loadu_si128(at), p0);
            const __m128i e1 = _mm_cmpeq_epi8(_mm_loadu_si128(at + 1), p1);
            const __m128i e2 = _mm_cmpeq_epi8(_mm_loadu_si128(at + 2), p2);
            if (_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(e0, e1), e2)) == 0xFFFF) continue;
            const unsigned m0 = static_cast<unsigned>(_mm_movemask_epi8(e0)) ^ 0xFFFFu;
            const unsigned m1 = static_cast<unsigned>(_mm_movemask_epi8(e1)) ^ 0xFFFFu;
            const unsigned m2 = static_cast<unsigned>(_mm_movemask_epi8(e2)) ^ 0xFFFFu;
            const std::size_t first = m0   ? static_cast<std::size_t>(std::countr_zero(m0))
                                      : m1 ? 16 + static_cast<std::size_t>(std::countr_zero(m1))
                                           : 32 + static_cast<std::size_t>(std::countr_zero(m2));
            return (k + first - start) / 3;
        }
#else
        std::uint64_t p[6];
        std::memcpy(p, pattern, sizeof p);
        for (; k + 48 <= end; k += 48) {
            std::uint64_t differ = 0;
            for (int i = 0; i < 6; ++i) differ |= Load64(pixels + k + 8 * i) ^ p[i];
            if (differ != 0) break;
        }
#endif
    }
    for (; k + 8 <= end; k += 8)
        if (const std::uint64_t d = Load64(pixels + k) ^ Load64(pixels + k - 3))
            return (k + FirstDifference(d) - start) / 3;
    while (k < end && pixels[k] == pixels[k - 3]) ++k;
    return (k - start) / 3;
}

class Writer {
public:
    explicit Writer(PackBuffer& buffer) : m_buffer(buffer) {}
    void Token(std::size_t count, bool kept, const std::uint8_t* bytes, std::size_t byteCount)
    {
        std::uint8_t* out = m_buffer.Reserve(m_used, kMaxNumberBytes + byteCount) + m_used;
        std::uint64_t number = (static_cast<std::uint64_t>(count) << 1) | (kept ? 1u : 0u);
        std::size_t n = 0;
        for (; number >= 0x80; number >>= 7) out[n++] = static_cast<std::uint8_t>(number | 0x80);
        out[n++] = static_cast<std::uint8_t>(number);
        std::memcpy(out + n, bytes, byteCount);
        m_used += n + byteCount;
    }
    std::size_t Used() const { return m_used; }

private:
    PackBuffer& m_buffer;
    std::size_t m_used = 0;
};

bool ReadNumber(const std::uint8_t*& in, const std::uint8_t* end, std::uint64_t& number)
{
    number = 0;
    for (unsigned shift = 0; shift < 64 && in < end; shift += 7) {
        const std::uint8_t byte = *in++;
        number |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return true;
    }
    return false;
}

void FillRun(std::uint8_t* out, std::size_t count, const std::uint8_t* color)
{
    if (count < 16) {
        for (std::size_t i = 0; i < count; ++i) std::memcpy(out + i * 3, color, 3);
        return;
    }
    SpanFiller({color[0], color[1], color[2]}).Fill(out, static_cast<int>(count));
}

}  // namespace

std::uint8_t* PackBuffer::Reserve(std::size_t used, std::size_t more)
{
    if (used + more > m_capacity) {
        const std::size_t capacity = std::max(used + more, m_capacity * 2);
        auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
        if (used) std::memcpy(bytes.get(), m_bytes.get(), used);
        m_bytes = std::move(bytes);
        m_capacity = capacity;
    }
    return m_bytes.get();
}

PackedPicture PackedPicture::Pack(const CanvasRef& canvas, PackBuffer& buffer)
{
    const std::uint8_t* const pixels = canvas.pixels;
    const std::size_t end = canvas.ByteCount();
    Writer writer(buffer);
    std::size_t kept = 0;  // where the stretch of pixels not yet written begins
    for (std::size_t at = 0; at < end;) {
        const std::size_t run = RunLength(pixels, at, end);
        if (run >= kMinRun) {
            if (kept < at) writer.Token((at - kept) / 3, true, pixels + kept, at - kept);
            writer.Token(run, false, pixels + at, 3);
            kept = at + run * 3;
        }
        at += run * 3;
    }
    if (kept < end) writer.Token((end - kept) / 3, true, pixels + kept, end - kept);
    return FromBytes(canvas.width, canvas.height, buffer.Reserve(writer.Used(), 0), writer.Used());
}

PackedPicture PackedPicture::FromBytes(int width, int height, const std::uint8_t* bytes, std::size_t size)
{
    PackedPicture picture;
    picture.m_width = width;
    picture.m_height = height;
    picture.m_bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (size) std::memcpy(picture.m_bytes.get(), bytes, size);
    picture.m_size = size;
    return picture;
}

std::optional<Bgr> PackedPicture::SolidColor() const
{
    const std::uint8_t* in = m_bytes.get();
    const std::uint8_t* const end = in + m_size;
    std::uint64_t number = 0;
    const std::uint64_t pixels = static_cast<std::uint64_t>(m_width) * static_cast<std::uint64_t>(m_height);
    if (!ReadNumber(in, end, number) || number != pixels << 1 || end - in != 3) return std::nullopt;
    return Bgr{in[0], in[1], in[2]};
}

bool PackedPicture::Unpack(const CanvasRef& canvas) const
{
    if (canvas.width != m_width || canvas.height != m_height) return false;
    const std::uint8_t* in = m_bytes.get();
    const std::uint8_t* const inEnd = in + m_size;
    std::uint8_t* out = canvas.pixels;
    const std::size_t total = canvas.ByteCount();
    std::size_t written = 0;
    while (in < inEnd) {
        std::uint64_t number = 0;
        if (!ReadNumber(in, inEnd, number)) return false;
        const std::uint64_t count = number >> 1;
        if (count == 0 || count > (total - written) / 3) return false;
        const std::size_t bytes = static_cast<std::size_t>(count) * 3;
        if (number & 1) {
            if (static_cast<std::size_t>(inEnd - in) < bytes) return false;
            std::memcpy(out + written, in, bytes);
            in += bytes;
        } else {
            if (inEnd - in < 3) return false;
            FillRun(out + written, static_cast<std::size_t>(count), in);
            in += 3;
        }
        written += bytes;
    }
    return written == total;
}

}  // namespace kapu::draw

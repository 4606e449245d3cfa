#include "view/present.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KAPU_HAVE_SSSE3_PATH 1
#endif

namespace kapu {
namespace {

inline std::uint32_t Pixel(const std::uint8_t* p)
{
    return 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | std::uint32_t{p[0]};
}

void ConvertSpan(const std::uint8_t* src, std::uint32_t* dst, int count)
{
    int i = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four pixels (12 bytes) as three words at a time; the compiler turns this into vector code.
        for (; i + 4 <= count; i += 4, src += 12) {
            std::uint32_t w[3];
            std::memcpy(w, src, 12);
            dst[i] = 0xFF000000u | (w[0] & 0xFFFFFFu);
            dst[i + 1] = 0xFF000000u | (w[0] >> 24) | ((w[1] & 0xFFFFu) << 8);
            dst[i + 2] = 0xFF000000u | (w[1] >> 16) | ((w[2] & 0xFFu) << 16);
            dst[i + 3] = 0xFF000000u | (w[2] >> 8);
        }
    }
    for (; i < count; ++i, src += 3) dst[i] = Pixel(src);
}

#ifdef KAPU_HAVE_SSSE3_PATH
// Four pixels per shuffle: bytes B G R of each pixel spread into one word, the fourth byte set to 0xFF.
__attribute__((target("ssse3"))) void ConvertSpanSsse3(const std::uint8_t* src, std::uint32_t* dst, int count)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int i = 0;
    // Each load reads 16 bytes of which 12 are used: stop while the source still has 16 bytes left.
    for (; i + 6 <= count; i += 4, src += 12) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_or_si128(_mm_shuffle_epi8(in, spread), alpha));
    }
    ConvertSpan(src, dst + i, count - i);
}

const bool g_haveSsse3 = __builtin_cpu_supports("ssse3");
#endif

}  // namespace

void ConvertToXrgb32(const CanvasRef& canvas, const DirtyRect& rect, std::uint32_t* image, std::size_t imageStride)
{
    if (rect.Empty()) return;
    const int count = rect.x1 - rect.x0 + 1;
    for (int y = rect.y0; y <= rect.y1; ++y) {
        const std::uint8_t* src = canvas.Row(y) + static_cast<std::size_t>(rect.x0) * 3;
        std::uint32_t* dst = image + static_cast<std::size_t>(canvas.height - 1 - y) * imageStride + rect.x0;
#ifdef KAPU_HAVE_SSSE3_PATH
        if (g_haveSsse3) {
            ConvertSpanSsse3(src, dst, count);
            continue;
        }
#endif
        ConvertSpan(src, dst, count);
    }
}

}  // namespace kapu

// ReadBmp on arbitrary bytes. The first two bytes choose a small canvas (1..64 x 1..64), the rest is the
// file. The canvas sits between guard bytes that must survive every input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bmp/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) return 0;
    const int width = 1 + data[0] % 64, height = 1 + data[1] % 64;
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data + 2), size - 2, "rb");
    if (!file) return 0;
    constexpr std::size_t kGuard = 64;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 3;
    std::vector<std::uint8_t> buffer(bytes + 2 * kGuard, 0xA5);
    const int result = kapu::ReadBmpStream(file, width, height, buffer.data() + kGuard);
    std::fclose(file);
    if (result != 0 && result != -1) std::abort();
    for (std::size_t i = 0; i < kGuard; ++i)
        if (buffer[i] != 0xA5 || buffer[bytes + kGuard + i] != 0xA5) std::abort();
    return 0;
}

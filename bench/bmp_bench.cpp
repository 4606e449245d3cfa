// Reading and writing the largest picture. Reads are timed against the canvas memcpy; writes against a
// bare save of the same bytes in the same run (one write, flush to disk, rename, folder sync), since
// both are bound by the disk rather than by memory. The run-length coded pictures are made here, by a
// small encoder that codes as common tools do: runs of three or more, absolute spans between them,
// rows ended by an end-of-line code.
#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "bmp/bmp.h"
#include "floor.h"

namespace kapu::bench {
namespace {

std::vector<std::uint8_t> Picture()
{
    std::vector<std::uint8_t> p(kBigBytes);
    std::mt19937 rng(1);
    for (auto& b : p) b = static_cast<std::uint8_t>(rng());
    return p;
}

void BM_ReadBmp(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("KAPU1.BMP").toStdString();
    const auto picture = Picture();
    WriteBmp(kBigWidth, kBigHeight, picture.data(), file.c_str());
    std::vector<std::uint8_t> canvas(kBigBytes);
    RunAgainstFloor(state, [&] {
        if (ReadBmp(file.c_str(), kBigWidth, kBigHeight, canvas.data()) != 0) state.SkipWithError("read failed");
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ReadBmp)->Unit(benchmark::kMicrosecond);

// One 8-bit row, run-length coded.
void CodeRow(const std::uint8_t* row, int width, std::vector<std::uint8_t>& out)
{
    constexpr int kLongest = 255;
    const auto runAt = [&](int x) {
        int n = 1;
        while (x + n < width && n < kLongest && row[x + n] == row[x]) ++n;
        return n;
    };
    for (int x = 0; x < width;) {
        const int run = runAt(x);
        if (run >= 3 || width - x < 3) {
            out.insert(out.end(), {static_cast<std::uint8_t>(run), row[x]});
            x += run;
            continue;
        }
        const int start = x;
        while (x < width && x - start < kLongest && runAt(x) < 3) ++x;
        const int n = x - start;
        if (n < 3) {
            for (int i = start; i < x; ++i) out.insert(out.end(), {1, row[i]});
            continue;
        }
        out.insert(out.end(), {0, static_cast<std::uint8_t>(n)});
        out.insert(out.end(), row + start, row + x);
        if (n % 2 != 0) out.push_back(0);  // spans end on a 16-bit word
    }
    out.insert(out.end(), {0, 0});
}

// A whole-canvas RLE8 file of the given indices (bottom row first) with a 256-colour table.
std::vector<std::uint8_t> Rle8File(const std::vector<std::uint8_t>& indices)
{
    std::vector<std::uint8_t> coded;
    for (int y = 0; y < kBigHeight; ++y)
        CodeRow(indices.data() + static_cast<std::size_t>(y) * kBigWidth, kBigWidth, coded);
    coded.insert(coded.end(), {0, 1});
    std::vector<std::uint8_t> file;
    const auto u16 = [&](std::uint32_t v) { file.insert(file.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); };
    const auto u32 = [&](std::uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    const std::uint32_t offset = 14 + 40 + 1024;
    file.insert(file.end(), {'B', 'M'});
    u32(offset + static_cast<std::uint32_t>(coded.size())), u32(0), u32(offset);
    u32(40), u32(kBigWidth), u32(kBigHeight), u16(1), u16(8), u32(1), u32(static_cast<std::uint32_t>(coded.size()));
    u32(0), u32(0), u32(256), u32(0);
    for (int i = 0; i < 256; ++i) u32(static_cast<std::uint32_t>(i * 0x010305));
    file.insert(file.end(), coded.begin(), coded.end());
    return file;
}

// A drawing: a plain background with a few hundred filled shapes of 32 colours, and a sprayed patch.
std::vector<std::uint8_t> DrawingIndices()
{
    std::vector<std::uint8_t> p(static_cast<std::size_t>(kBigWidth) * kBigHeight, 0);
    std::mt19937 rng(2);
    for (int shape = 0; shape < 300; ++shape) {
        const int cx = static_cast<int>(rng() % kBigWidth), cy = static_cast<int>(rng() % kBigHeight);
        const int rx = 10 + static_cast<int>(rng() % 150), ry = 10 + static_cast<int>(rng() % 150);
        const auto colour = static_cast<std::uint8_t>(1 + rng() % 32);
        const bool ellipse = rng() % 2 == 0;
        for (int y = std::max(0, cy - ry); y < std::min(kBigHeight, cy + ry); ++y)
            for (int x = std::max(0, cx - rx); x < std::min(kBigWidth, cx + rx); ++x) {
                const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
                if (!ellipse || dx * dx + dy * dy <= 1) p[static_cast<std::size_t>(y) * kBigWidth + x] = colour;
            }
    }
    for (int dot = 0; dot < 20000; ++dot)
        p[static_cast<std::size_t>(rng() % 300 + 100) * kBigWidth + rng() % 300 + 100] =
            static_cast<std::uint8_t>(rng());
    return p;
}

// Noise: nearly every pixel differs from its neighbours, so the stream is mostly absolute spans.
std::vector<std::uint8_t> NoiseIndices()
{
    std::vector<std::uint8_t> p(static_cast<std::size_t>(kBigWidth) * kBigHeight);
    std::mt19937 rng(3);
    for (auto& i : p) i = static_cast<std::uint8_t>(rng());
    return p;
}

void BM_ReadBmpRle8(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("KAPU1.BMP").toStdString();
    const auto bytes = Rle8File(state.range(0) == 0 ? DrawingIndices() : NoiseIndices());
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes.data(), bytes.size(), 1, f);
    std::fclose(f);
    std::vector<std::uint8_t> canvas(kBigBytes);
    RunAgainstFloor(state, [&] {
        if (ReadBmp(file.c_str(), kBigWidth, kBigHeight, canvas.data()) != 0) state.SkipWithError("read failed");
        benchmark::ClobberMemory();
    });
    state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024;
}
BENCHMARK(BM_ReadBmpRle8)->ArgName("noise")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the kernel alone takes to hand over the same file: open, one read of the whole file, close.
void BM_ReadFileRaw(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("KAPU1.BMP").toStdString();
    const auto picture = Picture();
    WriteBmp(kBigWidth, kBigHeight, picture.data(), file.c_str());
    std::vector<std::uint8_t> buffer(kBigBytes + 54);
    RunAgainstFloor(state, [&] {
        const int fd = ::open(file.c_str(), O_RDONLY);
        if (::read(fd, buffer.data(), buffer.size()) != static_cast<ssize_t>(buffer.size()))
            state.SkipWithError("short");
        ::close(fd);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_ReadFileRaw)->Unit(benchmark::kMicrosecond);

// The same bytes WriteBmp produces, saved the plainest crash-safe way: one write, fsync, rename, and a
// sync of the folder so that the new name survives a power cut.
double BareSaveNs(const std::string& dir, const std::vector<std::uint8_t>& bytes)
{
    const std::string tmp = dir + "/bare.tmp", target = dir + "/bare.BMP";
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    std::vector<double> samples;
    for (int i = 0; i < 9; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 0;
        ::fsync(fd);
        ::close(fd);
        std::rename(tmp.c_str(), target.c_str());
        ::fsync(folder);  // the new name on disk too
        samples.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    ::close(folder);
    std::nth_element(samples.begin(), samples.begin() + 4, samples.end());
    return samples[4];
}

void BM_WriteBmp(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath("KAPU1.BMP").toStdString();
    const int width = static_cast<int>(state.range(0)), height = width * 2 / 3;
    const auto picture = Picture();
    WriteBmp(width, height, picture.data(), file.c_str());
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::vector<std::uint8_t> bytes(54 + static_cast<std::size_t>((width * 3 + 3) / 4 * 4) * height);
    if (std::fread(bytes.data(), bytes.size(), 1, f) != 1) state.SkipWithError("short file");
    std::fclose(f);
    const double bare = BareSaveNs(dir.path().toStdString(), bytes);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (WriteBmp(width, height, picture.data(), file.c_str()) != 0) state.SkipWithError("write failed");
        total += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_bare_save"] = total / static_cast<double>(state.iterations()) / bare;
    state.counters["bare_save_us"] = bare / 1000;
}
BENCHMARK(BM_WriteBmp)->Arg(1800)->Arg(750)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace
}  // namespace kapu::bench

// Reading and writing the largest picture. Reads are timed against the canvas memcpy; writes against a
// bare save of the same bytes in the same run (one write, flush to disk, rename), since both are bound
// by the disk rather than by memory.
#include <fcntl.h>
#include <unistd.h>

#include <QTemporaryDir>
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

// The same bytes WriteBmp produces, saved the plainest crash-safe way: one write, fsync, rename.
double BareSaveNs(const std::string& dir, const std::vector<std::uint8_t>& bytes)
{
    const std::string tmp = dir + "/bare.tmp", target = dir + "/bare.BMP";
    std::vector<double> samples;
    for (int i = 0; i < 9; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) return 0;
        ::fsync(fd);
        ::close(fd);
        std::rename(tmp.c_str(), target.c_str());
        samples.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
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

// Keeping the largest picture as a PNG: encode and write (through the crash-safe file, synced to disk) of
// a child's drawing of 1800 x 1200 with strokes, spray and stamps, at each zlib level with and without
// libpng's row filters, against the BMP write of the same picture in the same run. Counters: CPU ms of
// the keep, its time as a ratio to the BMP write's (x_bmp_write), the file's bytes and its size as a
// fraction of the BMP's (of_bmp).
#include <time.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "bmp/bmp.h"
#include "bmp/safe_file.h"
#include "child_drawing.h"
#include "floor.h"
#include "keep/png_file.h"
#include "null_services.h"

namespace kapu::bench {
namespace {

// Scribbles in several colours and thicknesses, half of them sprayed, and a few dozen stamps.
constexpr Scribbles kRealistic{24, 80, 40, 60, true};

double ThreadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

void BM_KeepPng(benchmark::State& state)
{
    const PngSettings settings{static_cast<int>(state.range(0)), state.range(1) != 0, state.range(2) != 0};
    BigView big;
    DrawChildsPicture(big.view, 11, kRealistic);
    const CanvasRef canvas = big.view.Canvas();
    QTemporaryDir dir;
    const std::string png = dir.filePath("kept.png").toStdString(), bmp = dir.filePath("KAPU1.BMP").toStdString();
    double bmpWall = 0, pngWall = 0, pngCpu = 0;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (WriteBmp(canvas.width, canvas.height, canvas.pixels, bmp.c_str()) != 0) state.SkipWithError("bmp");
        bmpWall += NsSince(start);
        start = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuNs();
        {
            ReplacingFile out(png.c_str());
            if (!out.Stream() || !WritePng(out.Stream(), canvas, settings) || !out.Commit()) state.SkipWithError("png");
        }
        pngCpu += ThreadCpuNs() - cpu;
        pngWall += NsSince(start);
        std::error_code error;
        bytes = std::filesystem::file_size(png, error);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = pngCpu / n / 1e6;
    state.counters["x_bmp_write"] = pngWall / bmpWall;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["of_bmp"] = static_cast<double>(bytes) / (54.0 + static_cast<double>(kBigBytes));
}
// level, row filters, zlib's run-length strategy
BENCHMARK(BM_KeepPng)
    ->ArgNames({"level", "filters", "rle"})
    ->Args({1, 0, 0})
    ->Args({1, 1, 0})
    ->Args({1, 0, 1})
    ->Args({2, 0, 0})
    ->Args({3, 0, 0})
    ->Args({6, 0, 0})
    ->Args({6, 1, 0})
    ->Args({9, 1, 0})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);

}  // namespace
}  // namespace kapu::bench

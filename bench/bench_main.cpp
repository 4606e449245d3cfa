// kapu_bench: Google Benchmark with a QApplication on the offscreen platform (for the paint figures) and
// the memcpy floor every ratio is measured against.
#include <QApplication>
#include <QDir>
#include <QTemporaryFile>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "floor.h"

namespace kapu::bench {

double MemcpyFloorNs()
{
    static std::vector<unsigned char> a(kBigBytes, 1), b(kBigBytes, 2);
    std::vector<double> samples;
    for (int i = 0; i < 21; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::memcpy(b.data(), a.data(), kBigBytes);
        benchmark::ClobberMemory();
        samples.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(samples.begin(), samples.begin() + 10, samples.end());
    return samples[10];
}

namespace {

void BM_MemcpyCanvas(benchmark::State& state)
{
    std::vector<unsigned char> a(kBigBytes, 1), b(kBigBytes, 2);
    RunAgainstFloor(state, [&] {
        std::memcpy(b.data(), a.data(), kBigBytes);
        benchmark::ClobberMemory();
    });
}
BENCHMARK(BM_MemcpyCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kapu::bench

int main(int argc, char** argv)
{
    // The offscreen platform with a screen that fits the largest canvas, unless a platform is chosen.
    QTemporaryFile screen(QDir::tempPath() + "/kapu-bench-screen-XXXXXX.json");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screen.open()) {
        screen.write(R"({"windowFrameMargins": false, "screens": [{"name": "S", "x": 0, "y": 0, "width": 3840,
            "height": 2160, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.flush();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit());
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::printf("memcpy floor: %.1f us for %zu bytes\n", kapu::bench::MemcpyFloorNs() / 1000.0, kapu::bench::kBigBytes);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// kapu_startup_observer: starts programs in turn on the X display of $DISPLAY and watches from outside
// how long each takes from its exec to its final picture (a few tiny screen reads), and how much memory
// it took at its peak. The programs take turns round by round, so a busy moment of the machine falls on
// both alike; the last program named is the floor the others are compared with.
//
// Usage: kapu_startup_observer [options] LABEL=PROGRAM[ ARG...] ... LABEL=FLOOR[ ARG...]
//   --rounds N       measured starts of each program (15)
//   --warmup N       unmeasured starts of each first, to fill the file caches (1)
//   --canvas WxH     the canvas size the final picture has (1500x1000)
//   --bar PX         height of the menu bar and of the status bar (19)
//   --lower PX       the canvas lies that much below the screen's middle (0; Wine's caption)
//   --colour RRGGBB  the fresh canvas's colour (202020)
//   --settle MS      idle time after the picture before the peak memory is read (500)
//   --timeout MS     a start with no picture by then fails (10000)
//   --interval US    pause between two looks at the screen (1000)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "measure.h"
#include "probe.h"
#include "report.h"

namespace {

using kapu::startup::Program;

struct Options {
    int rounds = 15;
    int warmup = 1;
    int canvasWidth = 1500, canvasHeight = 1000;
    int bar = 19;
    int lower = 0;
    std::uint32_t colour = 0x202020;
    kapu::startup::Timing timing;
    std::vector<Program> programs;
};

[[noreturn]] void Usage(const std::string& why)
{
    std::cerr << "kapu_startup_observer: " << why
              << "\nusage: kapu_startup_observer [--rounds N] [--warmup N] [--canvas WxH] [--bar PX] [--lower PX] "
                 "[--colour RRGGBB]"
                 " [--settle MS] [--timeout MS] [--interval US] LABEL=PROGRAM[ ARG...] ... LABEL=FLOOR[ ARG...]\n";
    std::exit(2);
}

long Number(const std::string& text, int base = 10) { return kapu::startup::Number(text, Usage, base); }

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            o.programs.push_back(kapu::startup::ParseProgram(arg, Usage));
            continue;
        }
        if (i + 1 >= argc) Usage(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--rounds") {
            o.rounds = static_cast<int>(Number(value));
        } else if (arg == "--warmup") {
            o.warmup = static_cast<int>(Number(value));
        } else if (arg == "--canvas") {
            const std::size_t x = value.find('x');
            if (x == std::string::npos) Usage("expected WxH, got: " + value);
            o.canvasWidth = static_cast<int>(Number(value.substr(0, x)));
            o.canvasHeight = static_cast<int>(Number(value.substr(x + 1)));
        } else if (arg == "--bar") {
            o.bar = static_cast<int>(Number(value));
        } else if (arg == "--lower") {
            o.lower = static_cast<int>(Number(value));
        } else if (arg == "--colour") {
            o.colour = static_cast<std::uint32_t>(Number(value, 16));
        } else if (arg == "--settle") {
            o.timing.settle = std::chrono::milliseconds(Number(value));
        } else if (arg == "--timeout") {
            o.timing.timeout = std::chrono::milliseconds(Number(value));
        } else if (arg == "--interval") {
            o.timing.interval = std::chrono::microseconds(Number(value));
        } else {
            Usage("unknown option " + arg);
        }
    }
    if (o.programs.size() < 2) Usage("name at least two programs: the measured ones and the floor");
    return o;
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    return one + " (1 min), " + five + " (5 min)";
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    const char* display = std::getenv("DISPLAY");
    const kapu::startup::ScreenProbe probe(display ? display : "");
    if (!probe.Connected()) Usage("cannot open the display of $DISPLAY");
    const kapu::startup::Target target = kapu::startup::CanvasTarget(
        probe.ScreenWidth(), probe.ScreenHeight(), o.canvasWidth, o.canvasHeight, o.bar, o.colour, o.lower);
    std::cout << "screen " << probe.ScreenWidth() << "x" << probe.ScreenHeight() << ", canvas " << o.canvasWidth << "x"
              << o.canvasHeight << ", " << o.rounds << " rounds after " << o.warmup << " warm-up, looking at";
    for (const kapu::startup::Point& p : target.inside) std::cout << " (" << p.x << "," << p.y << ")";
    std::cout << ", not at";
    for (const kapu::startup::Point& p : target.outside) std::cout << " (" << p.x << "," << p.y << ")";
    std::cout << "\nload average before: " << LoadAverage() << "\n" << std::flush;

    std::vector<std::vector<kapu::startup::Sample>> samples(o.programs.size());
    bool allGood = true;
    for (int round = 1 - o.warmup; round <= o.rounds; ++round) {
        for (std::size_t i = 0; i < o.programs.size(); ++i) {
            const Program& program = o.programs[i];
            const kapu::startup::Sample sample =
                kapu::startup::MeasureStart(program, probe, target, o.timing, program.label + ".err");
            if (round < 1 && sample.ok) continue;
            kapu::startup::PrintSample(std::cout, round, program, sample);
            std::cout << std::flush;
            if (round < 1) continue;
            allGood = allGood && sample.ok;
            samples[i].push_back(sample);
        }
    }
    std::cout << "load average after: " << LoadAverage() << "\n";
    kapu::startup::PrintSummary(std::cout, o.programs, samples);
    return allGood ? 0 : 1;
}

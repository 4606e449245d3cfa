// One measured start: from the exec to the moment the final picture is on the screen, then the peak
// memory once the program has idled a moment.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "probe.h"

namespace kapu::startup {

struct Program {
    std::string label;
    std::vector<std::string> argv;  // argv[0] is a path
};

// Where and what the final picture is: points that only the final canvas at its final place covers, and
// points just outside it (over the bars and beside the frame) that a larger canvas would cover too.
struct Target {
    std::vector<Point> inside;
    std::vector<Point> outside;
    std::uint32_t rgb = 0;
};

struct Timing {
    std::chrono::milliseconds settle{500};     // idle time before the peak memory is read
    std::chrono::milliseconds timeout{10000};  // no picture by then: the start failed
    std::chrono::microseconds interval{1000};  // pause between two looks at the screen
};

struct Sample {
    bool ok = false;
    std::string failure;
    double pictureMs = 0;
    long peakKb = 0;
    double cpuMs = 0;               // user + system, from the exec until the program is stopped
    std::optional<double> traceMs;  // what the program itself said, when it said anything
};

// The canvas's four corners (inset a little) and centre, on a screen where the frame is centred with no
// decoration: a menu bar above and a status bar below the canvas, each `barHeight` high; `lower` pixels
// lower where the bars differ or the frame has a caption the screen does not show (Wine's).
Target CanvasTarget(int screenWidth, int screenHeight, int canvasWidth, int canvasHeight, int barHeight,
                    std::uint32_t rgb, int lower = 0);

// Starts the program, waits for the target, reads the peak memory, stops the program. The program's
// standard error goes to `stderrPath`; a line "first paint N ms" there becomes the sample's trace.
Sample MeasureStart(const Program& program, const ScreenProbe& probe, const Target& target, const Timing& timing,
                    const std::string& stderrPath);

}  // namespace kapu::startup

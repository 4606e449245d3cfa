/*
 * Times a program's start from outside by polling a few screen patches until the target colour
 * fills the inner points and is absent from the outer ones. A start passes through a fixed order:
 * wait for the old picture to go, launch, poll, idle, read the peak memory, stop, then read the
 * program's own trace from its error file. A failure at any stage comes back as a sample with ok
 * false and a reason.
 */
#include "measure.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "child.h"

namespace kapu::startup {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kInset = 2;
// The program prints this (with the time since the launch it was given) when it first paints.
constexpr const char* kTraceVariable = "KAPU_STARTUP_TRACE";
constexpr std::string_view kTraceWords = "first paint ";

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::optional<double> ReadTrace(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t at = line.find(kTraceWords);
        if (at == std::string::npos) continue;
        const char* number = line.c_str() + at + kTraceWords.size();
        char* end = nullptr;
        const double ms = std::strtod(number, &end);
        // strtod leaves end at number when it finds no digits, so such a line is passed over and
        // the search goes on.
        if (end != number) return ms;
    }
    return std::nullopt;
}

// Waits until the previous program's window is gone from the points.
bool WaitForClearScreen(const ScreenProbe& probe, const Target& target, const Timing& timing)
{
    const Clock::time_point start = Clock::now();
    // A picture left from the previous run would match on the first look and give a time near
    // zero.
    while (!probe.NoneShows(target.inside, target.rgb)) {
        if (Clock::now() - start > timing.timeout) return false;
        std::this_thread::sleep_for(timing.interval);
    }
    return true;
}

Sample Failed(std::string why)
{
    Sample s;
    s.failure = std::move(why);
    return s;
}

}  // namespace

Target CanvasTarget(int screenWidth, int screenHeight, int canvasWidth, int canvasHeight, int barHeight,
                    std::uint32_t rgb, int lower)
{
    // With a 1920x1080 screen, a 1500x1000 canvas, bars of 19 and lower 0, left is 210 and top is
    // 42 / 2 + 19 = 40. The right patch then starts at 1706 and the outer ones at x 206 and 1712.
    const int left = (screenWidth - canvasWidth) / 2;
    const int top = (screenHeight - canvasHeight - 2 * barHeight) / 2 + barHeight + lower;
    const int right = left + canvasWidth - kInset - kPatchSize;  // the patch stays inside
    const int bottom = top + canvasHeight - kInset - kPatchSize;
    const int middleX = left + canvasWidth / 2;
    const int middleY = top + canvasHeight / 2;
    const int beyond = kInset + kPatchSize;
    return {{{left + kInset, top + kInset},
             {right, top + kInset},
             {left + kInset, bottom},
             {right, bottom},
             {middleX, middleY}},
            {{left - beyond, middleY},
             {left + canvasWidth + kInset, middleY},
             {middleX, top - beyond},
             {middleX, top + canvasHeight + kInset}},
            rgb};
}

Sample MeasureStart(const Program& program, const ScreenProbe& probe, const Target& target, const Timing& timing,
                    const std::string& stderrPath)
{
    if (!WaitForClearScreen(probe, target, timing)) return Failed("the screen never cleared");

    // Wall-clock time, since the child compares it with its own clock; the durations here use the
    // steady clock, which clock adjustments cannot shift.
    const auto launchNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::vector<std::string> env = {std::string(kTraceVariable) + "=" + std::to_string(launchNs.count())};
    const Clock::time_point start = Clock::now();
    std::optional<Child> child = Child::Spawn(program.argv, env, stderrPath);
    if (!child) return Failed("could not start " + program.argv[0]);

    Sample sample;
    for (;;) {
        if (probe.AllShow(target.inside, target.rgb) && probe.NoneShows(target.outside, target.rgb)) {
            sample.pictureMs = MsSince(start);
            break;
        }
        if (child->Exited()) return Failed("ended before its picture was shown");
        if (Clock::now() - start > timing.timeout) {
            child->Stop();
            std::ostringstream why;
            why << "no picture within " << timing.timeout.count() << " ms";
            return Failed(why.str());
        }
        std::this_thread::sleep_for(timing.interval);
    }
    std::this_thread::sleep_for(timing.settle);
    // Must come before Stop, as the figure can only be read while the process exists; 0 turns the
    // sample into a failure below.
    sample.peakKb = child->PeakRssKb();
    sample.cpuMs = child->Stop();
    sample.traceMs = ReadTrace(stderrPath);
    sample.ok = sample.peakKb > 0;
    if (!sample.ok) sample.failure = "ended before its memory was read";
    return sample;
}

}  // namespace kapu::startup

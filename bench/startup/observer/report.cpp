/*
 * Turns samples into printed text: a line for one start, and a closing table with ratios.
 * PrintSummary picks the good samples' figures with Values, reduces them with SpreadOf and lays
 * them out with Describe, keeping the time, memory and CPU spreads in program order for the
 * ratios. The last program serves as the divisor there.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>

namespace kapu::startup {
namespace {

constexpr double kKbPerMb = 1024.0;

// A number with a fixed count of decimals.
std::string Fixed(double value, int decimals = 1)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << value;
    return s.str();
}

std::string Describe(const Spread& s, int decimals = 1)
{
    return Fixed(s.median, decimals) + "  [" + Fixed(s.q1, decimals) + "-" + Fixed(s.q3, decimals) + "]  (" +
           Fixed(s.low, decimals) + "-" + Fixed(s.high, decimals) + ")";
}

using Field = std::function<std::optional<double>(const Sample&)>;

// Failed starts and absent values are dropped, so a position in the result no longer tells the
// round. The test is for presence, not size: a CPU time of 0 is kept.
std::vector<double> Values(const std::vector<Sample>& samples, const Field& field)
{
    std::vector<double> v;
    for (const Sample& s : samples)
        if (const std::optional<double> value = s.ok ? field(s) : std::nullopt) v.push_back(*value);
    return v;
}

std::optional<double> PictureMs(const Sample& s) { return s.pictureMs; }
std::optional<double> PeakMb(const Sample& s) { return static_cast<double>(s.peakKb) / kKbPerMb; }
std::optional<double> CpuMs(const Sample& s) { return s.cpuMs; }
std::optional<double> TraceMs(const Sample& s) { return s.traceMs; }

}  // namespace

// Sorts its own copy, so the caller's order stays as it was. The values 10, 20, 30, 40 give median
// 25; the quartile ranks 0.25 * 3 = 0.75 and 0.75 * 3 = 2.25 round to 1 and 2, so q1 is 20 and q3
// is 30.
Spread SpreadOf(std::vector<double> values)
{
    Spread s;
    // Without this return, n - 1 below would wrap round for an empty list.
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const auto rank = [&](double q) {
        return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(n - 1)))];
    };
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = values.front();
    s.high = values.back();
    s.q1 = rank(0.25);
    s.q3 = rank(0.75);
    return s;
}

void PrintSample(std::ostream& out, int round, const Program& program, const Sample& sample)
{
    out << "round " << round << "  " << program.label << ": ";
    if (!sample.ok) {
        out << "FAILED: " << sample.failure << "\n";
        return;
    }
    out << "picture " << Fixed(sample.pictureMs) << " ms, peak RSS " << Fixed(*PeakMb(sample)) << " MB, CPU "
        << Fixed(sample.cpuMs) << " ms";
    if (sample.traceMs) out << ", own trace " << Fixed(*sample.traceMs) << " ms";
    out << "\n";
}

void PrintSummary(std::ostream& out, const std::vector<Program>& programs,
                  const std::vector<std::vector<Sample>>& samples)
{
    out << "\nmedian  [quartiles]  (range)\n";
    std::vector<Spread> time, memory, cpu;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const std::vector<Sample>& runs = samples[i];
        const std::vector<double> pictures = Values(runs, PictureMs);
        time.push_back(SpreadOf(pictures));
        memory.push_back(SpreadOf(Values(runs, PeakMb)));
        out << programs[i].label << ": " << pictures.size() << " of " << runs.size() << " starts good\n";
        out << "  exec to final picture, ms  " << Describe(time.back()) << "\n";
        out << "  peak RSS, MB               " << Describe(memory.back()) << "\n";
        cpu.push_back(SpreadOf(Values(runs, CpuMs)));
        out << "  CPU until stopped, ms      " << Describe(cpu.back()) << "\n";
        const std::vector<double> traces = Values(runs, TraceMs);
        if (!traces.empty()) out << "  own trace, ms              " << Describe(SpreadOf(traces)) << "\n";
    }

    // With a single program this is 0, so the loop prints no ratios.
    const std::size_t floor = programs.size() - 1;
    for (std::size_t i = 0; i < floor; ++i) {
        out << "\n" << programs[i].label << " / " << programs[floor].label << ":\n";
        // A spread is all zero when its program has no good start; this keeps the time and memory
        // ratios from dividing by zero.
        if (time[floor].median <= 0 || memory[floor].median <= 0) {
            out << "  no ratio: " << programs[floor].label << " has no good starts\n";
            continue;
        }
        // Built from the samples themselves, since Values loses the rounds; a round counts when
        // both starts are good. Rounds of 200 against 100 ms and 330 against 110 ms give 2 and 3,
        // median 2.50, while the ratio of the medians is 265 / 105 = 2.52.
        std::vector<double> paired;
        for (std::size_t r = 0; r < samples[i].size() && r < samples[floor].size(); ++r) {
            const Sample& a = samples[i][r];
            const Sample& b = samples[floor][r];
            if (a.ok && b.ok) paired.push_back(a.pictureMs / b.pictureMs);
        }
        out << "  time         " << Fixed(time[i].median / time[floor].median, 2) << "  (ratio of the medians)\n";
        out << "  time         " << Describe(SpreadOf(paired), 2) << "  (round by round)\n";
        out << "  peak memory  " << Fixed(memory[i].median / memory[floor].median, 2) << "  (ratio of the medians)\n";
        // CPU time hardly depends on what else the machine runs: a cross-check when the times scatter.
        out << "  CPU time     " << Fixed(cpu[i].median / cpu[floor].median, 2) << "  (ratio of the medians)\n";
    }
}

}  // namespace kapu::startup

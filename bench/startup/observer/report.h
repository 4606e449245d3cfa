// The figures of a comparison: each program's medians and spread, and their ratios against the floor.
#pragma once

#include <ostream>
#include <vector>

#include "measure.h"

namespace kapu::startup {

struct Spread {
    double median = 0, low = 0, high = 0, q1 = 0, q3 = 0;
};

// Median, quartiles (nearest rank) and range; all zero for no values.
Spread SpreadOf(std::vector<double> values);

// One line for a start as it is measured.
void PrintSample(std::ostream& out, int round, const Program& program, const Sample& sample);

// The summary: `samples[i]` are the starts of `programs[i]`, in round order. The last program is the floor
// the others are divided by; a ratio per round comes from starts of the same round.
void PrintSummary(std::ostream& out, const std::vector<Program>& programs,
                  const std::vector<std::vector<Sample>>& samples);

}  // namespace kapu::startup

// What the observers read from their command lines: whole numbers and the programs they start.
#pragma once

#include <string>

#include "measure.h"

namespace kapu::startup {

// Says what is wrong with the command line and how to use the observer, then ends it.
using UsageExit = void (*)(const std::string& why);

// A whole number, 0 or more, in `base`; anything else goes to `usage`.
long Number(const std::string& text, UsageExit usage, int base = 10);
// "LABEL=PROGRAM ARG ...": the label and the program's words.
Program ParseProgram(const std::string& labelled, UsageExit usage);

}  // namespace kapu::startup

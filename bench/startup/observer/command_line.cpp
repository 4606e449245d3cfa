/*
 * Turns command-line text into numbers and programs; `usage` must not return, because parsing
 * carries on after it as if the text were good.
 */
#include "command_line.h"

#include <cstdlib>
#include <sstream>

namespace kapu::startup {

long Number(const std::string& text, UsageExit usage, int base)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, base);
    // "12x" stops at the x and is refused.
    if (text.empty() || *end != '\0' || value < 0) usage("not a number: " + text);
    return value;
}

Program ParseProgram(const std::string& labelled, UsageExit usage)
{
    const std::size_t eq = labelled.find('=');
    // Only the first '=' splits: "a=prog x=1" gives label a and the words prog and x=1.
    if (eq == std::string::npos || eq == 0) usage("expected LABEL=PROGRAM, got: " + labelled);
    Program p{labelled.substr(0, eq), {}};
    std::istringstream words(labelled.substr(eq + 1));
    for (std::string w; words >> w;) p.argv.push_back(w);
    if (p.argv.empty()) usage("no program for " + p.label);
    return p;
}

}  // namespace kapu::startup

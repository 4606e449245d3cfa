// The local date and time, as the system's calendar and time zone give them.
#pragma once

#include <ctime>

namespace kapu {

std::tm LocalTimeNow();

}  // namespace kapu

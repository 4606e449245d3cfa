#include "keep/local_time.h"

namespace kapu {

std::tm LocalTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_s(&local, &now);  // the thread-safe form: pictures are kept on a thread of their own
    return local;
}

}  // namespace kapu

// The system's accessibility settings for the child lock (lock/access_keys.h): Sticky Keys, Filter Keys and
// Toggle Keys read and written for this session (the user's stored profile is left as it is).
#pragma once

#include <optional>

#include "lock/access_keys.h"

namespace kapu {

// Each feature's hot-key bit.
AccessFlags AccessHotKeys();
// The flags as they are now; nothing when the system does not tell.
std::optional<AccessFlags> ReadAccessFlags();
// False when the system refused any of them.
bool WriteAccessFlags(const AccessFlags& flags);

}  // namespace kapu

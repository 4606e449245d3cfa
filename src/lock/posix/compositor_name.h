// Which program the Wayland compositor is, told by the process at the other end of its socket (the one
// that listens on it), as its name in /proc. The child lock knows its own login session's kiosk compositor
// by it, from the Wayland platform and from the compositor's X server alike: under that X server the
// program has no Wayland connection of its own, so it opens one to the socket only to ask who listens.
#pragma once

#include <string>

#include "lock/lock_platform.h"

namespace kapu {

// The program name of the process at the other end of a connected AF_UNIX socket; empty when it cannot
// be told.
std::string PeerProgramName(int socket);

// The program name of the compositor that listens on the session's Wayland socket (WAYLAND_DISPLAY, a
// name in XDG_RUNTIME_DIR or an absolute path); empty without one, or when it cannot be told.
std::string WaylandCompositorName(const EnvLookup& env);

}  // namespace kapu

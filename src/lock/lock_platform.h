// Which window system the child lock runs on. Under a Wayland desktop an X11 program talks to the
// desktop's X server (Xwayland), whose keyboard grab the compositor may ignore without the program ever
// learning of it; on the Wayland platform the compositor answers the request for every key. So in a
// Wayland session the lock asks for Wayland (X11 only where Qt's Wayland plugin is missing), unless the
// user chose the window system.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kapu {

// Reads an environment variable; nullptr when it is not set.
using EnvLookup = std::function<const char*(const char* name)>;

// Whether the desktop session is a Wayland one.
bool InWaylandSession(const EnvLookup& env);

// Whether the command line asks for the child lock (--lock, or -lock as Qt also reads it).
bool AsksForChildLock(const std::vector<std::string>& args);

// The platform list to start Qt with, for QT_QPA_PLATFORM; empty: Qt's own choice stands. `args` is the
// whole command line, the program's name first.
std::string LockPlatform(const std::vector<std::string>& args, const EnvLookup& env);

}  // namespace kapu

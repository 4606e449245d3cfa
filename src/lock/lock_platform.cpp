#include "lock/lock_platform.h"

#include <string_view>

namespace kapu {
namespace {

bool IsSet(const EnvLookup& env, const char* name)
{
    const char* value = env(name);
    return value && *value;
}

// -platform NAME, -platform=NAME, and the same with two dashes, as Qt reads them.
bool ChoosesPlatform(const std::vector<std::string>& args)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--") break;
        if (arg.substr(0, 2) == "--") arg.remove_prefix(1);
        if (arg == "-platform" || arg.substr(0, 10) == "-platform=") return true;
    }
    return false;
}

}  // namespace

bool InWaylandSession(const EnvLookup& env)
{
    const char* type = env("XDG_SESSION_TYPE");
    return IsSet(env, "WAYLAND_DISPLAY") || (type && std::string_view(type) == "wayland");
}

bool AsksForChildLock(const std::vector<std::string>& args)
{
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--") break;
        if (args[i] == "--lock" || args[i] == "-lock") return true;
    }
    return false;
}

std::string LockPlatform(const std::vector<std::string>& args, const EnvLookup& env)
{
    if (!AsksForChildLock(args) || !InWaylandSession(env)) return {};
    // The user's own choice, on the command line or in the environment, stands.
    if (ChoosesPlatform(args) || IsSet(env, "QT_QPA_PLATFORM")) return {};
    return "wayland;xcb";
}

}  // namespace kapu

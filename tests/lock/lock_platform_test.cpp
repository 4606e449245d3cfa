/*
 * Runs LockPlatform over a table of command lines and environments, to check when a lock in a
 * Wayland session gets Qt's platform list and when the user's own choice or a missing lock option
 * prevents it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "lock/lock_platform.h"

namespace kapu {
namespace {

TEST(LockPlatformTest, AWaylandSessionLocksOnWaylandUnlessTheUserChose)
{
    using Env = std::map<std::string, std::string>;
    struct Case {
        std::vector<std::string> args;
        Env env;
        const char* platform;
    };
    const Env wayland{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    // Here the session type alone must tell that it is Wayland, as WAYLAND_DISPLAY is not set.
    const Env waylandByType{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}};
    const Env x11{{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", ""}};
    const Case cases[] = {
        {{"kapu", "--lock"}, wayland, "wayland;xcb"},
        {{"kapu", "-lock"}, waylandByType, "wayland;xcb"},
        {{"kapu", "--mute", "--lock"}, wayland, "wayland;xcb"},
        {{"kapu"}, wayland, ""},
        {{"kapu", "--lock"}, x11, ""},
        {{"kapu", "--lock", "-platform", "xcb"}, wayland, ""},
        {{"kapu", "-platform=xcb", "--lock"}, wayland, ""},
        {{"kapu", "--platform", "xcb", "--lock"}, wayland, ""},
        {{"kapu", "--lock"}, Env{{"WAYLAND_DISPLAY", "wayland-0"}, {"QT_QPA_PLATFORM", "xcb"}}, ""},
        {{"kapu", "--", "--lock"}, wayland, ""},
    };
    for (const Case& c : cases) {
        // Answers as getenv does, null for a variable that is not set; the pointer leads into the
        // case's own map, which outlives the call.
        const auto lookup = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        std::string line;
        // The rows have no names, so a failure is told by its command line.
        for (const std::string& arg : c.args) line += arg + " ";
        EXPECT_EQ(LockPlatform(c.args, lookup), c.platform) << line;
    }
}

}  // namespace
}  // namespace kapu

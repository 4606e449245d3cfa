/*
 * Learns the compositor's program name by connecting to its Wayland socket and asking the kernel
 * which process is at the other end. WaylandCompositorName builds the path from the environment,
 * passes the connected descriptor to PeerProgramName and closes it itself. Each failure on the way
 * ends in an empty string.
 */
#include "lock/posix/compositor_name.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

namespace kapu {

std::string PeerProgramName(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) return {};
    // The kernel cuts comm to 15 characters, so a longer program name comes back shortened.
    std::ifstream comm("/proc/" + std::to_string(peer.pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

std::string WaylandCompositorName(const EnvLookup& env)
{
    const char* display = env("WAYLAND_DISPLAY");
    if (!display || !*display) return {};
    std::string path = display;
    if (path.front() != '/') {
        const char* runtime = env("XDG_RUNTIME_DIR");
        if (!runtime || !*runtime) return {};
        path = std::string(runtime) + "/" + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero needs room too: of Linux's 108 bytes, a path may fill 107.
    if (path.size() >= sizeof address.sun_path) return {};
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // Not blocking: a compositor too busy to take the connection says nothing rather than stall the start.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return {};
    std::string name;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) name = PeerProgramName(fd);
    close(fd);
    return name;
}

}  // namespace kapu

// The compositor told by the process that listens on the session's Wayland socket: here the test itself
// listens, so the name told is its own.
#include "lock/posix/compositor_name.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace kapu {
namespace {

// The kernel keeps at most 15 characters of a name in comm, so the expected name is read from
// there too: the test program's file name may be longer.
std::string OwnName()
{
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

class CompositorNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, since mkdtemp puts the name it made in place of the X's.
        char dir[] = "/tmp/kapu-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        m_dir = dir;
        m_listening = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(m_listening, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = m_dir + "/wayland-7";
        // The path takes 34 characters and its end, well within the 108 bytes Linux has for it.
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(bind(m_listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Connections wait in the queue, so the lookup can run in this same thread with no accept.
        ASSERT_EQ(listen(m_listening, 4), 0);
    }
    // Runs after a failed SetUp as well, hence the check for -1. Closing a socket leaves its file
    // behind, and rmdir takes only an empty folder, so the file goes first.
    void TearDown() override
    {
        if (m_listening >= 0) close(m_listening);
        unlink((m_dir + "/wayland-7").c_str());
        rmdir(m_dir.c_str());
    }

    std::string NameWith(std::map<std::string, std::string> values) const
    {
        // The map is this call's own copy, so the pointers handed out stay good until the lookup
        // returns.
        return WaylandCompositorName([&values](const char* name) -> const char* {
            const auto found = values.find(name);
            return found == values.end() ? nullptr : found->second.c_str();
        });
    }

    std::string m_dir;
    int m_listening = -1;
};

TEST_F(CompositorNameTest, TellsWhoListensOnTheSocketNamedOrAtItsPath)
{
    ASSERT_FALSE(OwnName().empty());
    EXPECT_EQ(NameWith({{"XDG_RUNTIME_DIR", m_dir}, {"WAYLAND_DISPLAY", "wayland-7"}}), OwnName());
    // An absolute path stands by itself, with no runtime folder set.
    EXPECT_EQ(NameWith({{"WAYLAND_DISPLAY", m_dir + "/wayland-7"}}), OwnName());
}

TEST_F(CompositorNameTest, TellsNothingWithoutAListeningSocket)
{
    EXPECT_EQ(NameWith({}), "");
    EXPECT_EQ(NameWith({{"XDG_RUNTIME_DIR", m_dir}, {"WAYLAND_DISPLAY", ""}}), "");
    EXPECT_EQ(NameWith({{"WAYLAND_DISPLAY", "wayland-7"}}), "") << "a name without the runtime folder";
    // The folder is right, but only wayland-7 exists in it.
    EXPECT_EQ(NameWith({{"XDG_RUNTIME_DIR", m_dir}, {"WAYLAND_DISPLAY", "wayland-8"}}), "");
    EXPECT_EQ(NameWith({{"WAYLAND_DISPLAY", "/" + std::string(200, 'x')}}), "") << "longer than a socket's path";
    EXPECT_EQ(PeerProgramName(-1), "");
}

}  // namespace
}  // namespace kapu

/*
 * Passes file operations straight to the system through one shared object that holds no state.
 * Results and errno reach the caller unchanged, which the linking code in publish.cpp relies on to
 * tell a taken name from other failures.
 */
#include "bmp/file_system.h"

#if !defined(_WIN32)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kapu {
namespace {

class SystemCalls final : public FileSystem {
public:
    int OpenAt(int folderFd, const char* name, int flags, mode_t mode) override
    {
        return ::openat(folderFd, name, flags, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int Sync(int fd) override { return ::fsync(fd); }
    int ChangeMode(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
    int LinkAt(int fromFolderFd, const char* from, int toFolderFd, const char* to, int flags) override
    {
        return ::linkat(fromFolderFd, from, toFolderFd, to, flags);
    }
    int RenameAt(int fromFolderFd, const char* from, int toFolderFd, const char* to) override
    {
        return ::renameat(fromFolderFd, from, toFolderFd, to);
    }
    int UnlinkAt(int folderFd, const char* name, int flags) override { return ::unlinkat(folderFd, name, flags); }
    int Close(int fd) override { return ::close(fd); }
    // Once this succeeds the stream owns fd: fclose closes it, so Close must not be called on it
    // as well.
    std::FILE* StreamFor(int fd) override { return ::fdopen(fd, "wb"); }
    // Lets PublishUnnamedFile link and rename in a vfork child.
    bool OnlySystemCalls() const override { return true; }
};

}  // namespace

FileSystem& SystemFileSystem()
{
    static SystemCalls calls;
    return calls;
}

}  // namespace kapu
#endif

// The seam every change a save makes to the disk goes through: the system's own calls in the program,
// a recording in the tests that rebuild what a power cut may leave of a save.
#pragma once

#if !defined(_WIN32)
#include <sys/types.h>

#include <cstddef>
#include <cstdio>

namespace kapu {

class FileSystem {
public:
    virtual ~FileSystem() = default;

    // As openat(2), write(2), fsync(2), fchmod(2), linkat(2), renameat(2), unlinkat(2) and close(2).
    virtual int OpenAt(int folderFd, const char* name, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* data, std::size_t size) = 0;
    virtual int Sync(int fd) = 0;
    virtual int ChangeMode(int fd, mode_t mode) = 0;
    virtual int LinkAt(int fromFolderFd, const char* from, int toFolderFd, const char* to, int flags) = 0;
    virtual int RenameAt(int fromFolderFd, const char* from, int toFolderFd, const char* to) = 0;
    virtual int UnlinkAt(int folderFd, const char* name, int flags) = 0;
    virtual int Close(int fd) = 0;

    // A stream that writes to fd through Write and closes it through Close when it is closed. nullptr
    // when none can be had; fd then stays open.
    virtual std::FILE* StreamFor(int fd) = 0;

    // True when each operation is no more than its system call, so that it may run in a child that
    // shares this process's memory (no allocation, no locks).
    virtual bool OnlySystemCalls() const = 0;
};

// The system's own calls; streams are ordinary ones on the descriptor.
FileSystem& SystemFileSystem();

}  // namespace kapu
#endif

// The file calls of a POSIX system: descriptors, the *at(2) calls on the folder's descriptor, unnamed
// files from O_TMPFILE, and a vfork(2) child for the steps that must not be cut in two.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "bmp/file_system.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;

// A new file gets the usual permissions (the umask applies).
constexpr mode_t kNewFileMode = 0666;

int Fd(FileSystem::Handle handle) { return static_cast<int>(handle); }
FileSystem::Handle FromFd(int fd) { return fd < 0 ? FileSystem::kNoHandle : fd; }

// "/proc/self/fd/N" written into `into`, without allocating: the link may be made in a vfork child.
const char* ProcPathOf(int fd, char (&into)[32])
{
    constexpr char kPrefix[] = "/proc/self/fd/";
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + fd % 10);
        fd /= 10;
    } while (fd > 0 && count < 11);
    std::size_t at = 0;
    for (const char c : kPrefix)
        if (c) into[at++] = c;
    while (count > 0) into[at++] = digits[--count];
    into[at] = '\0';
    return into;
}

class SystemCalls final : public FileSystem {
public:
    Handle OpenFolder(const fs::path& folder) override
    {
        return FromFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    }
    Handle CreateUnnamed(Handle folder) override
    {
#if defined(O_TMPFILE)
        return FromFd(::openat(Fd(folder), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode));
#else
        (void)folder;
        errno = EOPNOTSUPP;
        return kNoHandle;
#endif
    }
    Handle CreateNamed(Handle folder, const fs::path& name) override
    {
        return FromFd(::openat(Fd(folder), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode));
    }
    std::ptrdiff_t Write(Handle file, const void* data, std::size_t size) override
    {
        return ::write(Fd(file), data, size);
    }
    bool Sync(Handle fileOrFolder) override { return ::fsync(Fd(fileOrFolder)) == 0; }
    bool Link(Handle file, Handle folder, const fs::path& name) override
    {
        // Through /proc any process may link the file; without it, one with the right to look files up
        // by descriptor can.
        char self[32];
        if (::linkat(AT_FDCWD, ProcPathOf(Fd(file), self), Fd(folder), name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        return errno != EEXIST && ::linkat(Fd(file), "", Fd(folder), name.c_str(), AT_EMPTY_PATH) == 0;
    }
    bool Rename(Handle folder, const fs::path& from, const fs::path& to) override
    {
        return ::renameat(Fd(folder), from.c_str(), Fd(folder), to.c_str()) == 0;
    }
    bool Remove(Handle folder, const fs::path& name) override { return ::unlinkat(Fd(folder), name.c_str(), 0) == 0; }
    bool Close(Handle fileOrFolder) override { return ::close(Fd(fileOrFolder)) == 0; }

    bool MayWrite(const fs::path& file) override { return ::access(file.c_str(), W_OK) == 0; }
    void KeepAccessOf(const fs::path& original, Handle file) override
    {
        struct stat st = {};
        if (::stat(original.c_str(), &st) == 0) ::fchmod(Fd(file), st.st_mode & 07777);
    }
    bool Names(Handle folder, const fs::path& name, Handle file) override
    {
        struct stat opened = {};
        struct stat named = {};
        return ::fstat(Fd(file), &opened) == 0 &&
               ::fstatat(Fd(folder), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && opened.st_dev == named.st_dev &&
               opened.st_ino == named.st_ino;
    }

    std::FILE* StreamFor(Handle file) override
    {
        const int fd = ::fcntl(Fd(file), F_DUPFD_CLOEXEC, 0);
        if (fd < 0) return nullptr;
        std::FILE* stream = ::fdopen(fd, "wb");
        if (!stream) ::close(fd);
        return stream;
    }

    void RunUninterrupted(void (*steps)(void* context), void* context) override
    {
        // The child starts with every signal blocked (a kill -9 aside), and this process waits for it.
        // The signals that arrive meanwhile are delivered here once the steps are done.
        sigset_t all, previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        const pid_t child = ::vfork();
        if (child == 0) {
            steps(context);
            ::_exit(0);
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        if (child < 0) {
            steps(context);  // no child to be had: the steps run here
            return;
        }
        while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
};

}  // namespace

FileSystem& SystemFileSystem()
{
    static SystemCalls calls;
    return calls;
}

}  // namespace kapu

#include "bmp/safe_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(_WIN32)
#include <io.h>
#include <process.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kapu {

namespace fs = std::filesystem;

std::FILE* OpenRegularFileForReading(const char* fileName)
{
#if defined(_WIN32)
    std::error_code ec;
    if (!fs::is_regular_file(fs::path(fileName), ec)) return nullptr;
    return std::fopen(fileName, "rb");
#else
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) ::close(fd);
    return file;
#endif
}

ReplacingFile::ReplacingFile(const char* target)
{
    std::error_code ec;
    fs::path path = fs::path(target);
    // A link is written through, as opening the link itself would: its destination is replaced.
    if (fs::is_symlink(path, ec)) {
        path = fs::weakly_canonical(path, ec);
        if (ec) return;
    }
    const fs::file_status status = fs::status(path, ec);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) return;  // a directory, a FIFO, a device: never replaced
    m_target = path.string();
#if defined(_WIN32)
    if (exists && (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none) return;
    m_temporary = m_target + ".tmp" + std::to_string(_getpid());
    m_file = std::fopen(m_temporary.c_str(), "wb");
#else
    // A picture the user has made read-only stays protected, as it would against writing in place.
    if (exists && ::access(m_target.c_str(), W_OK) != 0) return;
    std::string pattern = m_target + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return;
    m_temporary = pattern;
    // mkstemp makes the file private; give it the permissions the old file had, or a new file's.
    struct stat st {};
    if (exists && ::stat(m_target.c_str(), &st) == 0) {
        ::fchmod(fd, st.st_mode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
        ::close(fd);
        std::remove(m_temporary.c_str());
        m_temporary.clear();
    }
#endif
}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard()
{
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    if (!m_temporary.empty()) std::remove(m_temporary.c_str());
    m_temporary.clear();
}

bool ReplacingFile::Commit()
{
    if (!m_file) return false;
    bool ok = std::fflush(m_file) == 0;
#if defined(_WIN32)
    ok = ok && _commit(_fileno(m_file)) == 0;
#else
    ok = ok && ::fsync(::fileno(m_file)) == 0;
#endif
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    if (!ok) {
        Discard();
        return false;
    }
    std::error_code ec;
    fs::rename(fs::path(m_temporary), fs::path(m_target), ec);
    if (ec) {
        Discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

}  // namespace kapu

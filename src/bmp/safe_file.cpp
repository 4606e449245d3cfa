#include "bmp/safe_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "bmp/publish.h"
#include "bmp/temporary_names.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kapu {

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;  // random names that are all taken mean something else is wrong

}  // namespace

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
    struct stat st = {};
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

#if defined(_WIN32)
ReplacingFile::ReplacingFile(const char* target, Temporary kind)
#else
ReplacingFile::ReplacingFile(const char* target, Temporary kind, FileSystem& files) : m_files(&files)
#endif
{
    // A link is written through, as opening the link itself would: its destination is replaced, or
    // made when it does not exist yet.
    const std::optional<fs::path> resolved = FollowLinks(fs::path(target));
    if (!resolved || !resolved->has_filename()) return;
    m_folder = resolved->has_parent_path() ? resolved->parent_path().string() : std::string(".");
    m_targetName = resolved->filename().string();
#if defined(_WIN32)
    (void)kind;  // a named temporary only
    std::error_code ec;
    const fs::file_status status = fs::status(*resolved, ec);
    m_targetExisted = fs::exists(status);
    if (m_targetExisted && !fs::is_regular_file(status)) return;  // a directory, a device: never replaced
    if (m_targetExisted && (status.permissions() & fs::perms::owner_write) == fs::perms::none) return;
    for (const std::string& name : StaleTemporaries(m_folder, m_targetName))
        std::remove((fs::path(m_folder) / name).string().c_str());
    for (int attempt = 0; attempt < kNameAttempts && !m_file; ++attempt) {
        const std::string name = TemporaryNameFor(m_targetName);
        const int fd = ::_open((fs::path(m_folder) / name).string().c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                               _S_IREAD | _S_IWRITE);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return;
        }
        m_temporary = name;
        m_file = ::_fdopen(fd, "wb");
        if (!m_file) {
            ::_close(fd);
            Discard();
            return;
        }
    }
#else
    const std::string path = resolved->string();
    struct stat st = {};
    m_targetExisted = ::stat(path.c_str(), &st) == 0;
    if (m_targetExisted && !S_ISREG(st.st_mode)) return;  // a directory, a FIFO, a device: never replaced
    // A picture the user has made read-only stays protected, as it would against writing in place.
    if (m_targetExisted && ::access(path.c_str(), W_OK) != 0) return;
    m_folderFd = m_files->OpenAt(AT_FDCWD, m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (m_folderFd < 0) return;
    for (const std::string& name : StaleTemporaries(m_folder, m_targetName))
        m_files->UnlinkAt(m_folderFd, name.c_str(), 0);

    // A new file gets the usual permissions (the umask applies); a replaced one keeps its own.
    constexpr mode_t kNewFileMode = 0666;
    int fd = -1;
#if defined(O_TMPFILE)
    if (kind == Temporary::Unnamed) {
        fd = m_files->OpenAt(m_folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, kNewFileMode);
        m_unnamed = fd >= 0;
    }
#else
    (void)kind;
#endif
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        const std::string name = TemporaryNameFor(m_targetName);
        fd = m_files->OpenAt(m_folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd >= 0) m_temporary = name;
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return;
    m_fd = fd;
    if (m_targetExisted) m_files->ChangeMode(fd, st.st_mode & 07777);
    m_file = m_files->StreamFor(fd);
    if (!m_file) Discard();
#endif
}

ReplacingFile::~ReplacingFile() { Discard(); }

void ReplacingFile::Discard()
{
#if defined(_WIN32)
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
    if (!m_temporary.empty()) std::remove((fs::path(m_folder) / m_temporary).string().c_str());
#else
    if (m_file)
        std::fclose(m_file);  // closes m_fd too
    else if (m_fd >= 0)
        m_files->Close(m_fd);
    m_file = nullptr;
    m_fd = -1;
    if (!m_temporary.empty() && m_folderFd >= 0) m_files->UnlinkAt(m_folderFd, m_temporary.c_str(), 0);
    if (m_folderFd >= 0) m_files->Close(m_folderFd);
    m_folderFd = -1;
#endif
    m_temporary.clear();
}

bool ReplacingFile::Commit()
{
    if (!m_file) return false;
    bool ok = std::fflush(m_file) == 0;
#if defined(_WIN32)
    ok = ok && ::_commit(::_fileno(m_file)) == 0;
    ok = (std::fclose(m_file) == 0) && ok;
    m_file = nullptr;
    std::error_code ec;
    if (ok) fs::rename(fs::path(m_folder) / m_temporary, fs::path(m_folder) / m_targetName, ec);
    ok = ok && !ec;
    if (ok) m_temporary.clear();
#else
    ok = ok && m_files->Sync(m_fd) == 0 && Publish();
    // The new name is on disk only once the folder is: a failure here leaves the new picture in place,
    // which a later sync of the folder will keep.
    if (ok) m_files->Sync(m_folderFd);
#endif
    Discard();
    return ok;
}

#if !defined(_WIN32)
bool ReplacingFile::Publish()
{
    if (m_unnamed) return PublishUnnamedFile(*m_files, m_fd, m_folderFd, m_targetName, m_targetExisted);
    if (m_files->RenameAt(m_folderFd, m_temporary.c_str(), m_folderFd, m_targetName.c_str()) != 0) return false;
    m_temporary.clear();
    return true;
}
#endif

}  // namespace kapu

// The file calls of Windows: wide paths throughout (a folder's name in any script), a named temporary
// flushed with FlushFileBuffers, then moved over the target with the move on the disk before the call
// returns. Windows has no unnamed files and no child sharing the memory, so those steps run here.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// After windows.h, whose types they use.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "bmp/file_system.h"
#include "bmp/temporary_names.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;

// FileRenameInfoEx and its flags, which mingw-w64 declares only for newer target versions than ours.
constexpr FILE_INFO_BY_HANDLE_CLASS kFileRenameInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(22);
constexpr DWORD kRenameReplaceIfExists = 0x1;
constexpr DWORD kRenamePosixSemantics = 0x2;
constexpr int kAsideAttempts = 8;  // random names that are all taken mean something else is wrong

HANDLE Win(FileSystem::Handle handle) { return reinterpret_cast<HANDLE>(handle); }
FileSystem::Handle FromWin(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? FileSystem::kNoHandle : reinterpret_cast<FileSystem::Handle>(handle);
}

// errno for the system's reason, as the callers tell a taken name from other failures.
void SetErrno()
{
    switch (::GetLastError()) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: errno = EEXIST; break;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: errno = ENOENT; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: errno = EACCES; break;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: errno = ENOSPC; break;
    default: errno = EIO; break;
    }
}

bool Succeeded(BOOL ok)
{
    if (!ok) SetErrno();
    return ok != FALSE;
}

// The rename that replaces a file open elsewhere (when it is shared for deleting) as one step: the
// system's POSIX semantics (Windows 10 1709 and later, on NTFS). False where the system has none.
bool ReplaceOpenTarget(const fs::path& source, const fs::path& target)
{
    const HANDLE file = ::CreateFileW(source.c_str(), DELETE | GENERIC_WRITE | SYNCHRONIZE, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::wstring& name = target.native();
    std::vector<std::uint8_t> buffer(sizeof(FILE_RENAME_INFO) + name.size() * sizeof(wchar_t));
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    info->Flags = kRenameReplaceIfExists | kRenamePosixSemantics;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(name.size() * sizeof(wchar_t));
    std::copy(name.begin(), name.end(), info->FileName);
    const bool renamed = ::SetFileInformationByHandle(file, kFileRenameInfoEx, info, static_cast<DWORD>(buffer.size()));
    if (renamed) ::FlushFileBuffers(file);  // the new name with the file's own metadata
    ::CloseHandle(file);
    return renamed;
}

// The old file moved aside under a temporary's name, the new one moved in, the old one removed (the
// system does so once the other program closes it; the next save removes the name if it is still
// there). Should the new one not move in, the old one goes back.
bool MoveAsideAndIn(const fs::path& source, const fs::path& target)
{
    fs::path aside;
    for (int attempt = 0; attempt < kAsideAttempts && aside.empty(); ++attempt) {
        const fs::path candidate = target.parent_path() / TemporaryNameFor(target.filename());
        if (::MoveFileExW(target.c_str(), candidate.c_str(), MOVEFILE_WRITE_THROUGH)) {
            aside = candidate;
        } else if (::GetLastError() != ERROR_ALREADY_EXISTS && ::GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    if (aside.empty()) return Succeeded(FALSE);
    if (!::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD error = ::GetLastError();
        ::MoveFileExW(aside.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
        ::SetLastError(error);
        return Succeeded(FALSE);
    }
    ::DeleteFileW(aside.c_str());
    return true;
}

bool SameFile(HANDLE a, HANDLE b)
{
    BY_HANDLE_FILE_INFORMATION x = {}, y = {};
    return ::GetFileInformationByHandle(a, &x) && ::GetFileInformationByHandle(b, &y) &&
           x.dwVolumeSerialNumber == y.dwVolumeSerialNumber && x.nFileIndexHigh == y.nFileIndexHigh &&
           x.nFileIndexLow == y.nFileIndexLow;
}

class SystemCalls final : public FileSystem {
public:
    Handle OpenFolder(const fs::path& folder) override
    {
        // The folder's handle stands for it in the later calls, which name its files by the folder's path;
        // opening it says at once whether there is such a folder.
        const HANDLE handle =
            ::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            SetErrno();
            return kNoHandle;
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_folders[handle] = folder;
        return FromWin(handle);
    }
    Handle CreateUnnamed(Handle) override
    {
        errno = EOPNOTSUPP;
        return kNoHandle;
    }
    Handle CreateNamed(Handle folder, const fs::path& name) override
    {
        const HANDLE handle = ::CreateFileW(PathIn(folder, name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) SetErrno();
        return FromWin(handle);
    }
    std::ptrdiff_t Write(Handle file, const void* data, std::size_t size) override
    {
        DWORD written = 0;
        const DWORD chunk = size > MAXDWORD ? MAXDWORD : static_cast<DWORD>(size);
        if (!Succeeded(::WriteFile(Win(file), data, chunk, &written, nullptr))) return -1;
        return static_cast<std::ptrdiff_t>(written);
    }
    bool Sync(Handle fileOrFolder) override
    {
        // A folder's names are on the disk already: every move is made with MOVEFILE_WRITE_THROUGH.
        if (IsFolder(fileOrFolder)) return true;
        return Succeeded(::FlushFileBuffers(Win(fileOrFolder)));
    }
    bool Link(Handle, Handle, const fs::path&) override
    {
        errno = EOPNOTSUPP;  // no unnamed files to link
        return false;
    }
    bool Rename(Handle folder, const fs::path& from, const fs::path& to) override
    {
        const fs::path source = PathIn(folder, from), target = PathIn(folder, to);
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        // A target another program has open cannot be moved over in the classic way, whatever it shares.
        // Where it shares deleting (as a viewer reading it may), Windows 10's own rename can; elsewhere
        // (FAT, an older system, Wine) the old file is moved aside first and then removed, which holds
        // its name only for as long as that program keeps it open. A program that does not share
        // deleting holds the name: the save fails, and all stays as it was.
        const DWORD moveError = ::GetLastError();
        if (moveError != ERROR_ACCESS_DENIED && moveError != ERROR_SHARING_VIOLATION) return Succeeded(FALSE);
        return ReplaceOpenTarget(source, target) || MoveAsideAndIn(source, target);
    }
    bool Remove(Handle folder, const fs::path& name) override
    {
        return Succeeded(::DeleteFileW(PathIn(folder, name).c_str()));
    }
    bool Close(Handle fileOrFolder) override
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_folders.erase(Win(fileOrFolder));
        }
        return Succeeded(::CloseHandle(Win(fileOrFolder)));
    }

    bool MayWrite(const fs::path& file) override
    {
        const DWORD attributes = ::GetFileAttributesW(file.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
        // The file's own access rights, asked by opening it for writing (which changes nothing). A program
        // that holds it without sharing its writing does not take the right away: the move decides.
        const HANDLE handle =
            ::CreateFileW(file.c_str(), FILE_WRITE_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_SHARING_VIOLATION;
        ::CloseHandle(handle);
        return true;
    }
    // A new file takes the rights its folder hands on, as the file it replaces had (a read-only one is
    // never replaced); where ReplaceFileW replaces, it keeps the old file's own.
    void KeepAccessOf(const fs::path&, Handle) override {}
    bool Names(Handle folder, const fs::path& name, Handle file) override
    {
        const HANDLE named =
            ::CreateFileW(PathIn(folder, name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (named == INVALID_HANDLE_VALUE) return false;
        const bool same = SameFile(named, Win(file));
        ::CloseHandle(named);
        return same;
    }

    std::FILE* StreamFor(Handle file) override
    {
        HANDLE own = nullptr;
        const HANDLE process = ::GetCurrentProcess();
        if (!::DuplicateHandle(process, Win(file), process, &own, 0, FALSE, DUPLICATE_SAME_ACCESS)) return nullptr;
        const int fd = ::_open_osfhandle(reinterpret_cast<std::intptr_t>(own), _O_WRONLY | _O_BINARY);
        if (fd < 0) {
            ::CloseHandle(own);
            return nullptr;
        }
        std::FILE* stream = ::_fdopen(fd, "wb");
        if (!stream) ::_close(fd);
        return stream;
    }

    void RunUninterrupted(void (*steps)(void* context), void* context) override { steps(context); }

private:
    bool IsFolder(Handle handle)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_folders.count(Win(handle)) > 0;
    }
    fs::path PathIn(Handle folder, const fs::path& name)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_folders.find(Win(folder));
        return found == m_folders.end() ? name : found->second / name;
    }

    std::mutex m_mutex;  // the folders are opened by every thread that saves
    std::map<HANDLE, fs::path> m_folders;
};

}  // namespace

FileSystem& SystemFileSystem()
{
    static SystemCalls calls;
    return calls;
}

}  // namespace kapu

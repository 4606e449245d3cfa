// The seam every change a save makes to the disk goes through: the system's own calls in the program
// (bmp/posix/, bmp/windows/), a recording in the tests that rebuild what a power cut may leave of a save.
// Files and folders are named by paths and handles, whatever the system calls them; a failure leaves its
// reason in errno (EEXIST for a name that is taken, EOPNOTSUPP for what the system cannot do).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace kapu {

class FileSystem {
public:
    // An open file or folder, as the system numbers it.
    using Handle = std::intptr_t;
    static constexpr Handle kNoHandle = -1;

    virtual ~FileSystem() = default;

    // A folder to make, name and remove files in.
    virtual Handle OpenFolder(const std::filesystem::path& folder) = 0;
    // A new file in the folder, open for writing: without a name (where the system has such files) or
    // with one that was free.
    virtual Handle CreateUnnamed(Handle folder) = 0;
    virtual Handle CreateNamed(Handle folder, const std::filesystem::path& name) = 0;
    // As many bytes as were written, or -1.
    virtual std::ptrdiff_t Write(Handle file, const void* data, std::size_t size) = 0;
    // A file's data, or a folder's names, on the disk.
    virtual bool Sync(Handle fileOrFolder) = 0;
    // Gives an unnamed file a name in the folder (never over one that is taken).
    virtual bool Link(Handle file, Handle folder, const std::filesystem::path& name) = 0;
    // Moves a name to another, replacing what that names; on the disk once the folder is synced.
    virtual bool Rename(Handle folder, const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    virtual bool Remove(Handle folder, const std::filesystem::path& name) = 0;
    virtual bool Close(Handle fileOrFolder) = 0;

    // Whether this process may write the file, and giving a new file the access rights of the one it is
    // to replace: asked of the system, never recorded.
    virtual bool MayWrite(const std::filesystem::path& file) = 0;
    virtual void KeepAccessOf(const std::filesystem::path& original, Handle file) = 0;
    // Whether the name in the folder is that file.
    virtual bool Names(Handle folder, const std::filesystem::path& name, Handle file) = 0;

    // A buffered stream whose writes reach the file; closing it leaves the file open. nullptr when none
    // can be had.
    virtual std::FILE* StreamFor(Handle file) = 0;

    // Runs the steps so that nothing but a kill can stop them half-way: in a child process that shares
    // this one's memory, where the system has such children, and that may then only make the system's
    // calls (nothing allocated, no locks). Anywhere else, or for anything but the system's calls, here.
    virtual void RunUninterrupted(void (*steps)(void* context), void* context) = 0;
};

// The system's own calls.
FileSystem& SystemFileSystem();

}  // namespace kapu

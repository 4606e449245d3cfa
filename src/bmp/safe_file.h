// Files opened for the picture code: reading only regular files and never blocking, and replacing a
// file only once its new contents are complete on disk.
#pragma once

#include <cstdio>
#include <filesystem>

#include "bmp/file_system.h"

namespace kapu {

// Opens a regular file for reading ("rb"); nullptr for anything else (missing, a directory, a FIFO, a
// device), without waiting on it. Another program may still replace or remove the file meanwhile.
std::FILE* OpenRegularFileForReading(const std::filesystem::path& fileName);

// Writes a file beside its target and moves it into place at Commit(). Until then, and whenever
// something fails, the target stays exactly as it was. The new contents go to a file without a name
// where the system offers one, so a process that dies half-way leaves nothing behind; elsewhere to a
// named temporary "NAME.XXXXXX", and the next save to the same target removes any that were left.
// Every change to the folder goes through a FileSystem: the system's calls unless one is given.
class ReplacingFile {
public:
    enum class Temporary {
        Unnamed,  // where the file system allows it, a named one otherwise
        Named,
    };

    explicit ReplacingFile(const std::filesystem::path& target, Temporary kind = Temporary::Unnamed,
                           FileSystem& files = SystemFileSystem());
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to, or nullptr when no temporary file could be made (or the target is
    // something that may not be replaced: not a regular file, or one we may not write).
    std::FILE* Stream() const { return m_stream; }
    // Flushes, syncs to disk, moves the file into place and syncs the folder. False on any failure
    // before the move, which then leaves the target as it was.
    bool Commit();

private:
    void Discard();
    bool Publish();

    FileSystem* m_files;
    std::filesystem::path m_targetName;  // the target's name in its folder, links followed
    std::filesystem::path m_temporary;   // the named temporary, once there is one
    std::FILE* m_stream = nullptr;
    FileSystem::Handle m_file = FileSystem::kNoHandle;
    FileSystem::Handle m_folder = FileSystem::kNoHandle;
    bool m_targetExisted = false;
    bool m_unnamed = false;
};

}  // namespace kapu

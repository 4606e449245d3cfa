// Files opened for the picture code: reading only regular files and never blocking, and replacing a
// file only once its new contents are complete on disk.
#pragma once

#include <cstdio>
#include <string>

namespace kapu {

// Opens a regular file for reading ("rb"); nullptr for anything else (missing, a directory, a FIFO, a
// device), without waiting on it.
std::FILE* OpenRegularFileForReading(const char* fileName);

// Writes a file beside its target and moves it into place at Commit(). Until then, and whenever
// something fails, the target stays exactly as it was. The new contents go to a file without a name
// where the system offers one, so a process that dies half-way leaves nothing behind; elsewhere to a
// named temporary "NAME.XXXXXX", and the next save to the same target removes any that were left.
class ReplacingFile {
public:
    enum class Temporary {
        Unnamed,  // where the file system allows it, a named one otherwise
        Named,
    };

    explicit ReplacingFile(const char* target, Temporary kind = Temporary::Unnamed);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to, or nullptr when no temporary file could be made (or the target is
    // something that may not be replaced: not a regular file, or one we may not write).
    std::FILE* Stream() const { return m_file; }
    // Flushes, syncs to disk, moves the file into place and syncs the folder. False on any failure
    // before the move, which then leaves the target as it was.
    bool Commit();

private:
    void Discard();
#if !defined(_WIN32)
    bool Publish();
#endif

    std::string m_folder;      // where the target is, links followed
    std::string m_targetName;  // its name in that folder
    std::string m_temporary;   // the named temporary, once there is one
    std::FILE* m_file = nullptr;
    bool m_targetExisted = false;
#if !defined(_WIN32)
    int m_folderFd = -1;
    bool m_unnamed = false;
#endif
};

}  // namespace kapu

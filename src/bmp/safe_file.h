// Files opened for the picture code: reading only regular files and never blocking, and replacing a
// file only once its new contents are complete on disk.
#pragma once

#include <cstdio>
#include <string>

namespace kapu {

// Opens a regular file for reading ("rb"); nullptr for anything else (missing, a directory, a FIFO, a
// device), without waiting on it.
std::FILE* OpenRegularFileForReading(const char* fileName);

// Writes a file next to its target and moves it into place at Commit(). Until then, and whenever
// something fails, the target stays exactly as it was; an uncommitted temporary file is removed.
class ReplacingFile {
public:
    explicit ReplacingFile(const char* target);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The stream to write to, or nullptr when the temporary file could not be made (or the target is
    // something that may not be replaced: not a regular file, or one we may not write).
    std::FILE* Stream() const { return m_file; }
    // Flushes, syncs to disk, closes and renames over the target. False on any failure.
    bool Commit();

private:
    void Discard();

    std::string m_target;
    std::string m_temporary;
    std::FILE* m_file = nullptr;
};

}  // namespace kapu

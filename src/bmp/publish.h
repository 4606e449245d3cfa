// Giving a complete unnamed file (made with O_TMPFILE) its target's name, on systems that have them.
#pragma once

#include <string>

namespace kapu {

class FileSystem;

// Links the open, unnamed file into the folder under targetName, replacing what is there: straight to
// that name when there was no target, else to a temporary name that is then renamed over the target.
// The two steps run in a child process that this one waits for, so a signal that ends this process
// between them cannot leave the temporary behind (here instead when `files` is more than the system's
// calls). True once the target is the file.
bool PublishUnnamedFile(FileSystem& files, int fileFd, int folderFd, const std::string& targetName, bool targetExisted);

}  // namespace kapu

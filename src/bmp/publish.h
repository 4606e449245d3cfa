// Giving a complete unnamed file its target's name, on systems that have such files.
#pragma once

#include <filesystem>

#include "bmp/file_system.h"

namespace kapu {

// Links the open, unnamed file into the folder under targetName, replacing what is there: straight to
// that name when there was no target, else to a temporary name that is then renamed over the target.
// The two steps run uninterrupted (FileSystem::RunUninterrupted), so a signal that ends this process
// between them cannot leave the temporary behind. True once the target is the file.
bool PublishUnnamedFile(FileSystem& files, FileSystem::Handle file, FileSystem::Handle folder,
                        const std::filesystem::path& targetName, bool targetExisted);

}  // namespace kapu

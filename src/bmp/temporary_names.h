// The names of the temporary files a save writes beside its target, and where a save really goes.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace kapu {

// "NAME.XXXXXX": the target's file name, a dot and six random letters or digits.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& targetName);
bool IsTemporaryNameOf(const std::filesystem::path& fileName, const std::filesystem::path& targetName);

// The regular files in the folder whose names follow that pattern for this target: temporaries left by
// a save that died before it could finish, for the next save to remove.
std::vector<std::filesystem::path> StaleTemporaries(const std::filesystem::path& folder,
                                                    const std::filesystem::path& targetName);

// The path a write to `path` reaches: symbolic links are followed, also to a destination that does not
// exist yet. Nothing for a chain of links that does not end (or cannot be read).
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path path);

}  // namespace kapu

// Where the pictures are kept: a folder "KAPU" in the desktop's Pictures folder, as the user's
// user-dirs.dirs names it (in the desktop's language: ~/Bilder on a German desktop), ~/Pictures where it
// names none or names the home folder itself.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kapu {

inline constexpr const char* kKeptPicturesFolderName = "KAPU";

// The XDG_PICTURES_DIR line of a user-dirs.dirs text ("$HOME/Bilder" or an absolute path, in double
// quotes, with backslash escapes): the folder it names, or nothing when it names none.
std::optional<std::filesystem::path> PicturesDirFromUserDirs(std::string_view userDirs, const std::string& home);

// Reads a variable of the environment: empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char* name)>;

// The desktop's Pictures folder: $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs when that is
// not set), home/Pictures where that names none or names the home folder itself.
std::filesystem::path DesktopPicturesDir(const EnvironmentLookup& environment);

// What --pictures asks for: the desktop's Pictures folder's KAPU (no option), none ("none"), or the
// folder named. Nothing for "none".
std::optional<std::filesystem::path> KeptPicturesFolder(const std::optional<std::string>& option,
                                                        const EnvironmentLookup& environment);

}  // namespace kapu

// Where the pictures are kept: a folder "KAPU" in the user's Pictures folder as the system names it. On
// Linux the user-dirs.dirs file names it (in the desktop's language: ~/Bilder on a German desktop), and
// ~/Pictures where it names none or names the home folder itself; on Windows the Pictures known folder,
// wherever the user moved it. Never a relative folder: with no home there is none.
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
// not set), home/Pictures where that names none or names the home folder itself. Nothing where HOME is
// not an absolute folder and the file names none.
std::optional<std::filesystem::path> DesktopPicturesDir(const EnvironmentLookup& environment);

// The user's Pictures folder as this system names it (keep/posix/, keep/windows/); nothing when it
// names none.
std::optional<std::filesystem::path> SystemPicturesDir();

// What --pictures (UTF-8) asks for: KAPU in the Pictures folder (no option), none ("none"), or the
// folder named. Nothing for "none", and nothing for no option when there is no Pictures folder.
std::optional<std::filesystem::path> KeptPicturesFolder(const std::optional<std::string>& option,
                                                        const std::optional<std::filesystem::path>& picturesDir);

}  // namespace kapu

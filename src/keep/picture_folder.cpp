/*
 * Works out the folder pictures are kept in, touching the file system only to read and compare.
 * DesktopPicturesDir takes the home and configuration folders from the environment lookup, passes
 * the text of user-dirs.dirs to PicturesDirFromUserDirs, and falls back to Pictures under the
 * home. KeptPicturesFolder then combines a Pictures folder given by its caller with the user's
 * option. An empty optional means there is no folder.
 */
#include "keep/picture_folder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace kapu {

namespace fs = std::filesystem;

namespace {

// The same folder, written with or without a trailing slash or a "." step.
bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec;
    // Sees through links, but fails when a folder does not exist; the spelling is then compared
    // instead.
    if (fs::equivalent(a, b, ec)) return true;
    // Appending an empty name ends both paths in a slash, so "/home/a" and "/home/a/." both become
    // "/home/a/".
    return a.lexically_normal() / "" == b.lexically_normal() / "";
}

}  // namespace

std::optional<fs::path> PicturesDirFromUserDirs(std::string_view userDirs, const std::string& home)
{
    std::optional<fs::path> found;
    std::size_t start = 0;
    while (start < userDirs.size()) {
        std::size_t end = userDirs.find('\n', start);
        if (end == std::string_view::npos) end = userDirs.size();
        std::string_view line = userDirs.substr(start, end - start);
        start = end + 1;
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        if (line.substr(0, kKey.size()) != kKey) continue;
        line.remove_prefix(kKey.size());
        if (line.empty() || line.front() != '"') continue;
        // The value between the quotes, its escapes undone.
        std::string value;
        bool closed = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size()) {
                value += line[++i];
            } else if (line[i] == '"') {
                closed = true;
                break;
            } else {
                value += line[i];
            }
        }
        if (!closed) continue;
        constexpr std::string_view kHome = "$HOME";
        if (value.compare(0, kHome.size(), kHome) == 0 &&
            (value.size() == kHome.size() || value[kHome.size()] == '/')) {
            if (home.empty()) continue;
            // A later valid line replaces an earlier one, while a malformed line leaves the
            // earlier result standing.
            found = fs::path(home + value.substr(kHome.size()));
        } else if (!value.empty() && value.front() == '/') {
            found = fs::path(value);
        }  // anything else is not a folder the file may name: the line is passed over
    }
    return found;
}

std::optional<fs::path> DesktopPicturesDir(const EnvironmentLookup& environment)
{
    // A home that is not absolute would put the pictures wherever the program happened to start.
    std::string home = environment("HOME");
    if (home.empty() || home.front() != '/') home.clear();
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config.front() != '/') config = home.empty() ? std::string() : home + "/.config";
    std::stringstream text;
    if (!config.empty()) {
        std::ifstream file(fs::path(config) / "user-dirs.dirs");
        // A file that cannot be opened leaves the text empty, which names no folder and leads to
        // the fallback below.
        if (file) text << file.rdbuf();
    }
    const std::optional<fs::path> named = PicturesDirFromUserDirs(text.str(), home);
    // Without a home there is nothing to compare with, so an absolute folder from the file is
    // taken as it is.
    if (named && (home.empty() || !SameFolder(*named, fs::path(home)))) return *named;
    if (home.empty()) return std::nullopt;
    return fs::path(home) / "Pictures";
}

std::optional<fs::path> KeptPicturesFolder(const std::optional<std::string>& option,
                                           const std::optional<fs::path>& picturesDir)
{
    if (!option) {
        if (!picturesDir) return std::nullopt;
        return *picturesDir / kKeptPicturesFolderName;
    }
    if (*option == "none") return std::nullopt;
    // Building from char8_t makes the path read the bytes as UTF-8, whatever the system's narrow
    // encoding.
    const fs::path named(std::u8string(option->begin(), option->end()));
    std::error_code ec;
    const fs::path absolute = fs::absolute(named, ec);  // relative to the folder started in
    return ec ? named : absolute;
}

}  // namespace kapu

/*
 * Builds and recognises the temporary names beside a target, and finds the path behind a chain of
 * links. The builder and the matcher share the suffix length but spell out the letters separately,
 * so a change to one set must be made in the other or leftovers go unfound. Errors from the file
 * system calls end in a shorter list or an empty optional.
 */
#include "bmp/temporary_names.h"

#include <random>
#include <system_error>
#include <utility>

namespace kapu {

namespace fs = std::filesystem;

namespace {

constexpr char kSuffixLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr int kMostLinks = 40;  // as the system allows in one path

// Names are compared in the system's own characters (UTF-16 on Windows): a name in another script is
// never converted, so it can never fail to be.
using NameChar = fs::path::value_type;

bool IsSuffixLetter(NameChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

}  // namespace

fs::path TemporaryNameFor(const fs::path& targetName)
{
    static thread_local std::mt19937 rng{std::random_device{}()};
    // Both bounds are inclusive: the array holds 62 letters and a terminating zero, so the last
    // index is 63 - 2 = 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kSuffixLetters - 2);
    fs::path::string_type name = targetName.native() + NameChar('.');
    for (std::size_t i = 0; i < kSuffixLength; ++i) name += static_cast<NameChar>(kSuffixLetters[pick(rng)]);
    return name;
}

bool IsTemporaryNameOf(const fs::path& filePath, const fs::path& targetPath)
{
    const fs::path::string_type& fileName = filePath.native();
    const fs::path::string_type& targetName = targetPath.native();
    // Checked first, as the indexing below relies on it: for "a.bmp" only names of 5 + 1 + 6 = 12
    // characters go on.
    if (fileName.size() != targetName.size() + 1 + kSuffixLength) return false;
    if (fileName.compare(0, targetName.size(), targetName) != 0 || fileName[targetName.size()] != '.') return false;
    for (std::size_t i = targetName.size() + 1; i < fileName.size(); ++i)
        if (!IsSuffixLetter(fileName[i])) return false;
    return true;
}

std::vector<fs::path> StaleTemporaries(const fs::path& folder, const fs::path& targetName)
{
    std::vector<fs::path> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // is_regular_file follows links, so a link to a regular file has to be ruled out
        // separately.
        if (!it->is_regular_file(kind) || it->is_symlink(kind)) continue;
        fs::path name = it->path().filename();
        if (IsTemporaryNameOf(name, targetName)) names.push_back(std::move(name));
    }
    return names;
}

std::optional<fs::path> FollowLinks(fs::path path)
{
    // The extra pass looks at what the fortieth link leads to; a forty-first link gives nothing.
    for (int links = 0; links <= kMostLinks; ++links) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path, ec);
        if (!fs::is_symlink(status)) {
            // A missing path may set ec too, yet it is a valid end of the chain.
            if (ec && status.type() != fs::file_type::not_found) return std::nullopt;
            return path;
        }
        const fs::path destination = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        // A relative destination counts from the link's own folder: "d/a" pointing to "b" becomes
        // "d/b".
        path = destination.is_absolute() ? destination : path.parent_path() / destination;
    }
    return std::nullopt;
}

}  // namespace kapu

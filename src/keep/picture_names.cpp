/*
 * Builds file names from a broken-down local time, offers them in numerical order to a caller's
 * test, and recognises the same shape again when it carries a temporary's suffix. The builder and
 * the recogniser each spell out the pattern for themselves, so a change to one must be made in the
 * other.
 */
#include "keep/picture_names.h"

#include <cstdio>
#include <string_view>

#include "bmp/temporary_names.h"

namespace kapu {

std::string KeptPictureName(const std::tm& local, int number)
{
    char text[64];
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 print as "2027-01".
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    std::string name = text;
    if (number > 1) name += " " + std::to_string(number);
    return name + ".png";
}

std::string FreeKeptPictureName(const std::tm& local, const std::function<bool(const std::string& name)>& taken)
{
    // Ends only when `taken` says no: with the first two names taken, the result ends in " 3.png".
    for (int number = 1;; ++number) {
        std::string name = KeptPictureName(local, number);
        if (!taken(name)) return name;
    }
}

bool IsKeptPictureTemporary(const std::filesystem::path& name)
{
    const std::u8string utf8 = name.u8string();  // never a conversion that fails, whatever the script
    const std::string fileName(utf8.begin(), utf8.end());
    // "dddd-dd-dd dd-dd-dd[ n].png" followed by ".XXXXXX": nothing else in the folder is touched.
    const std::size_t png = fileName.rfind(".png.");
    if (png == std::string::npos || !IsTemporaryNameOf(fileName, fileName.substr(0, png + 4))) return false;
    constexpr std::string_view kPattern = "dddd-dd-dd dd-dd-dd";
    // Keeps the indexing below inside the name.
    if (png < kPattern.size()) return false;
    for (std::size_t i = 0; i < kPattern.size(); ++i)
        if (kPattern[i] == 'd' ? fileName[i] < '0' || fileName[i] > '9' : fileName[i] != kPattern[i]) return false;
    const std::string number = fileName.substr(kPattern.size(), png - kPattern.size());
    if (number.empty()) return true;
    return number.size() >= 2 && number[0] == ' ' && number.find_first_not_of("0123456789", 1) == std::string::npos;
}

}  // namespace kapu

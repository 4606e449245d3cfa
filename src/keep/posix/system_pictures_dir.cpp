/*
 * Answers DesktopPicturesDir's lookups from the process environment, an unset variable reading as
 * an empty string.
 */
#include <cstdlib>

#include "keep/picture_folder.h"

namespace kapu {

std::optional<std::filesystem::path> SystemPicturesDir()
{
    return DesktopPicturesDir([](const char* name) {
        const char* value = std::getenv(name);
        return std::string(value ? value : "");
    });
}

}  // namespace kapu

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
// After windows.h, whose types they use.
#include <knownfolders.h>
#include <objbase.h>
#include <shlobj.h>

#include "keep/picture_folder.h"

namespace kapu {

std::optional<std::filesystem::path> SystemPicturesDir()
{
    // The known folder follows the user's Pictures wherever it was moved (another drive, a synced
    // folder), in the user's own script.
    PWSTR path = nullptr;
    const HRESULT found = ::SHGetKnownFolderPath(FOLDERID_Pictures, KF_FLAG_DEFAULT, nullptr, &path);
    std::optional<std::filesystem::path> folder;
    if (SUCCEEDED(found) && path && *path) folder = std::filesystem::path(path);
    ::CoTaskMemFree(path);
    if (folder && !folder->is_absolute()) folder.reset();
    return folder;
}

}  // namespace kapu

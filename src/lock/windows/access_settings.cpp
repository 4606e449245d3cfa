#include "lock/windows/access_settings.h"

#include <windows.h>

namespace kapu {
namespace {

// Read and written whole: each structure says its own size, and the rest of its fields go back as read.
template <typename Settings>
bool Get(UINT action, Settings& settings)
{
    settings = {};
    settings.cbSize = sizeof settings;
    return SystemParametersInfoW(action, sizeof settings, &settings, 0) != FALSE;
}

template <typename Settings>
bool Set(UINT action, Settings settings, DWORD flags)
{
    settings.dwFlags = flags;
    // No SPIF_UPDATEINIFILE: for this session only, so that a lock killed leaves the profile as it was.
    return SystemParametersInfoW(action, sizeof settings, &settings, 0) != FALSE;
}

}  // namespace

AccessFlags AccessHotKeys() { return {SKF_HOTKEYACTIVE, FKF_HOTKEYACTIVE, TKF_HOTKEYACTIVE}; }

std::optional<AccessFlags> ReadAccessFlags()
{
    STICKYKEYS sticky;
    FILTERKEYS filter;
    TOGGLEKEYS toggle;
    if (!Get(SPI_GETSTICKYKEYS, sticky) || !Get(SPI_GETFILTERKEYS, filter) || !Get(SPI_GETTOGGLEKEYS, toggle))
        return std::nullopt;
    return AccessFlags{sticky.dwFlags, filter.dwFlags, toggle.dwFlags};
}

bool WriteAccessFlags(const AccessFlags& flags)
{
    STICKYKEYS sticky;
    FILTERKEYS filter;
    TOGGLEKEYS toggle;
    if (!Get(SPI_GETSTICKYKEYS, sticky) || !Get(SPI_GETFILTERKEYS, filter) || !Get(SPI_GETTOGGLEKEYS, toggle))
        return false;
    const bool stickySet = Set(SPI_SETSTICKYKEYS, sticky, flags.sticky);
    const bool filterSet = Set(SPI_SETFILTERKEYS, filter, flags.filter);
    const bool toggleSet = Set(SPI_SETTOGGLEKEYS, toggle, flags.toggle);
    return stickySet && filterSet && toggleSet;
}

}  // namespace kapu

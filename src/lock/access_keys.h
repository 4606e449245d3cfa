// The keyboard's accessibility hot keys the child lock turns off while it runs (on Windows: Shift pressed
// five times for Sticky Keys, right Shift held for Filter Keys, Num Lock held for Toggle Keys, each of
// which brings up a dialog over the lock), and the record of what was there before, kept in a small file
// until it has been put back: a lock that was killed leaves it, and the next start puts it back.
//
// Only the hot-key bits change; whatever else the parent set stays as it is at the time of putting back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kapu {

// The settings' flag words, one per feature.
struct AccessFlags {
    unsigned sticky = 0;
    unsigned filter = 0;
    unsigned toggle = 0;
    friend bool operator==(const AccessFlags&, const AccessFlags&) = default;
};

// `now` with the bits of `hotKeys` cleared.
AccessFlags HotKeysOff(const AccessFlags& now, const AccessFlags& hotKeys);
// `now` with the bits of `hotKeys` as `recorded` had them.
AccessFlags HotKeysBack(const AccessFlags& now, const AccessFlags& recorded, const AccessFlags& hotKeys);

// The record's text, and the flags read back from it: nothing from a file that is not a whole record.
std::string FormatAccessRecord(const AccessFlags& flags);
std::optional<AccessFlags> ParseAccessRecord(std::string_view text);

}  // namespace kapu

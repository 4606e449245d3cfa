/*
 * Works out flag words with the hot-key bits cleared or put back, and turns three such words into
 * a short text record and back again. Reading the settings, applying them and storing the record
 * are left to the caller. Writer and parser both walk kNames and Field by the same index, so the
 * order of the two must stay in step.
 */
#include "lock/access_keys.h"

#include <charconv>
#include <cstdio>
#include <iterator>

namespace kapu {
namespace {

// Compared as a whole line when parsing: after a change here, records already on disk are refused.
constexpr std::string_view kHeader = "kapu lock restore 1";
constexpr std::string_view kNames[] = {"sticky", "filter", "toggle"};

// The pointer leads into `flags` itself; `i` must be below 3.
unsigned* Field(AccessFlags& flags, std::size_t i)
{
    unsigned* fields[] = {&flags.sticky, &flags.filter, &flags.toggle};
    return fields[i];
}

// The next line of `text` without its newline; false at the end or where the last line has none.
bool NextLine(std::string_view& text, std::string_view& line)
{
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return false;
    line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

AccessFlags HotKeysOff(const AccessFlags& now, const AccessFlags& hotKeys)
{
    return {now.sticky & ~hotKeys.sticky, now.filter & ~hotKeys.filter, now.toggle & ~hotKeys.toggle};
}

// With now 0x3, recorded 0xC and hotKeys 0x4, clearing leaves 0x3 and the recorded bit makes it
// 0x7; the recorded 0x8 is no hot-key bit and is ignored.
AccessFlags HotKeysBack(const AccessFlags& now, const AccessFlags& recorded, const AccessFlags& hotKeys)
{
    AccessFlags back = HotKeysOff(now, hotKeys);
    back.sticky |= recorded.sticky & hotKeys.sticky;
    back.filter |= recorded.filter & hotKeys.filter;
    back.toggle |= recorded.toggle & hotKeys.toggle;
    return back;
}

std::string FormatAccessRecord(const AccessFlags& flags)
{
    std::string text(kHeader);
    text += '\n';
    AccessFlags copy = flags;
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "%08x", *Field(copy, i));
        text.append(kNames[i]).append(" ").append(value).append("\n");
    }
    return text;
}

std::optional<AccessFlags> ParseAccessRecord(std::string_view text)
{
    std::string_view line;
    if (!NextLine(text, line) || line != kHeader) return std::nullopt;
    AccessFlags flags;
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        if (!NextLine(text, line) || line.substr(0, kNames[i].size() + 1) != std::string(kNames[i]) + ' ')
            return std::nullopt;
        const std::string_view value = line.substr(kNames[i].size() + 1);
        unsigned* field = Field(flags, i);
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), *field, 16);
        // Digits followed by anything else, as in "0000003g", stop `end` short; a value too large
        // for the field comes back as an error.
        if (error != std::errc() || end != value.data() + value.size() || value.empty()) return std::nullopt;
    }
    if (!text.empty()) return std::nullopt;
    return flags;
}

}  // namespace kapu

/*
 * Finds note keys by position and filters virtual keys. A scan code becomes a band and a column,
 * which are then looked up in NoteKeys(), so the note table alone decides the code returned. The
 * filter is separate: it passes known codes through unchanged.
 */
#include "view/key_places.h"

#include "view/key_map.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

// Scan codes of the four rows of ten, left to right: the digit row from 1, then the Q, A and Z rows.
struct PhysicalRow {
    std::uint32_t firstScanCode;
    int band;
};
constexpr PhysicalRow kPhysicalRows[] = {{0x02, 3}, {0x10, 2}, {0x1E, 1}, {0x2C, 0}};
constexpr int kRowLength = 10;
constexpr std::uint32_t kExtended = 0x100;

}  // namespace

unsigned NoteKeyFromScanCode(std::uint32_t scanCode)
{
    if (scanCode & kExtended) return 0;
    for (const PhysicalRow& row : kPhysicalRows) {
        if (scanCode < row.firstScanCode || scanCode >= row.firstScanCode + kRowLength) continue;
        // Scan code 0x26 lies in the row from 0x1E, so column 8 of band 1, which gives 0x4C.
        const int column = static_cast<int>(scanCode - row.firstScanCode);
        for (const NoteKey& k : NoteKeys())
            if (k.band == row.band && k.column == column) return k.virtualKey;
    }
    return 0;
}

unsigned ProgramKeyFromVirtualKey(unsigned virtualKey)
{
    // Letter codes equal upper-case ASCII only; 0x61 is the keypad's 1, not a lower-case a.
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    const bool digit = virtualKey >= '0' && virtualKey <= '9';
    const bool keypad = virtualKey >= vk::Numpad0 && virtualKey <= vk::Numpad9;
    const bool function = virtualKey >= vk::F1 && virtualKey <= vk::F12;
    switch (virtualKey) {
    case vk::Space:
    case vk::Delete:
    case vk::Escape:
    case vk::OemPlus:
    case vk::OemComma:
    case vk::OemPeriod:
    case vk::Oem2: return virtualKey;
    default: return letter || digit || keypad || function ? virtualKey : 0;
    }
}

}  // namespace kapu

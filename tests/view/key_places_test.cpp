/*
 * Checks how key codes are turned into note keys and program keys. A scan code names a physical
 * place, so the first test expects the same code to give the same note under four layouts. The
 * second walks the scan codes below 0x200 and holds the X11 lookup and the note table to the same
 * answers. The third covers the separate filter for virtual keys. In these lookups 0 means no key.
 */
#include <gtest/gtest.h>

#include "view/key_map.h"
#include "view/key_places.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

// Windows's scan codes (set 1) by place, whatever the layout prints on the key.
TEST(KeyPlacesTest, NoteKeysByTheirPlaceOnEveryLayout)
{
    // The lookup gets scanCode alone; layout and prints serve the failure message. Rows that share
    // a code, such as 0x27 for the US ; and the French M, must therefore share a note.
    struct Case {
        const char* layout;
        const char* prints;  // what the key types there
        std::uint32_t scanCode;
        unsigned note;
    };
    const Case cases[] = {
        {"US", "1", 0x02, '1'},
        {"US", "0", 0x0B, '0'},
        {"US", "Q", 0x10, 'Q'},
        {"US", "P", 0x19, 'P'},
        {"US", "A", 0x1E, 'A'},
        {"US", ";", 0x27, vk::OemPlus},
        {"US", "Z", 0x2C, 'Z'},
        {"US", "/", 0x35, vk::Oem2},
        {"JIS", "; (+ with Shift)", 0x27, vk::OemPlus},
        {"JIS", ",", 0x33, vk::OemComma},
        {"JIS", ".", 0x34, vk::OemPeriod},
        {"JIS", "0 (を with kana)", 0x0B, '0'},
        {"AZERTY", "& (1 with Shift)", 0x02, '1'},
        {"AZERTY", "A, where US has Q", 0x10, 'Q'},
        {"AZERTY", "Q, where US has A", 0x1E, 'A'},
        {"AZERTY", "M, right of L", 0x27, vk::OemPlus},
        {"AZERTY", "W, where US has Z", 0x2C, 'Z'},
        {"AZERTY", ",, where US has M", 0x32, 'M'},
        {"AZERTY", "!, where US has /", 0x35, vk::Oem2},
        {"QWERTZ", "Z, where US has Y", 0x15, 'Y'},
        {"QWERTZ", "Y, where US has Z", 0x2C, 'Z'},
        {"QWERTZ", "Ö, right of L", 0x27, vk::OemPlus},
        {"QWERTZ", "-, where US has /", 0x35, vk::Oem2},
    };
    for (const Case& c : cases) EXPECT_EQ(NoteKeyFromScanCode(c.scanCode), c.note) << c.layout << " " << c.prints;

    // 0x135 is 0x35, the / key, plus the extended bit 0x100. A lookup that kept just the low byte
    // would answer vk::Oem2 here.
    const Case outside[] = {
        {"US", "` left of 1", 0x29, 0},
        {"US", "- right of 0", 0x0C, 0},
        {"US", "Tab", 0x0F, 0},
        {"US", "[ right of P", 0x1A, 0},
        {"US", "' two right of L", 0x28, 0},
        {"US", "left Shift", 0x2A, 0},
        {"US", "keypad 1", 0x4F, 0},
        {"US", "keypad / (extended, where / is)", 0x135, 0},
        {"US", "Enter of the keypad (extended)", 0x11C, 0},
        {"JIS", ": two right of L", 0x28, 0},
        {"JIS", "ろ right of /", 0x73, 0},
        {"JIS", "¥ right of ^", 0x7D, 0},
        {"JIS", "無変換", 0x7B, 0},
        {"AZERTY", "²", 0x29, 0},
        {"QWERTZ", "ß right of 0", 0x0C, 0},
        {"QWERTZ", "< left of Y", 0x56, 0},
    };
    for (const Case& c : outside) EXPECT_EQ(NoteKeyFromScanCode(c.scanCode), 0u) << c.layout << " " << c.prints;
}

TEST(KeyPlacesTest, EveryNoteHasOnePlaceAndX11KeycodesAreScanCodesPlusEight)
{
    int places = 0;
    // Going up to 0x1FF takes in the extended codes, so one that wrongly gained a note would be
    // counted too.
    for (std::uint32_t code = 0; code < 0x200; ++code) {
        const unsigned note = NoteKeyFromScanCode(code);
        if (!note) continue;
        ++places;
        EXPECT_NE(FindNoteKey(note), nullptr) << code;
        // Q, for example, has scan code 0x10 (16) and X11 keycode 24.
        EXPECT_EQ(NoteKeyFromX11Keycode(code + 8), note) << code;
    }
    EXPECT_EQ(places, static_cast<int>(NoteKeys().size()));
    // 7 is below the offset of 8, so no scan code belongs to it.
    EXPECT_EQ(NoteKeyFromX11Keycode(7), 0u);
}

// A known key comes back unchanged, an unknown one as 0.
TEST(KeyPlacesTest, OnlyTheVirtualKeysTheProgramKnows)
{
    for (const unsigned known :
         {unsigned('A'), unsigned('Z'), unsigned('0'), unsigned('9'), vk::Numpad0, vk::Numpad9, vk::F1, vk::F12,
          vk::Space, vk::Delete, vk::Escape, vk::OemPlus, vk::OemComma, vk::OemPeriod, vk::Oem2})
        EXPECT_EQ(ProgramKeyFromVirtualKey(known), known) << known;
    // Shift, Ctrl, Tab, Enter, the Windows key, F13, the US layout's ; key, the keypad's operators.
    for (const unsigned unknown : {0x10u, 0x11u, vk::Tab, 0x0Du, vk::LeftWindows, 0x7Cu, 0xBAu, 0x6Au, 0x6Fu, 0u})
        EXPECT_EQ(ProgramKeyFromVirtualKey(unknown), 0u) << unknown;
}

}  // namespace
}  // namespace kapu

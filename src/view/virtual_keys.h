// Windows virtual-key codes: the program's own key language. The shell translates the toolkit's key
// events into a KeyDown: the code, the modifiers held at the time of the key, and whether it repeats.
#pragma once

namespace kapu {

namespace vk {
inline constexpr unsigned Backspace = 0x08;
inline constexpr unsigned Tab = 0x09;
inline constexpr unsigned Control = 0x11;  // either Ctrl, where left and right are not told apart
inline constexpr unsigned Alt = 0x12;      // either Alt, likewise
inline constexpr unsigned Escape = 0x1B;
inline constexpr unsigned Space = 0x20;
inline constexpr unsigned Insert = 0x2D;
inline constexpr unsigned Delete = 0x2E;
inline constexpr unsigned LeftWindows = 0x5B;
inline constexpr unsigned RightWindows = 0x5C;
inline constexpr unsigned Apps = 0x5D;  // the menu key
inline constexpr unsigned Numpad0 = 0x60;
inline constexpr unsigned Numpad9 = 0x69;
inline constexpr unsigned F1 = 0x70;
inline constexpr unsigned F2 = 0x71;
inline constexpr unsigned F3 = 0x72;
inline constexpr unsigned F4 = 0x73;
inline constexpr unsigned F5 = 0x74;
inline constexpr unsigned F6 = 0x75;
inline constexpr unsigned F7 = 0x76;
inline constexpr unsigned F8 = 0x77;
inline constexpr unsigned F9 = 0x78;
inline constexpr unsigned F10 = 0x79;
inline constexpr unsigned F11 = 0x7A;
inline constexpr unsigned F12 = 0x7B;
inline constexpr unsigned LeftControl = 0xA2;
inline constexpr unsigned RightControl = 0xA3;
inline constexpr unsigned LeftAlt = 0xA4;
inline constexpr unsigned RightAlt = 0xA5;
inline constexpr unsigned OemPlus = 0xBB;  // the key right of L on the Japanese layout
inline constexpr unsigned OemComma = 0xBC;
inline constexpr unsigned OemPeriod = 0xBE;
inline constexpr unsigned Oem2 = 0xBF;  // slash
}  // namespace vk

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

struct KeyDown {
    constexpr KeyDown(unsigned key, KeyModifiers held = {}, bool repeated = false)
        : virtualKey(key), modifiers(held), autoRepeat(repeated)
    {
    }
    unsigned virtualKey;
    KeyModifiers modifiers;
    bool autoRepeat;  // a key-down the keyboard repeats while the key is held
};

}  // namespace kapu

// Windows virtual-key and key-message codes: the program's own key language. The shell translates
// the toolkit's key events into these.
#pragma once

namespace kapu::vk {

inline constexpr unsigned Shift = 0x10;
inline constexpr unsigned Control = 0x11;
inline constexpr unsigned Menu = 0x12;  // Alt
inline constexpr unsigned Escape = 0x1B;
inline constexpr unsigned Space = 0x20;
inline constexpr unsigned Delete = 0x2E;
inline constexpr unsigned F1 = 0x70;
inline constexpr unsigned F10 = 0x79;
inline constexpr unsigned F11 = 0x7A;
inline constexpr unsigned F12 = 0x7B;
inline constexpr unsigned OemPlus = 0xBB;  // the key right of L on the Japanese layout
inline constexpr unsigned OemComma = 0xBC;
inline constexpr unsigned OemPeriod = 0xBE;
inline constexpr unsigned Oem2 = 0xBF;  // slash
inline constexpr unsigned Numpad0 = 0x60;

inline constexpr unsigned WmKeyDown = 0x0100;
inline constexpr unsigned WmSysKeyDown = 0x0104;

// GetKeyState's "held" bit.
inline constexpr short KeyDownBit = 0x80;

}  // namespace kapu::vk

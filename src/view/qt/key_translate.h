// Translation between Qt's key events and the program's Windows virtual-key codes, in one place.
#pragma once

#include <QKeyCombination>

class QKeyEvent;

namespace kapu {

// The Qt key combination of a virtual key with res::Accel* modifiers (for the accelerator table).
QKeyCombination QtKeyFromVirtualKey(unsigned virtualKey, int modifiers);

// The virtual key of a key event; 0 when the key means nothing to the program. Function keys, Space,
// Delete and Esc go by their meaning; the 40 note keys by their place on the keyboard (the native scan
// code, which X11 and Windows give), so the same four rows play on every layout. Events
// without a scan code fall back to the key's meaning.
unsigned VirtualKeyFromEvent(const QKeyEvent& event);

// The virtual key of what the key types on the current layout (letters by their letter, whatever their
// place; on Windows the system's own virtual key): for words typed on the keyboard.
unsigned VirtualKeyByMeaning(const QKeyEvent& event);

// What a platform's native key codes are: X11 keycodes (evdev code + 8); Windows's own scan codes (set 1,
// the extended bit as 0x100: Qt takes bits 16 to 24 of the key message), with the system's virtual key
// beside them; or nothing known. The two above take the running platform's; these, the one named.
enum class NativeKeys { Unknown, X11Keycodes, Windows };
NativeKeys PlatformNativeKeys();
unsigned VirtualKeyFromEvent(const QKeyEvent& event, NativeKeys native);
unsigned VirtualKeyByMeaning(const QKeyEvent& event, NativeKeys native);

// Shift, Ctrl, Alt and the like pressed by themselves.
bool IsModifierKey(const QKeyEvent& event);

}  // namespace kapu

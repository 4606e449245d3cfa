/*
 * Turns a Qt key event into one virtual-key code, and a virtual key with accelerator modifiers
 * into a Qt combination. An event is first read by meaning, from the system's virtual key on
 * Windows or else from Qt's key. VirtualKeyFromEvent then lets the native scan code decide for
 * keys that are not control keys. The overloads without a NativeKeys argument pass the running
 * platform's, so the others can be run with any platform's codes.
 */
#include "view/qt/key_translate.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "res/menu.h"
#include "view/key_map.h"
#include "view/key_places.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

unsigned VirtualKeyFromMeaning(int key, Qt::KeyboardModifiers modifiers)
{
    // Counts on both sets of codes being consecutive: F3 is Key_F1 + 2 and so becomes vk::F1 + 2.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vk::F1 + static_cast<unsigned>(key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_Escape: return vk::Escape;
    default: break;
    }
    // Qt gives keypad and top-row digits the same key, and only the modifier tells them apart:
    // Key_5 becomes Numpad0 + 5 with it, the code of '5' without.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (modifiers & Qt::KeypadModifier) ? vk::Numpad0 + static_cast<unsigned>(key - Qt::Key_0)
                                                : static_cast<unsigned>(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<unsigned>(key);  // the same codes
    switch (key) {
    case Qt::Key_Semicolon:
    case Qt::Key_Plus: return vk::OemPlus;  // the ;/+ key right of L on the Japanese layout
    case Qt::Key_Comma:
    case Qt::Key_Less: return vk::OemComma;
    case Qt::Key_Period:
    case Qt::Key_Greater: return vk::OemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question: return vk::Oem2;
    default: return 0;
    }
}

}  // namespace

NativeKeys PlatformNativeKeys()
{
    // Worked out at the first call and kept, so that call must come after the QGuiApplication
    // exists: before it the platform name is empty and Unknown would stay.
    static const NativeKeys keys = [] {
        const QString name = QGuiApplication::platformName();
        if (name == QLatin1String("windows")) return NativeKeys::Windows;
        if (name == QLatin1String("xcb") || name.startsWith(QLatin1String("wayland")) ||
            name == QLatin1String("offscreen"))
            return NativeKeys::X11Keycodes;
        return NativeKeys::Unknown;
    }();
    return keys;
}

QKeyCombination QtKeyFromVirtualKey(unsigned virtualKey, int modifiers)
{
    // Stays Key_unknown for a virtual key none of the branches takes, such as Space; the modifiers
    // are still added.
    Qt::Key key = Qt::Key_unknown;
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        key = static_cast<Qt::Key>(virtualKey);  // Qt's letter and digit keys use the same codes
    else if (virtualKey >= vk::F1 && virtualKey <= vk::F12)
        key = static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - vk::F1));
    else if (virtualKey == vk::Insert)
        key = Qt::Key_Insert;
    else if (virtualKey == vk::Delete)
        key = Qt::Key_Delete;
    else if (virtualKey == vk::Backspace)
        key = Qt::Key_Backspace;
    Qt::KeyboardModifiers mods;
    if (modifiers & res::AccelShift) mods |= Qt::ShiftModifier;
    if (modifiers & res::AccelControl) mods |= Qt::ControlModifier;
    if (modifiers & res::AccelAlt) mods |= Qt::AltModifier;
    return QKeyCombination(mods, key);
}

// A nonzero native virtual key settles the answer on Windows; with zero there, Qt's key is used as
// on other platforms.
unsigned VirtualKeyByMeaning(const QKeyEvent& event, NativeKeys native)
{
    // Windows names the key itself, for what it types on the layout (Latin letters on most non-Latin ones).
    if (native == NativeKeys::Windows && event.nativeVirtualKey() != 0)
        return ProgramKeyFromVirtualKey(event.nativeVirtualKey());
    return VirtualKeyFromMeaning(event.key(), event.modifiers());
}

unsigned VirtualKeyByMeaning(const QKeyEvent& event) { return VirtualKeyByMeaning(event, PlatformNativeKeys()); }

bool IsModifierKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R: return true;
    default: return false;
    }
}

unsigned VirtualKeyFromEvent(const QKeyEvent& event, NativeKeys native)
{
    const unsigned byMeaning = VirtualKeyByMeaning(event, native);
    // These must be picked out before the place lookup, which ends in 0 or a note key for some
    // keys.
    const bool control = byMeaning == vk::Space || byMeaning == vk::Delete || byMeaning == vk::Escape ||
                         (byMeaning >= vk::F1 && byMeaning <= vk::F12);
    if (control || event.nativeScanCode() == 0 || native == NativeKeys::Unknown) return byMeaning;
    // Place wins over meaning here, so a key in the four rows gives the same note whatever letter
    // the layout puts on it.
    const unsigned note = native == NativeKeys::Windows ? NoteKeyFromScanCode(event.nativeScanCode())
                                                        : NoteKeyFromX11Keycode(event.nativeScanCode());
    if (note) return note;
    // A key outside the four rows: never a note, whatever it prints on this layout.
    return FindNoteKey(byMeaning) ? 0 : byMeaning;
}

unsigned VirtualKeyFromEvent(const QKeyEvent& event) { return VirtualKeyFromEvent(event, PlatformNativeKeys()); }

}  // namespace kapu

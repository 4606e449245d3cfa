/*
 * Turns a virtual-key code and its accelerator modifier bits into a Qt key combination: letters
 * and digits pass by value, function keys by their distance from F1, three editing keys one by
 * one.
 */
#include "view/key_translate.h"

#include "app/virtual_keys.h"
#include "res/menu.h"

namespace kapu {

QKeyCombination QtKeyFromVirtualKey(unsigned virtualKey, int modifiers)
{
    Qt::Key key = Qt::Key_unknown;
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        key = static_cast<Qt::Key>(virtualKey);  // Qt's letter and digit keys use the same codes
    else if (virtualKey >= vk::F1 && virtualKey <= vk::F12)
        key = static_cast<Qt::Key>(Qt::Key_F1 + (virtualKey - vk::F1));
    else if (virtualKey == 0x2D)
        key = Qt::Key_Insert;
    else if (virtualKey == vk::Delete)
        key = Qt::Key_Delete;
    else if (virtualKey == 0x08)
        key = Qt::Key_Backspace;
    Qt::KeyboardModifiers mods;
    if (modifiers & res::AccelShift) mods |= Qt::ShiftModifier;
    if (modifiers & res::AccelControl) mods |= Qt::ControlModifier;
    if (modifiers & res::AccelAlt) mods |= Qt::AltModifier;
    // A code that matched no branch leaves as Qt::Key_unknown with its modifiers still set.
    return QKeyCombination(mods, key);
}

}  // namespace kapu

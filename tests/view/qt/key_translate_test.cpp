// Key events as each platform delivers them, translated into the program's virtual keys: the note keys by
// their place (Windows's scan codes, X11's keycodes), the rest by their meaning (on Windows the system's
// own virtual key), on the layouts whose letters move.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "view/qt/key_translate.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

// One key press and the virtual key it must give. The same rows serve both translations under
// test, the one by place and the one by meaning.
struct Case {
    const char* what;
    int key;  // Qt's key, what the layout types
    Qt::KeyboardModifiers modifiers;
    // On Windows the scan code. On X11 the keycode, which for the main block's keys is the scan
    // code plus 8.
    quint32 scanCode;
    quint32 virtualKey;  // the system's, on Windows
    // Zero means the press must give no key at all.
    unsigned expected;
};

// The last argument, the native modifiers, is always 0, so Ctrl and Shift reach the translation
// only through Qt's modifiers.
QKeyEvent Press(const Case& c) { return QKeyEvent(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, c.virtualKey, 0); }

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier, kShift = Qt::ShiftModifier, kKeypad = Qt::KeypadModifier;

TEST(KeyTranslateTest, OnWindowsNotesGoByScanCodeAndTheRestByTheSystemsVirtualKey)
{
    // Place beats meaning for the note keys: scan code 0x10 must give 'Q' although Qt and the
    // system both say A. The extended keypad / has 0x135, the 0x35 of the main / key with 0x100
    // added, and must not pass for it. With both native codes 0, Qt's key is all that is left to
    // go by.
    const Case cases[] = {
        {"US A", Qt::Key_A, kNone, 0x1E, 'A', 'A'},
        {"JIS ; right of L", Qt::Key_Semicolon, kNone, 0x27, vk::OemPlus, vk::OemPlus},
        {"JIS : two right of L: nothing", Qt::Key_Colon, kNone, 0x28, 0xBA, 0},
        {"JIS ろ right of /: nothing", Qt::Key_Backslash, kNone, 0x73, 0xE2, 0},
        {"AZERTY A where US has Q", Qt::Key_A, kNone, 0x10, 'A', 'Q'},
        {"AZERTY & on the 1 key", Qt::Key_Ampersand, kNone, 0x02, '1', '1'},
        {"AZERTY Shift+1", Qt::Key_1, kShift, 0x02, '1', '1'},
        {"AZERTY M right of L", Qt::Key_M, kNone, 0x27, 'M', vk::OemPlus},
        {"AZERTY , where US has M", Qt::Key_Comma, kNone, 0x32, vk::OemComma, 'M'},
        {"QWERTZ Z where US has Y", Qt::Key_Z, kNone, 0x15, 'Z', 'Y'},
        {"QWERTZ ß right of 0: nothing", Qt::Key_ssharp, kNone, 0x0C, 0xDB, 0},
        {"F5", Qt::Key_F5, kNone, 0x3F, vk::F5, vk::F5},
        {"Shift+F1", Qt::Key_F1, kShift, 0x3B, vk::F1, vk::F1},
        {"Space", Qt::Key_Space, kNone, 0x39, vk::Space, vk::Space},
        {"Delete (extended)", Qt::Key_Delete, kNone, 0x153, vk::Delete, vk::Delete},
        {"Esc", Qt::Key_Escape, kNone, 0x01, vk::Escape, vk::Escape},
        {"keypad 1", Qt::Key_1, kKeypad, 0x4F, vk::Numpad0 + 1, vk::Numpad0 + 1},
        {"keypad / (extended, where / is): nothing", Qt::Key_Slash, kKeypad, 0x135, 0x6F, 0},
        {"no native codes: by Qt's meaning", Qt::Key_Z, kNone, 0, 0, 'Z'},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromEvent(Press(c), NativeKeys::Windows), c.expected) << c.what;
}

TEST(KeyTranslateTest, OnX11TheSameRowsGoByKeycode)
{
    // The system's virtual key is 0 in these rows, so the answer must come from the keycode: 0x10
    // + 8 is 24, the place of Q. The ろ key breaks the plus 8 rule, since 0x73 + 8 would be 123,
    // not 97.
    const Case cases[] = {
        {"AZERTY A where US has Q", Qt::Key_A, kNone, 0x10 + 8, 0, 'Q'},
        {"QWERTZ Ö right of L", Qt::Key_Odiaeresis, kNone, 0x27 + 8, 0, vk::OemPlus},
        {"JIS ろ right of / (its keycode is 97): nothing", Qt::Key_Backslash, kNone, 97, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(VirtualKeyFromEvent(Press(c), NativeKeys::X11Keycodes), c.expected) << c.what;
}

TEST(KeyTranslateTest, TheWayOutsLettersGoByWhatTheyType)
{
    // Ctrl and Shift held, as for the way out.
    const Qt::KeyboardModifiers held = Qt::ControlModifier | Qt::ShiftModifier;
    // By place 0x1E is A and 0x15 is Y, so the first and last rows fail if the letter is taken
    // from the scan code.
    const Case windows[] = {
        {"AZERTY Q, where US has A", Qt::Key_Q, held, 0x1E, 'Q', 'Q'},
        {"Russian Й, whose virtual key is Q", Qt::Key_Q, held, 0x10, 'Q', 'Q'},
        {"QWERTZ Z", Qt::Key_Z, held, 0x15, 'Z', 'Z'},
    };
    for (const Case& c : windows) EXPECT_EQ(VirtualKeyByMeaning(Press(c), NativeKeys::Windows), c.expected) << c.what;
    // With no system virtual key, Q can come only from Qt's key; the keycode 38 is the place of A.
    const Case x11[] = {{"AZERTY Q, where US has A", Qt::Key_Q, held, 0x1E + 8, 0, 'Q'}};
    for (const Case& c : x11) EXPECT_EQ(VirtualKeyByMeaning(Press(c), NativeKeys::X11Keycodes), c.expected) << c.what;
}

}  // namespace
}  // namespace kapu

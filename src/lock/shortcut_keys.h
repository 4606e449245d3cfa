// Which keys the child lock takes from the desktop's own shortcuts where it sees every key before any
// window does (a keyboard hook, on Windows): the Windows keys, Alt+Tab, Alt+Esc, Ctrl+Esc (also with
// Shift: the task manager), Alt+F4, Alt+Space and the menu key, while the lock's window is in front. A key
// whose press was taken has its repeats and its release taken too, wherever the front has gone meanwhile,
// so that the desktop never sees half a key. Everything else passes, the way out's Ctrl, Shift and letters
// too.
//
// Plain state, fed in the order the keys come; the hook answers at once from it, so it does nothing slow.
#pragma once

#include <bitset>

namespace kapu {

// One key as the hook reports it.
struct HookedKey {
    unsigned virtualKey;   // left and right keys told apart (0xA2, 0xA3 for Ctrl)
    bool up = false;       // released
    bool altDown = false;  // Alt is held: the system says so with each key (not every system does)
};

enum class Shortcut { None, WindowsKey, AltTab, AltEsc, CtrlEsc, AltF4, AltSpace, MenuKey };

struct HookVerdict {
    bool take = false;                // the key goes to nobody
    Shortcut taken = Shortcut::None;  // a shortcut's press taken now (not its repeats, not its release)
};

class ShortcutKeys {
public:
    // `inFront`: the lock's window is the one in front.
    HookVerdict Feed(const HookedKey& key, bool inFront);
    // Ctrl or Alt was held before the first key came (the hook started late).
    void ModifiersHeld(bool ctrl, bool alt)
    {
        m_leftCtrl = ctrl;
        m_leftAlt = alt;
    }

    // The shortcut's name for the lock's trace ("Alt+Tab").
    static const char* Name(Shortcut shortcut);

private:
    Shortcut ShortcutOf(const HookedKey& key) const;

    static constexpr unsigned kKeys = 256;
    std::bitset<kKeys> m_taken;  // keys whose press was taken and which are not yet released
    // Ctrl and Alt as their own presses and releases said; the generic codes count as the left keys.
    bool m_leftCtrl = false;
    bool m_rightCtrl = false;
    bool m_leftAlt = false;
    bool m_rightAlt = false;
};

}  // namespace kapu

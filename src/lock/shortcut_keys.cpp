/*
 * Decides, key by key, whether the hook swallows a key. Feed first updates the Ctrl and Alt state,
 * then settles releases and repeats from the set of taken keys, and only then asks ShortcutOf
 * about a new press. With Alt held, Tab down is taken as AltTab, its repeats and its release are
 * taken with None, and Alt itself passes.
 */
#include "lock/shortcut_keys.h"

#include "view/virtual_keys.h"

namespace kapu {

Shortcut ShortcutKeys::ShortcutOf(const HookedKey& key) const
{
    const bool ctrl = m_leftCtrl || m_rightCtrl;
    // Either source is enough, as the system's flag may be missing.
    const bool alt = key.altDown || m_leftAlt || m_rightAlt;
    switch (key.virtualKey) {
    case vk::LeftWindows:
    case vk::RightWindows: return Shortcut::WindowsKey;
    case vk::Apps: return Shortcut::MenuKey;
    case vk::Tab: return alt ? Shortcut::AltTab : Shortcut::None;
    // Alt is tested first, so Ctrl+Alt+Esc counts as AltEsc.
    case vk::Escape: return alt ? Shortcut::AltEsc : ctrl ? Shortcut::CtrlEsc : Shortcut::None;
    case vk::F4: return alt ? Shortcut::AltF4 : Shortcut::None;
    case vk::Space: return alt ? Shortcut::AltSpace : Shortcut::None;
    default: return Shortcut::None;
    }
}

HookVerdict ShortcutKeys::Feed(const HookedKey& key, bool inFront)
{
    // Runs before the early returns and whatever is in front, so the modifiers are right when the
    // lock's window comes back.
    switch (key.virtualKey) {
    case vk::LeftControl:
    case vk::Control: m_leftCtrl = !key.up; break;
    case vk::RightControl: m_rightCtrl = !key.up; break;
    case vk::LeftAlt:
    case vk::Alt: m_leftAlt = !key.up; break;
    case vk::RightAlt: m_rightAlt = !key.up; break;
    default: break;
    }
    // std::bitset::test throws beyond its size, so codes from 256 up pass untouched.
    if (key.virtualKey >= kKeys) return {};
    if (key.up) {
        // Read before the reset: the release shares the fate of its press, and the next press is
        // judged afresh.
        const bool taken = m_taken.test(key.virtualKey);
        m_taken.reset(key.virtualKey);
        return {taken, Shortcut::None};
    }
    if (m_taken.test(key.virtualKey)) return {true, Shortcut::None};  // a repeat of a taken press
    // Comes after the repeat check, so a key taken earlier stays taken when the front changes.
    if (!inFront) return {};
    const Shortcut shortcut = ShortcutOf(key);
    if (shortcut == Shortcut::None) return {};
    m_taken.set(key.virtualKey);
    return {true, shortcut};
}

const char* ShortcutKeys::Name(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None: return "nothing";
    case Shortcut::WindowsKey: return "the Windows key";
    case Shortcut::AltTab: return "Alt+Tab";
    case Shortcut::AltEsc: return "Alt+Esc";
    case Shortcut::CtrlEsc: return "Ctrl+Esc";
    case Shortcut::AltF4: return "Alt+F4";
    case Shortcut::AltSpace: return "Alt+Space";
    case Shortcut::MenuKey: return "the menu key";
    }
    return "?";
}

}  // namespace kapu

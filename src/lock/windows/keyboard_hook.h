// The child lock's low-level keyboard hook (WH_KEYBOARD_LL): it sees every key before any window does and
// takes the desktop's shortcuts (lock/shortcut_keys.h) while the lock's window is in front. The system
// drops a hook that answers late, so the hook decides from what it is handed and the state in memory
// alone; whatever else is to be done with a key it took, it hands to `taken`, which only posts.
//
// One at a time in a process; its thread (the one that starts it) must run a message loop.
#pragma once

#include <functional>

#include "lock/shortcut_keys.h"

namespace kapu {

class KeyboardHook {
public:
    // Runs inside the hook, for each shortcut's press it took: must return at once.
    using Taken = std::function<void(Shortcut shortcut)>;

    explicit KeyboardHook(Taken taken);
    ~KeyboardHook();
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;

    // False when the system refused (another hook of the process is on, or no rights).
    bool Start();
    void Stop();
    bool Running() const { return m_handle != nullptr; }

    // Whether the lock's window is the one in front, told by the window's thread as it changes.
    void SetInFront(bool inFront) { m_inFront = inFront; }

    // The hook's answer for one key (called by the system's hook procedure).
    HookVerdict Feed(const HookedKey& key) { return m_keys.Feed(key, m_inFront); }
    void Took(Shortcut shortcut) const
    {
        if (m_taken) m_taken(shortcut);
    }

private:
    Taken m_taken;
    ShortcutKeys m_keys;
    void* m_handle = nullptr;  // the system's hook handle
    bool m_inFront = false;
};

}  // namespace kapu

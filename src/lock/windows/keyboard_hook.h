// The child lock's low-level keyboard hook (WH_KEYBOARD_LL): it sees every key before any window does and
// takes the desktop's shortcuts (lock/shortcut_keys.h) while the lock's window is in front. The system
// drops a hook that answers late (and from Windows 7 on may remove it without a word), so the hook runs
// on a thread of its own that does nothing else, whatever the program's window thread is busy with, and it
// decides from what it is handed and the state in memory alone; whatever else is to be done with a key it
// took, it hands to `taken`, which only posts.
//
// One at a time in a process.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "lock/shortcut_keys.h"

namespace kapu {

class KeyboardHook {
public:
    // Runs on the hook's thread, for each shortcut's press it took: must return at once.
    using Taken = std::function<void(Shortcut shortcut)>;

    explicit KeyboardHook(Taken taken);
    ~KeyboardHook();
    KeyboardHook(const KeyboardHook&) = delete;
    KeyboardHook& operator=(const KeyboardHook&) = delete;

    // Returns once the hook is on; false when the system refused (or another one of the process is on).
    bool Start();
    // Returns once the hook is off.
    void Stop();
    bool Running() const { return m_thread.joinable(); }

    // Whether the lock's window is the one in front, told from any thread as it changes.
    void SetInFront(bool inFront) { m_inFront = inFront; }

    // On the hook's thread: the answer for one key, and the shortcut taken.
    HookVerdict Feed(const HookedKey& key) { return m_keys.Feed(key, m_inFront); }
    void Took(Shortcut shortcut) const
    {
        if (m_taken) m_taken(shortcut);
    }

private:
    void Run(std::atomic<int>& started);

    Taken m_taken;
    ShortcutKeys m_keys;  // the hook's thread's alone
    std::atomic<bool> m_inFront = false;
    std::thread m_thread;
    unsigned long m_threadId = 0;  // the system's id of the hook's thread, for its message to end
};

}  // namespace kapu

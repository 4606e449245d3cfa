// The child lock's keyboard hook as the system runs it: keys injected from another thread pass through
// the hook chain, and a hook installed before the lock's (called after it, on this thread) sees only what
// the lock's passes.
#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "lock/windows/keyboard_hook.h"

namespace kapu {
namespace {

// The keys the hook installed before the lock's saw, as "vk down" and "vk up".
std::vector<std::pair<unsigned, bool>> g_seen;

LRESULT CALLBACK Observe(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        g_seen.emplace_back(info->vkCode, (info->flags & LLKHF_UP) != 0);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct Key {
    WORD vk;
    bool up;
};

// Sends the keys from a thread of their own while this one, the observing hook's thread, answers them;
// true once all were sent (bounded, should the system never call the hooks).
bool Inject(const std::vector<Key>& keys)
{
    std::vector<INPUT> inputs;
    for (const Key& k : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = k.vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(k.vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = k.up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread sender([&] {
        for (INPUT& input : inputs) SendInput(1, &input, sizeof input);
        SetEvent(done);
    });
    const ULONGLONG until = GetTickCount64() + 10000;
    bool sent = false;
    while (!sent && GetTickCount64() < until) {
        const DWORD woke = MsgWaitForMultipleObjects(1, &done, FALSE, 100, QS_ALLINPUT);
        sent = woke == WAIT_OBJECT_0;
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    sender.join();
    CloseHandle(done);
    return sent;
}

TEST(KeyboardHookTest, TakesTheWindowsKeyAndAltTabInFrontAndLetsGoWhenStopped)
{
    HHOOK observer = SetWindowsHookExW(WH_KEYBOARD_LL, Observe, GetModuleHandleW(nullptr), 0);
    ASSERT_NE(observer, nullptr);
    std::mutex mutex;
    std::vector<Shortcut> taken;  // on the hook's own thread
    const auto takenSoFar = [&] {
        const std::lock_guard lock(mutex);
        return std::exchange(taken, {});
    };
    KeyboardHook hook([&](Shortcut s) {
        const std::lock_guard lock(mutex);
        taken.push_back(s);
    });
    ASSERT_TRUE(hook.Start());
    EXPECT_FALSE(KeyboardHook([](Shortcut) {}).Start()) << "one hook at a time";
    hook.SetInFront(true);

    const std::vector<Key> keys = {{VK_LWIN, false}, {VK_LWIN, true},  {VK_LMENU, false}, {VK_TAB, false},
                                   {VK_TAB, true},   {VK_LMENU, true}, {'Q', false},      {'Q', true}};
    ASSERT_TRUE(Inject(keys));
    EXPECT_EQ(takenSoFar(), (std::vector<Shortcut>{Shortcut::WindowsKey, Shortcut::AltTab}));
    const std::vector<std::pair<unsigned, bool>> passed = {
        {VK_LMENU, false}, {VK_LMENU, true}, {'Q', false}, {'Q', true}};
    EXPECT_EQ(g_seen, passed);

    // Another window in front: everything passes.
    g_seen.clear();
    hook.SetInFront(false);
    ASSERT_TRUE(Inject({{VK_LWIN, false}, {VK_LWIN, true}}));
    EXPECT_TRUE(takenSoFar().empty());
    EXPECT_EQ(g_seen.size(), 2u);

    // After the way out the hook is gone: nothing is taken.
    g_seen.clear();
    hook.SetInFront(true);
    hook.Stop();
    EXPECT_FALSE(hook.Running());
    ASSERT_TRUE(Inject({{VK_LWIN, false}, {VK_LWIN, true}}));
    EXPECT_TRUE(takenSoFar().empty());
    EXPECT_EQ(g_seen.size(), 2u);
    // And it can be put on again.
    ASSERT_TRUE(hook.Start());
    ASSERT_TRUE(Inject({{VK_APPS, false}, {VK_APPS, true}}));
    EXPECT_EQ(takenSoFar(), std::vector<Shortcut>{Shortcut::MenuKey});
    hook.Stop();
    UnhookWindowsHookEx(observer);
}

}  // namespace
}  // namespace kapu

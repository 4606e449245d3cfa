#include "lock/windows/keyboard_hook.h"

#include <windows.h>

#include <utility>

namespace kapu {
namespace {

// The hook procedure has no argument of its own: the one hook of the process.
std::atomic<KeyboardHook*> g_hook = nullptr;

// How Run tells Start what became of the hook.
enum Started { kWaiting, kOn, kRefused };

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    KeyboardHook* hook = g_hook;
    if (code == HC_ACTION && hook) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const HookedKey key{static_cast<unsigned>(info->vkCode), (info->flags & LLKHF_UP) != 0,
                            (info->flags & LLKHF_ALTDOWN) != 0};
        const HookVerdict verdict = hook->Feed(key);
        if (verdict.taken != Shortcut::None) hook->Took(verdict.taken);
        if (verdict.take) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

KeyboardHook::KeyboardHook(Taken taken) : m_taken(std::move(taken)) {}

KeyboardHook::~KeyboardHook() { Stop(); }

bool KeyboardHook::Start()
{
    if (Running()) return true;
    KeyboardHook* none = nullptr;
    if (!g_hook.compare_exchange_strong(none, this)) return false;
    std::atomic<int> started = kWaiting;
    m_thread = std::thread([this, &started] { Run(started); });
    while (started == kWaiting) started.wait(kWaiting);
    if (started == kOn) return true;
    m_thread.join();
    g_hook = nullptr;
    return false;
}

void KeyboardHook::Run(std::atomic<int>& started)
{
    MSG msg;
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's message queue, before Stop can post to it
    m_threadId = GetCurrentThreadId();
    m_keys.ModifiersHeld(GetAsyncKeyState(VK_CONTROL) < 0, GetAsyncKeyState(VK_MENU) < 0);
    HHOOK handle = SetWindowsHookExW(WH_KEYBOARD_LL, HookProc, GetModuleHandleW(nullptr), 0);
    started = handle ? kOn : kRefused;
    started.notify_one();
    if (!handle) return;
    // The system calls the hook through this thread's messages.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    UnhookWindowsHookEx(handle);
}

void KeyboardHook::Stop()
{
    if (!Running()) return;
    PostThreadMessageW(m_threadId, WM_QUIT, 0, 0);
    m_thread.join();
    g_hook = nullptr;
}

}  // namespace kapu

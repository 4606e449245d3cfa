#include "lock/windows/keyboard_hook.h"

#include <windows.h>

#include <utility>

namespace kapu {
namespace {

// The hook procedure has no argument of its own: the one hook of the process.
KeyboardHook* g_hook = nullptr;

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && g_hook) {
        const auto* info = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const HookedKey key{static_cast<unsigned>(info->vkCode), (info->flags & LLKHF_UP) != 0,
                            (info->flags & LLKHF_ALTDOWN) != 0};
        const HookVerdict verdict = g_hook->Feed(key);
        if (verdict.taken != Shortcut::None) g_hook->Took(verdict.taken);
        if (verdict.take) return 1;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

KeyboardHook::KeyboardHook(Taken taken) : m_taken(std::move(taken)) {}

KeyboardHook::~KeyboardHook() { Stop(); }

bool KeyboardHook::Start()
{
    if (m_handle) return true;
    if (g_hook) return false;
    g_hook = this;
    m_keys.CtrlHeld(GetAsyncKeyState(VK_CONTROL) < 0);
    m_handle = SetWindowsHookExW(WH_KEYBOARD_LL, HookProc, GetModuleHandleW(nullptr), 0);
    if (!m_handle) g_hook = nullptr;
    return m_handle != nullptr;
}

void KeyboardHook::Stop()
{
    if (!m_handle) return;
    UnhookWindowsHookEx(static_cast<HHOOK>(m_handle));
    m_handle = nullptr;
    g_hook = nullptr;
}

}  // namespace kapu

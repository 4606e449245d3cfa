// The program's own way from a key to its tone on Windows, without the rest of the program: a window that
// takes the focus and, on each key press, queues the program's tone on its tone player, which sounds it
// through the beeper on the system's outputs, as the program's view does. Against the floor client it
// shows what the sound path itself adds.
#include <windows.h>

#include <cstdio>

#include "sound/device_beeper.h"
#include "sound/system_outputs.h"
#include "sound/tone_player.h"

namespace {

LRESULT CALLBACK Window(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        // A press, not the key's repeat; the window carries its player.
        if (auto* player = reinterpret_cast<kapu::TonePlayer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            player != nullptr && (lParam & (1 << 30)) == 0)
            player->QueueTone(440, 150);
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int main()
{
    kapu::DeviceBeeper beeper(kapu::SystemOutputs());
    beeper.StartOpening();
    kapu::TonePlayer tones([&](std::uint32_t f, std::uint32_t d) { return beeper.Beep(f, d); });
    tones.StartTonePlayer();
    WNDCLASSW type{};
    type.lpfnWndProc = Window;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = L"beeper";
    RegisterClassW(&type);
    // The whole screen: without a window manager the keys go to the window under the pointer.
    HWND window = CreateWindowExW(0, L"beeper", L"beeper", WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                  GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, type.hInstance, nullptr);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&tones));
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    tones.StopTonePlayer();
    return 0;
}

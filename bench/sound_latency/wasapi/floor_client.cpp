// The floor for key-to-tone latency on Windows: the least a program can do with the system's own audio.
// A window that takes the focus, a shared-mode stream of the program's format (mono 16-bit at its rate,
// converted by the engine where its mix format differs) started once and kept running, and on each key
// press the program's tone written whole into the stream's buffer, after what it holds, and nothing else.
#include <windows.h>

#include <audioclient.h>
#include <mmdeviceapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sound/audio_device.h"
#include "sound/tone_synth.h"

namespace {

constexpr std::uint32_t kToneMs = 150;
// Room for a whole tone: it is written at once, as the Linux floor hands pa_simple the whole tone.
constexpr REFERENCE_TIME kBufferTime = 2000000;  // 200 ms, in 100 ns

IAudioClient* client = nullptr;
IAudioRenderClient* render = nullptr;
UINT32 frames = 0;
std::vector<std::int16_t> tone;

bool OpenStream()
{
    IMMDeviceEnumerator* devices = nullptr;
    IMMDevice* device = nullptr;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL, __uuidof(IMMDeviceEnumerator),
                                reinterpret_cast<void**>(&devices))) ||
        FAILED(devices->GetDefaultAudioEndpoint(eRender, eConsole, &device)) ||
        FAILED(device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, reinterpret_cast<void**>(&client))))
        return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kapu::AudioDevice::kSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    DWORD flags = 0;
    WAVEFORMATEX* closest = nullptr;
    if (client->IsFormatSupported(AUDCLNT_SHAREMODE_SHARED, &format, &closest) != S_OK)
        flags |= AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM | AUDCLNT_STREAMFLAGS_SRC_DEFAULT_QUALITY;
    CoTaskMemFree(closest);
    return SUCCEEDED(client->Initialize(AUDCLNT_SHAREMODE_SHARED, flags, kBufferTime, 0, &format, nullptr)) &&
           SUCCEEDED(client->GetBufferSize(&frames)) &&
           SUCCEEDED(client->GetService(__uuidof(IAudioRenderClient), reinterpret_cast<void**>(&render))) &&
           SUCCEEDED(client->Start());
}

void PlayTone()
{
    UINT32 held = 0;
    if (FAILED(client->GetCurrentPadding(&held))) return;
    const UINT32 count = std::min<UINT32>(static_cast<UINT32>(tone.size()), frames - held);
    BYTE* buffer = nullptr;
    if (count == 0 || FAILED(render->GetBuffer(count, &buffer))) return;
    std::memcpy(buffer, tone.data(), count * sizeof(std::int16_t));
    render->ReleaseBuffer(count, 0);
}

LRESULT CALLBACK Window(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
        if ((lParam & (1 << 30)) == 0) PlayTone();  // a press, not the key's repeat
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) || !OpenStream()) {
        std::fprintf(stderr, "floor: no audio device\n");
        return 1;
    }
    kapu::SynthesiseTone(440, kToneMs, kapu::AudioDevice::kSampleRate, tone);
    WNDCLASSW type{};
    type.lpfnWndProc = Window;
    type.hInstance = GetModuleHandleW(nullptr);
    type.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    type.lpszClassName = L"floor";
    RegisterClassW(&type);
    // The whole screen: without a window manager the keys go to the window under the pointer.
    HWND window = CreateWindowExW(0, L"floor", L"floor", WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                  GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, type.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    client->Stop();
    return 0;
}

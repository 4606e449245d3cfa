// SDL2, loaded when the sound device is first opened rather than linked: the program does not wait for
// SDL and the thirty libraries it brings before it can start, and stays silent where SDL is missing.
#pragma once

#include <SDL.h>

namespace kapu {

// The few SDL functions the sound device uses.
struct SdlLibrary {
    decltype(&SDL_SetHint) SetHint;
    decltype(&SDL_InitSubSystem) InitSubSystem;
    decltype(&SDL_QuitSubSystem) QuitSubSystem;
    decltype(&SDL_WasInit) WasInit;
    decltype(&SDL_Quit) Quit;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
    decltype(&SDL_QueueAudio) QueueAudio;
    decltype(&SDL_GetQueuedAudioSize) GetQueuedAudioSize;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus;
};

// Loads the library on the first call and keeps it for the rest of the process (SDL's threads may still
// run in it); nullptr when it or one of its functions is missing. Safe to call from any thread.
const SdlLibrary* LoadSdl();

}  // namespace kapu

/*
 * Resolves SDL2's functions at run time into one table, which is handed out complete or not at
 * all. LoadSdl loads once and its callers share the result, a failure included, so a missing
 * library is not looked for again.
 */
#include "sound/sdl/sdl_library.h"

#include <dlfcn.h>

#include <optional>

namespace kapu {
namespace {

// The name the runtime package installs; the development package's unversioned link is not needed.
constexpr const char* kSdlSoname = "libSDL2-2.0.so.0";

std::optional<SdlLibrary> Load()
{
    // RTLD_NOW makes unresolved symbols fail here, where the caller can fall back to silence,
    // rather than at a later call.
    void* handle = dlopen(kSdlSoname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return std::nullopt;
    SdlLibrary sdl{};
    bool complete = true;
    const auto bind = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        complete = complete && function != nullptr;
    };
    bind(sdl.SetHint, "SDL_SetHint");
    bind(sdl.InitSubSystem, "SDL_InitSubSystem");
    bind(sdl.QuitSubSystem, "SDL_QuitSubSystem");
    bind(sdl.WasInit, "SDL_WasInit");
    bind(sdl.Quit, "SDL_Quit");
    bind(sdl.OpenAudioDevice, "SDL_OpenAudioDevice");
    bind(sdl.PauseAudioDevice, "SDL_PauseAudioDevice");
    bind(sdl.CloseAudioDevice, "SDL_CloseAudioDevice");
    bind(sdl.QueueAudio, "SDL_QueueAudio");
    bind(sdl.GetQueuedAudioSize, "SDL_GetQueuedAudioSize");
    bind(sdl.GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    // The handle stays open, since the table's pointers lead into the library.
    return sdl;
}

}  // namespace

const SdlLibrary* LoadSdl()
{
    static const std::optional<SdlLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace kapu

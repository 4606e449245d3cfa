#include "sound/sdl/sdl_audio_device.h"

#include <mutex>

#include "sound/sdl/sdl_library.h"

namespace kapu {
namespace {

// SDL's start and end of its subsystems are not safe against each other: one device at a time. The
// program has one device; tests make several, one after another.
std::mutex& SdlInitLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

bool SdlAudioDevice::Open()
{
    if (m_device != 0) return true;
    m_sdl = LoadSdl();
    if (m_sdl == nullptr) return false;
    {
        std::lock_guard<std::mutex> lock(SdlInitLock());
        // SDL's audio brings up its event subsystem, which would catch SIGINT and SIGTERM and turn them
        // into events nobody reads: the program would no longer end when the session asks it to.
        m_sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Started afresh at every open, so that a sound server that has restarted is found again.
        if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    }
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = m_sdl->OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts for us
    if (device == 0) {
        std::lock_guard<std::mutex> lock(SdlInitLock());
        m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_sdl->PauseAudioDevice(device, 0);  // runs from now on, playing silence while the queue is empty
    m_device = device;
    return true;
}

void SdlAudioDevice::Close()
{
    if (m_device == 0) return;
    m_sdl->CloseAudioDevice(m_device);
    m_device = 0;
    std::lock_guard<std::mutex> lock(SdlInitLock());
    m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    if (m_sdl->WasInit(0) == 0) m_sdl->Quit();  // nothing else of SDL in use: let it free its own state too
}

bool SdlAudioDevice::Queue(std::span<const std::int16_t> samples)
{
    return m_sdl->QueueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size_bytes())) == 0;
}

std::size_t SdlAudioDevice::QueuedSamples() { return m_sdl->GetQueuedAudioSize(m_device) / sizeof(std::int16_t); }

bool SdlAudioDevice::Playing() { return m_sdl->GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING; }

}  // namespace kapu

#include "sound/sdl/sdl_beeper.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

namespace kapu {

void SynthesiseTone(std::uint32_t frequency, std::uint32_t durationMs, int sampleRate, std::vector<std::int16_t>& out)
{
    const std::size_t count = static_cast<std::size_t>(durationMs) * static_cast<std::size_t>(sampleRate) / 1000;
    out.resize(count);
    const double amplitude = 0.25 * 32767.0;
    const std::size_t fade = std::min<std::size_t>(static_cast<std::size_t>(sampleRate) / 200, count / 2);  // 5 ms
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    for (std::size_t i = 0; i < count; ++i) {
        double envelope = 1.0;
        const std::size_t fromEnd = count - 1 - i;
        if (i < fade)
            envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade);
        else if (fromEnd < fade)
            envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) / fade);
        const double phase = step * static_cast<double>(i);
        const double wave = (std::sin(phase) + 0.15 * std::sin(2.0 * phase)) / 1.15;
        out[i] = static_cast<std::int16_t>(std::lround(amplitude * envelope * wave));
    }
}

SdlBeeper::SdlBeeper() : m_device(std::async(std::launch::async, [this] { return Open(); }).share()) {}

SdlBeeper::~SdlBeeper()
{
    const std::uint32_t device = m_device.get();
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(0) == 0) SDL_Quit();  // nothing else of SDL in use: let it free its own state too
}

std::uint32_t SdlBeeper::Open()
{
    // SDL's audio brings up its event subsystem, which would catch SIGINT and SIGTERM and turn them into
    // events nobody reads: the program would no longer end when the session asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts for us
    if (device == 0) return 0;
    SDL_PauseAudioDevice(device, 0);  // runs from now on, playing silence while the queue is empty
    return device;
}

bool SdlBeeper::HasDevice() { return m_device.get() != 0; }

bool SdlBeeper::Beep(std::uint32_t frequency, std::uint32_t duration)
{
    const SDL_AudioDeviceID device = m_device.get();
    if (device == 0) return false;
    SynthesiseTone(frequency, duration, kSampleRate, m_samples);
    if (SDL_QueueAudio(device, m_samples.data(), static_cast<Uint32>(m_samples.size() * sizeof(std::int16_t))) != 0)
        return false;
    if (m_samplesQueued) m_samplesQueued();
    // Played when SDL's queue is empty and the device has taken its last buffer.
    const auto bufferTime = std::chrono::milliseconds(1000 * kBufferFrames / kSampleRate);
    while (SDL_GetQueuedAudioSize(device) > 0) {
        if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_PLAYING) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(bufferTime);
    return true;
}

}  // namespace kapu

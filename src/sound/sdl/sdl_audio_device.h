// The system's sound output through SDL2's audio: mono 48 kHz with a 480-frame (10 ms) buffer.
// SDL_AUDIODRIVER picks another driver (dummy, disk). SDL 2.26 lets one open at a time into its audio
// layer: an open or close stuck on a sound server that no longer answers (stopped, not gone) holds up
// the opens of fresh devices until it returns, which it does once that server ends.
#pragma once

#include <cstdint>

#include "sound/audio_device.h"

namespace kapu {

struct SdlLibrary;

class SdlAudioDevice final : public AudioDevice {
public:
    // Its owner closes it: destruction does not, as a close can block.
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool Open() override;
    void Close() override;
    bool Queue(std::span<const std::int16_t> samples) override;
    std::size_t QueuedSamples() override;
    bool Playing() override;

private:
    const SdlLibrary* m_sdl = nullptr;  // set by the first Open that finds SDL
    std::uint32_t m_device = 0;         // SDL's device id; 0 while closed
};

}  // namespace kapu

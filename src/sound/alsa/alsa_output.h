// ALSA's default output (libasound) for a machine with no sound server: a thread of its own opens the
// device and writes the tones to it, so neither the open nor a device that stops taking samples holds up
// the caller. A while after the last tone (ToneSchedule::kIdleBeforeSleep, as the streaming outputs sleep)
// the device is drained and closed, and the thread sleeps until the next tone, for which it opens the
// device again; a tone the device cannot be opened again for is dropped. Absent when the device cannot be
// opened at the start.
#pragma once

#include <cstdint>
#include <memory>

#include "sound/audio_device.h"

namespace kapu {

class AlsaOutput final : public AudioDevice {
public:
    AlsaOutput();
    // Waits a short while for the writing thread to end; a thread stuck in the driver is left to end
    // by itself.
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    void Start() override;
    Status CurrentStatus() override;
    bool Queue(std::span<const std::int16_t> samples) override;
    std::size_t QueuedSamples() override;
    void Drop() override;

private:
    struct Shared;  // what the output shares with its thread, which may outlive it
    std::shared_ptr<Shared> m_shared;
};

}  // namespace kapu

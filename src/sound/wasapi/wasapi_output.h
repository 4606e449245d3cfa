// Windows's own audio as the tones' output: WASAPI's shared mode on the default render device, event
// driven, mono 16-bit at the beeper's rate (the audio engine converts it to its mix format). A thread of
// its own talks to the device, so that neither taking the device nor a device that stops playing holds up
// the caller. When to write, to let the device go and to give up on a device that has stopped is the tone
// schedule's (sound/tone_schedule.h): the stream keeps running between a child's tones, holding nothing,
// so that the next tone is heard at the engine's next period; a while after the last tone the device is
// let go and the thread sleeps until the next tone, for which the device is taken again; a tone the device
// cannot be taken again for is dropped. A device that goes away (a headset unplugged) leaves the output
// connecting, and the default device (the same or another) is taken once the system reports one; a change
// of the default device moves the sound to it. Absent when there is no render device at the start.
#pragma once

#include <memory>

#include "sound/audio_device.h"

namespace kapu {

class WasapiOutput final : public AudioDevice {
public:
    WasapiOutput();
    // Waits a short while for the device's thread to end; a thread stuck in a driver is left to end by
    // itself.
    ~WasapiOutput() override;
    WasapiOutput(const WasapiOutput&) = delete;
    WasapiOutput& operator=(const WasapiOutput&) = delete;

    void Start() override;
    Status CurrentStatus() override;
    bool Queue(std::span<const std::int16_t> samples) override;
    std::size_t QueuedSamples() override;
    void Drop() override;

    struct Shared;  // what the output shares with its thread, which may outlive it

private:
    std::shared_ptr<Shared> m_shared;
};

}  // namespace kapu

// A sound output for the beeper's tests. It is ready, connecting (gone for a while) or absent; a ready
// output plays in real time or stalls (ready but taking no more samples). The beeper owns the device;
// the test keeps the FakeAudio that steers and records it, which outlives the device.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "sound/audio_device.h"

namespace kapu::test {

class FakeAudio : public std::enable_shared_from_this<FakeAudio> {
public:
    using Clock = std::chrono::steady_clock;
    using Status = AudioDevice::Status;
    enum class Output { Plays, Stalls };

    static std::shared_ptr<FakeAudio> Make() { return std::shared_ptr<FakeAudio>(new FakeAudio); }
    // Makes a device each time the beeper asks; all of them share this one output and its records.
    std::function<std::unique_ptr<AudioDevice>()> Maker()
    {
        return [self = shared_from_this()] { return std::make_unique<Device_>(self); };
    }

    void SetStatus(Status status)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = status;
    }
    // The status a device's start brings (an output that connects as it starts); none: unchanged.
    void SetStatusOnStart(std::optional<Status> status)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_statusOnStart = status;
    }
    void SetOutput(Output output)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Advance();
        m_output = output;
    }

    int Starts() const { return Read(m_starts); }
    int Drops() const { return Read(m_drops); }
    int Devices() const { return Read(m_devices); }
    // Samples taken for playing since the start.
    std::size_t Played() const { return Read(m_played); }
    // The most samples the output's queue ever held.
    std::size_t MostQueued() const { return Read(m_mostQueued); }

private:
    class Device_ final : public AudioDevice {
    public:
        explicit Device_(std::shared_ptr<FakeAudio> audio) : m_audio(std::move(audio)) { m_audio->Made(); }
        void Start() override { m_audio->Start(); }
        Status CurrentStatus() override { return m_audio->CurrentStatus(); }
        bool Queue(std::span<const std::int16_t> samples) override { return m_audio->Queue(samples.size()); }
        std::size_t QueuedSamples() override { return m_audio->QueuedSamples(); }
        void Drop() override { m_audio->Drop(); }

    private:
        std::shared_ptr<FakeAudio> m_audio;
    };

    FakeAudio() = default;

    template <typename T>
    T Read(const T& value) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return value;
    }
    void Made()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_devices;
    }
    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_starts;
        m_last = Clock::now();
        if (m_statusOnStart) m_status = *m_statusOnStart;
    }
    Status CurrentStatus()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_status;
    }
    bool Queue(std::size_t samples)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_status != Status::Ready) return false;
        Advance();
        m_pending += samples;
        m_mostQueued = std::max(m_mostQueued, m_pending);
        return true;
    }
    std::size_t QueuedSamples()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Advance();
        return m_pending;
    }
    void Drop()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_drops;
        m_pending = 0;
    }
    // A playing output takes its samples in real time.
    void Advance()
    {
        const auto now = Clock::now();
        const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - m_last).count();
        const auto due = static_cast<std::size_t>(ns * AudioDevice::kSampleRate / 1000000000);
        const std::size_t taken = m_output == Output::Plays ? std::min(due, m_pending) : 0;
        m_pending -= taken;
        m_played += taken;
        if (m_pending == 0 || m_output != Output::Plays)
            m_last = now;
        else
            m_last +=
                std::chrono::nanoseconds(static_cast<std::int64_t>(taken) * 1000000000 / AudioDevice::kSampleRate);
    }

    mutable std::mutex m_mutex;
    Status m_status = Status::Ready;
    std::optional<Status> m_statusOnStart;
    Output m_output = Output::Plays;
    int m_starts = 0, m_drops = 0, m_devices = 0;
    std::size_t m_pending = 0, m_played = 0, m_mostQueued = 0;
    Clock::time_point m_last = Clock::now();  // samples are taken up to here
};

}  // namespace kapu::test

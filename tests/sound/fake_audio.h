// A sound device for the beeper's tests. Its output plays in real time, stops for good (unplugged), or
// stalls (still "playing" but taking no more samples); its open succeeds, fails or hangs, and its close
// may hang, until the test lets them go. The beeper owns the device; the test keeps the FakeAudio that
// steers and records it, which outlives the device.
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "sound/audio_device.h"

namespace kapu::test {

class FakeAudio : public std::enable_shared_from_this<FakeAudio> {
public:
    using Clock = std::chrono::steady_clock;
    enum class Output { Plays, Stops, Stalls };
    enum class OpenResult { Succeeds, Fails, Hangs };

    static std::shared_ptr<FakeAudio> Make() { return std::shared_ptr<FakeAudio>(new FakeAudio); }
    std::unique_ptr<AudioDevice> Device() { return std::make_unique<Device_>(shared_from_this()); }
    // Makes a device each time the beeper asks; all of them share this one output and its records.
    std::function<std::unique_ptr<AudioDevice>()> Maker()
    {
        return [self = shared_from_this()] { return self->Device(); };
    }

    void SetOutput(Output output)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Advance();
        m_output = output;
    }
    void SetOpenResult(OpenResult result)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_openResult = result;
    }
    void SetCloseHangs(bool hangs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closeHangs = hangs;
    }
    // Hung opens (which then succeed) and closes return, and later ones no longer hang.
    void Release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

    // Times at which Open was called.
    std::vector<Clock::time_point> OpenTimes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_openTimes;
    }
    int Closes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_closes;
    }
    bool IsOpen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }
    // The most samples the device's queue ever held.
    std::size_t MostQueued() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mostQueued;
    }
    // Wait at most `limit` for that many calls of Open to have begun, or of Close to have begun or ended.
    bool WaitForOpenCalls(std::size_t n, std::chrono::milliseconds limit) const
    {
        return WaitFor(limit, [&] { return m_openTimes.size() >= n; });
    }
    bool WaitForCloseCalls(int n, std::chrono::milliseconds limit) const
    {
        return WaitFor(limit, [&] { return m_closeCalls >= n; });
    }
    bool WaitForCloses(int n, std::chrono::milliseconds limit) const
    {
        return WaitFor(limit, [&] { return m_closes >= n; });
    }

private:
    class Device_ final : public AudioDevice {
    public:
        explicit Device_(std::shared_ptr<FakeAudio> audio) : m_audio(std::move(audio)) {}
        bool Open() override { return m_audio->Open(); }
        void Close() override { m_audio->Close(); }
        bool Queue(std::span<const std::int16_t> samples) override { return m_audio->Queue(samples.size()); }
        std::size_t QueuedSamples() override { return m_audio->QueuedSamples(); }
        bool Playing() override { return m_audio->Playing(); }

    private:
        std::shared_ptr<FakeAudio> m_audio;
    };

    FakeAudio() = default;

    template <typename Predicate>
    bool WaitFor(std::chrono::milliseconds limit, Predicate done) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, limit, done);
    }

    bool Open()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_openTimes.push_back(Clock::now());
        m_changed.notify_all();
        if (m_openResult == OpenResult::Fails) return false;
        if (m_openResult == OpenResult::Hangs) m_changed.wait(lock, [this] { return m_released; });
        m_open = true;
        m_pending = 0;
        m_played = Clock::now();
        return true;
    }
    void Close()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_closeCalls;
        m_changed.notify_all();
        if (m_closeHangs) m_changed.wait(lock, [this] { return m_released; });
        m_open = false;
        ++m_closes;
        m_changed.notify_all();
    }
    bool Queue(std::size_t samples)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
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
    bool Playing()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_output != Output::Stops;
    }
    // A playing output takes its samples in real time.
    void Advance()
    {
        const auto now = Clock::now();
        const std::int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - m_played).count();
        const auto taken = static_cast<std::size_t>(ns * AudioDevice::kSampleRate / 1000000000);
        if (m_output != Output::Plays || taken >= m_pending) {
            if (m_output == Output::Plays) m_pending = 0;
            m_played = now;
            return;
        }
        m_pending -= taken;
        m_played += std::chrono::nanoseconds(static_cast<std::int64_t>(taken) * 1000000000 / AudioDevice::kSampleRate);
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    Output m_output = Output::Plays;
    OpenResult m_openResult = OpenResult::Succeeds;
    bool m_closeHangs = false;
    bool m_released = false;
    bool m_open = false;
    std::vector<Clock::time_point> m_openTimes;
    int m_closeCalls = 0, m_closes = 0;
    std::size_t m_pending = 0, m_mostQueued = 0;
    Clock::time_point m_played = Clock::now();  // samples are taken up to here
};

}  // namespace kapu::test

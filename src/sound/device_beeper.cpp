#include "sound/device_beeper.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "sound/tone_synth.h"

namespace kapu {

namespace {

enum class State { Closed, Opening, Open, Closing };

constexpr std::size_t kMostBehindSamples = DeviceBeeper::kMostBehind.count() * AudioDevice::kSampleRate / 1000;
constexpr std::chrono::milliseconds kBufferTime{1000 * AudioDevice::kBufferFrames / AudioDevice::kSampleRate};

// Runs `job` on a thread that nobody joins: the device may keep it for ever. False when no thread starts.
template <typename Job>
bool RunDetached(Job job)
{
    try {
        std::thread(std::move(job)).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

struct DeviceBeeper::Shared {
    explicit Shared(std::unique_ptr<AudioDevice> output) : device(std::move(output)) {}

    // Used by one thread at a time: the open or close thread while one runs, the tone thread while Open.
    const std::unique_ptr<AudioDevice> device;
    std::mutex lock;
    std::condition_variable changed;
    State state = State::Closed;
    bool attempted = false;  // an open has been started, at lastAttempt
    std::chrono::steady_clock::time_point lastAttempt;
    bool ending = false;  // the beeper is gone: a device that opens now is closed again at once
};

DeviceBeeper::DeviceBeeper(std::unique_ptr<AudioDevice> device) : m_shared(std::make_shared<Shared>(std::move(device)))
{
}

DeviceBeeper::~DeviceBeeper()
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    m_shared->ending = true;
    if (m_shared->state == State::Open) StartClose(m_shared);
    // An open or close that takes longer goes on without us; it holds its own share of the device.
    m_shared->changed.wait_for(lock, kCloseWait, [this] { return m_shared->state == State::Closed; });
}

void DeviceBeeper::StartOpening()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    StartOpen(m_shared);
}

void DeviceBeeper::StartOpen(const std::shared_ptr<Shared>& shared)
{
    const auto now = Clock::now();
    if (shared->state != State::Closed || shared->ending) return;
    if (shared->attempted && now - shared->lastAttempt < kReopenInterval) return;
    shared->attempted = true;
    shared->lastAttempt = now;
    shared->state = State::Opening;
    const bool started = RunDetached([shared] {
        bool open = shared->device->Open();
        std::unique_lock<std::mutex> lock(shared->lock);
        if (open && shared->ending) {
            lock.unlock();
            shared->device->Close();
            open = false;
            lock.lock();
        }
        shared->state = open ? State::Open : State::Closed;
        shared->changed.notify_all();
    });
    if (!started) shared->state = State::Closed;  // tried again at a later tone
}

void DeviceBeeper::StartClose(const std::shared_ptr<Shared>& shared)
{
    shared->state = State::Closing;
    // Without a thread the device stays as it is, unused: tones are silent from then on.
    RunDetached([shared] {
        shared->device->Close();
        std::lock_guard<std::mutex> lock(shared->lock);
        shared->state = State::Closed;
        shared->changed.notify_all();
    });
}

AudioDevice* DeviceBeeper::ReadyDevice()
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    StartOpen(m_shared);
    m_shared->changed.wait_for(lock, kOpenWait, [this] { return m_shared->state != State::Opening; });
    return m_shared->state == State::Open ? m_shared->device.get() : nullptr;
}

void DeviceBeeper::LoseDevice()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    StartClose(m_shared);
}

bool DeviceBeeper::Silent(Clock::time_point toneEnd)
{
    std::this_thread::sleep_until(toneEnd);
    return false;
}

bool DeviceBeeper::Beep(std::uint32_t frequency, std::uint32_t duration)
{
    const auto length = std::chrono::milliseconds(std::min(duration, kLongestToneMs));
    const auto asked = Clock::now();
    AudioDevice* device = ReadyDevice();
    if (device == nullptr) return Silent(asked + length);
    const auto toneEnd = Clock::now() + length;
    if (!device->Playing()) {
        LoseDevice();
        return Silent(toneEnd);
    }
    SynthesiseTone(frequency, static_cast<std::uint32_t>(length.count()), AudioDevice::kSampleRate, m_samples);
    if (!device->Queue(m_samples)) {
        LoseDevice();
        return Silent(toneEnd);
    }
    if (m_samplesQueued) m_samplesQueued();
    // Played when the queue is empty and the device has played its last buffer.
    const auto deadline = toneEnd + kDrainMargin;
    while (device->QueuedSamples() > 0) {
        if (!device->Playing()) {
            LoseDevice();
            return Silent(toneEnd);
        }
        if (Clock::now() >= deadline) {
            // Behind: the rest plays on and the next tone follows it, unless so much is left that the
            // device has stalled.
            if (device->QueuedSamples() <= kMostBehindSamples) return true;
            LoseDevice();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_until(std::min(Clock::now() + kBufferTime, deadline));
    return true;
}

bool DeviceBeeper::HasDevice() const
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    return m_shared->state == State::Open;
}

bool DeviceBeeper::WaitForOpen(std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    m_shared->changed.wait_for(lock, limit,
                               [this] { return m_shared->state == State::Open || m_shared->state == State::Closed; });
    return m_shared->state == State::Open;
}

}  // namespace kapu

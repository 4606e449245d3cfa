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

struct DeviceBeeper::Slot {
    // Used by one thread at a time: the open or close thread while one runs, the tone thread while Open.
    std::unique_ptr<AudioDevice> device;
    State state = State::Closed;
    Clock::time_point since;  // when the open or close under way began
    bool abandoned = false;   // hung and replaced: closed as soon as its open returns, then forgotten
};

struct DeviceBeeper::Shared {
    explicit Shared(DeviceMaker maker) : makeDevice(std::move(maker)) {}

    const DeviceMaker makeDevice;
    std::mutex lock;
    std::condition_variable changed;
    std::shared_ptr<Slot> slot;  // the device in use; none before the first open
    int hung = 0;                // abandoned devices whose open or close has not returned
    bool attempted = false;      // an open has been started, at lastAttempt
    Clock::time_point lastAttempt;
    bool ending = false;  // the beeper is gone: a device that opens now is closed again at once
};

DeviceBeeper::DeviceBeeper(DeviceMaker makeDevice) : m_shared(std::make_shared<Shared>(std::move(makeDevice))) {}

DeviceBeeper::~DeviceBeeper()
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    m_shared->ending = true;
    const std::shared_ptr<Slot> slot = m_shared->slot;
    if (slot == nullptr) return;
    if (slot->state == State::Open) StartClose();
    // An open or close that takes longer goes on without us; it holds its own share of the device.
    m_shared->changed.wait_for(lock, kCloseWait, [&] { return slot->state == State::Closed; });
}

void DeviceBeeper::StartOpening()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    StartOpen();
}

void DeviceBeeper::ReplaceHungDevice(Clock::time_point now)
{
    std::shared_ptr<Slot>& slot = m_shared->slot;
    const bool busy = slot != nullptr && (slot->state == State::Opening || slot->state == State::Closing);
    if (!busy || now - slot->since < kHungAfter || m_shared->hung >= kMostHung) return;
    // Its thread keeps it and ends by itself if it ever returns; the next open uses a fresh device.
    slot->abandoned = true;
    ++m_shared->hung;
    slot.reset();
}

void DeviceBeeper::StartOpen()
{
    const auto now = Clock::now();
    if (m_shared->ending) return;
    ReplaceHungDevice(now);
    if (m_shared->slot != nullptr && m_shared->slot->state != State::Closed) return;
    if (m_shared->attempted && now - m_shared->lastAttempt < kReopenInterval) return;
    m_shared->attempted = true;
    m_shared->lastAttempt = now;
    if (m_shared->slot == nullptr) {
        auto device = m_shared->makeDevice();
        if (device == nullptr) return;  // tried again at a later tone
        m_shared->slot = std::make_shared<Slot>();
        m_shared->slot->device = std::move(device);
    }
    const std::shared_ptr<Slot> slot = m_shared->slot;
    slot->state = State::Opening;
    slot->since = now;
    const bool started = RunDetached([shared = m_shared, slot] {
        bool open = slot->device->Open();
        std::unique_lock<std::mutex> lock(shared->lock);
        if (open && (shared->ending || slot->abandoned)) {
            lock.unlock();
            slot->device->Close();
            open = false;
            lock.lock();
        }
        if (slot->abandoned) --shared->hung;  // no longer hung
        slot->state = open ? State::Open : State::Closed;
        shared->changed.notify_all();
    });
    if (!started) slot->state = State::Closed;  // tried again at a later tone
}

void DeviceBeeper::StartClose()
{
    const std::shared_ptr<Slot> slot = m_shared->slot;
    slot->state = State::Closing;
    slot->since = Clock::now();
    // Without a thread the device stays as it is, unused, and is replaced like a hung one.
    RunDetached([shared = m_shared, slot] {
        slot->device->Close();
        std::lock_guard<std::mutex> lock(shared->lock);
        if (slot->abandoned) --shared->hung;  // no longer hung
        slot->state = State::Closed;
        shared->changed.notify_all();
    });
}

AudioDevice* DeviceBeeper::ReadyDevice()
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    StartOpen();
    const std::shared_ptr<Slot> slot = m_shared->slot;
    if (slot == nullptr) return nullptr;
    m_shared->changed.wait_for(lock, kOpenWait, [&] { return slot->state != State::Opening; });
    return slot->state == State::Open ? slot->device.get() : nullptr;
}

void DeviceBeeper::LoseDevice()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    if (m_shared->slot != nullptr && m_shared->slot->state == State::Open) StartClose();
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
    return m_shared->slot != nullptr && m_shared->slot->state == State::Open;
}

bool DeviceBeeper::WaitForOpen(std::chrono::milliseconds limit) const
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    const std::shared_ptr<Slot> slot = m_shared->slot;
    if (slot == nullptr) return false;
    m_shared->changed.wait_for(lock, limit, [&] { return slot->state == State::Open || slot->state == State::Closed; });
    return slot->state == State::Open;
}

}  // namespace kapu

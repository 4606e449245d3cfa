#include "sound/device_beeper.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <utility>

#include "sound/tone_synth.h"

namespace kapu {

namespace {

constexpr std::size_t kMostBehindSamples = DeviceBeeper::kMostBehind.count() * AudioDevice::kSampleRate / 1000;
// How often a tone past its end looks whether the output has taken the rest.
constexpr std::chrono::milliseconds kDrainPoll{1};
// How often WaitForReady looks.
constexpr std::chrono::milliseconds kReadyPoll{5};

}  // namespace

DeviceBeeper::DeviceBeeper(std::vector<DeviceMaker> choices) : m_choices(std::move(choices)) {}

DeviceBeeper::~DeviceBeeper()
{
    if (m_opening.joinable()) m_opening.join();  // bounded: the outputs' starts return at once
}

void DeviceBeeper::StartOpening()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_opening.joinable()) return;
    try {
        m_opening = std::thread([this] {
            std::lock_guard<std::mutex> opening(m_lock);
            MakeFirst();
        });
    } catch (const std::system_error&) {
        MakeFirst();  // no thread to spare: here, then
    }
}

void DeviceBeeper::MakeFirst()
{
    // Only the first output: replacing one is left to the tone thread, which may be using it.
    if (m_device != nullptr || m_choice > 0 || m_choices.empty()) return;
    m_device = m_choices.front()();
    if (m_device != nullptr) m_device->Start();
}

AudioDevice* DeviceBeeper::Device()
{
    std::lock_guard<std::mutex> lock(m_lock);
    while (m_device == nullptr || m_device->CurrentStatus() == AudioDevice::Status::Absent) {
        if (m_device != nullptr) ++m_choice;
        m_device.reset();
        if (m_choice >= m_choices.size()) return nullptr;
        m_device = m_choices[m_choice]();
        if (m_device == nullptr) {
            ++m_choice;
            continue;
        }
        m_device->Start();
    }
    return m_device.get();
}

bool DeviceBeeper::Beep(std::uint32_t frequency, std::uint32_t duration)
{
    const auto length = std::chrono::milliseconds(std::min(duration, kLongestToneMs));
    const auto toneEnd = Clock::now() + length;
    AudioDevice* device = Device();
    bool queued = false;
    if (device != nullptr && device->CurrentStatus() == AudioDevice::Status::Ready) {
        SynthesiseTone(frequency, static_cast<std::uint32_t>(length.count()), AudioDevice::kSampleRate, m_samples);
        queued = device->Queue(m_samples);
    }
    if (!queued) return false;  // dropped: never played later
    if (m_samplesQueued) m_samplesQueued();
    // The samples cannot all be taken before the tone's end: sleep until then, then look for the rest.
    std::this_thread::sleep_until(toneEnd);
    const auto deadline = toneEnd + kDrainMargin;
    while (device->QueuedSamples() > 0) {
        if (Clock::now() >= deadline) {
            // Behind: the rest plays on and the next tone follows it, unless so much is left that the
            // output has stalled.
            if (device->QueuedSamples() <= kMostBehindSamples) return true;
            device->Drop();
            return false;
        }
        std::this_thread::sleep_for(kDrainPoll);
    }
    return true;
}

bool DeviceBeeper::WaitForReady(std::chrono::milliseconds limit)
{
    const auto end = Clock::now() + limit;
    for (;;) {
        AudioDevice* device = Device();
        if (device != nullptr && device->CurrentStatus() == AudioDevice::Status::Ready) return true;
        if (device == nullptr || Clock::now() >= end) return false;
        std::this_thread::sleep_for(kReadyPoll);
    }
}

}  // namespace kapu

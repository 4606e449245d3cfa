#include "sound/alsa/alsa_output.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "sound/alsa/alsa_library.h"
#include "sound/tone_schedule.h"

namespace kapu {
namespace {

// The device's buffer: low enough that a tone follows its key closely.
constexpr unsigned kLatencyUs = 20000;
// Written at one time, so that a drop or the end is seen soon.
constexpr std::size_t kChunkFrames = 240;
// How long the end waits for the thread.
constexpr std::chrono::milliseconds kEndWait{200};

}  // namespace

struct AlsaOutput::Shared {
    std::mutex lock;
    std::condition_variable changed;
    Status status = Status::Connecting;
    bool ending = false;
    bool ended = false;
    std::vector<std::int16_t> tone;  // those before `next` are written
    std::size_t next = 0;

    void Run();
    // The default device set up for the tones; null when it cannot be.
    static snd_pcm_t* Open(const AlsaLibrary& alsa);
    // Writes the tones until the end; closes the device while idle, and at the end.
    void Play(const AlsaLibrary& alsa, snd_pcm_t* pcm);
};

AlsaOutput::AlsaOutput() : m_shared(std::make_shared<Shared>()) {}

AlsaOutput::~AlsaOutput()
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    m_shared->ending = true;
    m_shared->changed.notify_all();
    // The wait releases the mutex, without which the thread could not set `ended`.
    m_shared->changed.wait_for(lock, kEndWait, [&] { return m_shared->ended; });
}

void AlsaOutput::Start()
{
    try {
        // The thread holds its own reference to the shared state, so that state stays valid if the
        // output is destroyed first.
        std::thread([shared = m_shared] { shared->Run(); }).detach();
    } catch (const std::system_error&) {
        std::lock_guard<std::mutex> lock(m_shared->lock);
        m_shared->status = Status::Absent;
    }
}

void AlsaOutput::Shared::Run()
{
    // The library too is opened on this thread, only where no sound server answered.
    const AlsaLibrary* alsa = Alsa();
    snd_pcm_t* pcm = alsa != nullptr ? Open(*alsa) : nullptr;
    {
        std::lock_guard<std::mutex> lock(this->lock);
        status = pcm != nullptr ? Status::Ready : Status::Absent;
    }
    if (pcm != nullptr) Play(*alsa, pcm);
    std::lock_guard<std::mutex> lock(this->lock);
    ended = true;
    changed.notify_all();
}

snd_pcm_t* AlsaOutput::Shared::Open(const AlsaLibrary& alsa)
{
    snd_pcm_t* pcm = nullptr;
    // Opened without waiting for a device another program holds; written to with waits.
    if (alsa.snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) != 0) return nullptr;
    if (alsa.snd_pcm_nonblock(pcm, 0) == 0 &&
        alsa.snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kSampleRate, 1,
                                kLatencyUs) == 0)
        return pcm;
    alsa.snd_pcm_close(pcm);
    return nullptr;
}

void AlsaOutput::Shared::Play(const AlsaLibrary& alsa, snd_pcm_t* pcm)
{
    std::vector<std::int16_t> chunk;
    const auto toneWaits = [&] { return ending || next < tone.size(); };
    std::unique_lock<std::mutex> lock(this->lock);
    for (;;) {
        if (pcm == nullptr) {
            changed.wait(lock, toneWaits);
        } else if (!changed.wait_for(lock, ToneSchedule::kIdleBeforeSleep, toneWaits)) {
            // Idle: the device is let go, whatever it is (a laptop's codec, a headset), until the next tone.
            lock.unlock();
            alsa.snd_pcm_drain(pcm);
            alsa.snd_pcm_close(pcm);
            pcm = nullptr;
            lock.lock();
            continue;
        }
        if (ending) break;
        if (pcm == nullptr) {
            lock.unlock();
            pcm = Open(alsa);
            lock.lock();
            if (pcm == nullptr) {  // gone meanwhile: this tone is dropped, the next one tries again
                tone.clear();
                next = 0;
                continue;
            }
        }
        const std::size_t count = std::min(kChunkFrames, tone.size() - next);
        chunk.assign(tone.begin() + static_cast<std::ptrdiff_t>(next),
                     tone.begin() + static_cast<std::ptrdiff_t>(next + count));
        next += count;
        if (next == tone.size()) {
            tone.clear();
            next = 0;
        }
        lock.unlock();
        std::size_t done = 0;
        while (done < chunk.size()) {
            snd_pcm_sframes_t written = alsa.snd_pcm_writei(pcm, chunk.data() + done, chunk.size() - done);
            // An underrun between tones, or a suspend: made ready again and written once more.
            if (written < 0) written = alsa.snd_pcm_recover(pcm, static_cast<int>(written), 1) == 0 ? 0 : -1;
            if (written < 0) break;
            done += static_cast<std::size_t>(written);
        }
        lock.lock();
    }
    lock.unlock();
    if (pcm != nullptr) alsa.snd_pcm_close(pcm);
}

AudioDevice::Status AlsaOutput::CurrentStatus()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    return m_shared->status;
}

bool AlsaOutput::Queue(std::span<const std::int16_t> samples)
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    if (m_shared->status != Status::Ready) return false;
    m_shared->tone.insert(m_shared->tone.end(), samples.begin(), samples.end());
    m_shared->changed.notify_all();
    return true;
}

// Leaves out the chunk the thread has already taken, so 0 does not mean that the sound has ended.
std::size_t AlsaOutput::QueuedSamples()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    return m_shared->tone.size() - m_shared->next;
}

void AlsaOutput::Drop()
{
    // Empties the queue only; a chunk already copied, at most 240 samples, is still written.
    std::lock_guard<std::mutex> lock(m_shared->lock);
    m_shared->tone.clear();
    m_shared->next = 0;
}

}  // namespace kapu

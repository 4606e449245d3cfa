#include "sound/wasapi/wasapi_output.h"

#include <windows.h>

#include <audioclient.h>
#include <avrt.h>
#include <mmdeviceapi.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "sound/tone_schedule.h"

namespace kapu {
namespace {

using Clock = std::chrono::steady_clock;

// The buffer asked of the audio engine, in its unit of 100 ns: room for a tone's lead and a period.
constexpr REFERENCE_TIME kBufferTime = 400000;  // 40 ms
// How long the thread waits for the device's next request before it looks anyway (a device that stopped
// asking is still let go when its time comes).
constexpr DWORD kRequestWait = 200;
// A device that went away is looked for again this often, besides when the system reports a change.
constexpr DWORD kLookAgain = 500;
// How long the end waits for the thread.
constexpr std::chrono::milliseconds kEndWait{200};

// A COM interface held, released with its holder.
template <typename Interface>
class Com {
public:
    Com() = default;
    ~Com() { Reset(); }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    Interface* operator->() const { return m_pointer; }
    Interface* Get() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }
    // For the calls that hand out an interface.
    void** Put()
    {
        Reset();
        return reinterpret_cast<void**>(&m_pointer);
    }
    void Reset()
    {
        if (m_pointer != nullptr) m_pointer->Release();
        m_pointer = nullptr;
    }

private:
    Interface* m_pointer = nullptr;
};

// The program's own format: what the beeper synthesises.
WAVEFORMATEX ToneFormat()
{
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = AudioDevice::kSampleRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = format.nChannels * format.wBitsPerSample / 8;
    format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
    return format;
}

// The default render device, taken: a shared-mode stream that asks for samples through an event.
class Stream {
public:
    Stream() : m_request(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
    ~Stream()
    {
        Close();
        if (m_request != nullptr) CloseHandle(m_request);
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    bool IsOpen() const { return static_cast<bool>(m_render); }
    HANDLE Request() const { return m_request; }
    UINT32 Frames() const { return m_frames; }
    // What the engine takes at each request.
    Clock::duration Period() const
    {
        return std::chrono::microseconds(m_periodFrames * 1000000LL / AudioDevice::kSampleRate);
    }

    HRESULT Open(IMMDeviceEnumerator* devices)
    {
        Close();
        if (m_request == nullptr) return E_OUTOFMEMORY;
        HRESULT result = devices->GetDefaultAudioEndpoint(eRender, eConsole, &m_device);
        if (SUCCEEDED(result)) result = m_device->Activate(__uuidof(IAudioClient), CLSCTX_ALL, nullptr, m_client.Put());
        WAVEFORMATEX format = ToneFormat();
        DWORD flags = AUDCLNT_STREAMFLAGS_EVENTCALLBACK | AUDCLNT_STREAMFLAGS_NOPERSIST;
        if (SUCCEEDED(result)) {
            // Where the engine's mix format differs, it converts the tones to it itself.
            WAVEFORMATEX* closest = nullptr;
            if (m_client->IsFormatSupported(AUDCLNT_SHAREMODE_SHARED, &format, &closest) != S_OK)
                flags |= AUDCLNT_STREAMFLAGS_AUTOCONVERTPCM | AUDCLNT_STREAMFLAGS_SRC_DEFAULT_QUALITY;
            CoTaskMemFree(closest);
            result = m_client->Initialize(AUDCLNT_SHAREMODE_SHARED, flags, kBufferTime, 0, &format, nullptr);
        }
        if (SUCCEEDED(result)) result = m_client->SetEventHandle(m_request);
        if (SUCCEEDED(result)) result = m_client->GetBufferSize(&m_frames);
        REFERENCE_TIME period = 0;
        if (SUCCEEDED(result)) result = m_client->GetDevicePeriod(&period, nullptr);
        if (SUCCEEDED(result)) result = m_client->GetService(__uuidof(IAudioRenderClient), m_render.Put());
        m_periodFrames =
            std::clamp<UINT32>(static_cast<UINT32>(period * AudioDevice::kSampleRate / 10000000), 1, m_frames);
        if (FAILED(result)) Close();
        return result;
    }
    void Close()
    {
        if (m_client && m_started) m_client->Stop();
        m_started = false;
        m_render.Reset();
        m_client.Reset();
        if (m_device != nullptr) m_device->Release();
        m_device = nullptr;
    }
    HRESULT Start()
    {
        const HRESULT result = m_client->Start();
        m_started = SUCCEEDED(result);
        return result;
    }
    // Drops what the engine holds.
    HRESULT Flush()
    {
        HRESULT result = m_client->Stop();
        if (SUCCEEDED(result)) result = m_client->Reset();
        if (SUCCEEDED(result)) result = m_client->Start();
        return result;
    }
    HRESULT Held(UINT32& frames) const { return m_client->GetCurrentPadding(&frames); }
    // The samples, after what the engine holds.
    HRESULT Write(const std::vector<std::int16_t>& samples)
    {
        const auto frames = static_cast<UINT32>(samples.size());
        if (frames == 0) return S_OK;
        BYTE* buffer = nullptr;
        HRESULT result = m_render->GetBuffer(frames, &buffer);
        if (FAILED(result)) return result;
        std::memcpy(buffer, samples.data(), samples.size() * sizeof(std::int16_t));
        return m_render->ReleaseBuffer(frames, 0);
    }

private:
    HANDLE m_request;  // the engine asks for samples
    IMMDevice* m_device = nullptr;
    Com<IAudioClient> m_client;
    Com<IAudioRenderClient> m_render;
    UINT32 m_frames = 0, m_periodFrames = 1;
    bool m_started = false;
};

}  // namespace

struct WasapiOutput::Shared : std::enable_shared_from_this<Shared> {
    std::mutex lock;
    std::condition_variable changed;
    Status status = Status::Connecting;
    ToneSchedule schedule;
    ToneSchedule::Start start = ToneSchedule::Start::AfterWritten;  // for the next tone's first piece
    bool flush = false;                                             // the engine is to drop what it holds
    bool ending = false;
    bool ended = false;
    const HANDLE wake = CreateEventW(nullptr, FALSE, FALSE, nullptr);  // a tone, the end, a change of device
    std::atomic<bool> defaultChanged{false};

    ~Shared()
    {
        if (wake != nullptr) CloseHandle(wake);
    }
    void Run();
    // Plays until the end; `stream` is open and started.
    void Play(IMMDeviceEnumerator* devices, Stream& stream, std::unique_lock<std::mutex>& held);
    // Takes the default device and starts it playing (silence, or the tone that woke it); with `held` locked.
    bool Take(IMMDeviceEnumerator* devices, Stream& stream, std::unique_lock<std::mutex>& held);
    // Writes the tone's next piece and the silence that keeps the engine going; false when the device is lost.
    bool Feed(Stream& stream, std::unique_lock<std::mutex>& held, bool opening);
    UINT32 heldAfterWrite = 0;  // what the engine held right after the last write
};

namespace {

// The system's reports of its devices: a new default render device, or one that comes or goes, wakes the
// output's thread.
class DeviceWatch final : public IMMNotificationClient {
public:
    explicit DeviceWatch(std::shared_ptr<WasapiOutput::Shared> shared) : m_shared(std::move(shared)) {}

    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --m_references;
        if (left == 0) delete this;
        return left;
    }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (id == __uuidof(IUnknown) || id == __uuidof(IMMNotificationClient)) {
            AddRef();
            *object = static_cast<IMMNotificationClient*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE OnDefaultDeviceChanged(EDataFlow flow, ERole role, LPCWSTR) override
    {
        if (flow == eRender && role == eConsole) {
            m_shared->defaultChanged.store(true);
            SetEvent(m_shared->wake);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceStateChanged(LPCWSTR, DWORD) override
    {
        SetEvent(m_shared->wake);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE OnDeviceAdded(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnDeviceRemoved(LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPropertyValueChanged(LPCWSTR, const PROPERTYKEY) override { return S_OK; }

private:
    ~DeviceWatch() = default;
    std::atomic<ULONG> m_references{1};
    std::shared_ptr<WasapiOutput::Shared> m_shared;
};

}  // namespace

WasapiOutput::WasapiOutput() : m_shared(std::make_shared<Shared>()) {}

WasapiOutput::~WasapiOutput()
{
    std::unique_lock<std::mutex> lock(m_shared->lock);
    m_shared->ending = true;
    SetEvent(m_shared->wake);
    m_shared->changed.wait_for(lock, kEndWait, [&] { return m_shared->ended; });
}

void WasapiOutput::Start()
{
    try {
        std::thread([shared = m_shared] { shared->Run(); }).detach();
    } catch (const std::system_error&) {
        std::lock_guard<std::mutex> lock(m_shared->lock);
        m_shared->status = Status::Absent;
    }
}

void WasapiOutput::Shared::Run()
{
    // The audio engine's own scheduling for the thread that feeds it.
    DWORD task = 0;
    const HANDLE priority = AvSetMmThreadCharacteristicsW(L"Pro Audio", &task);
    const HRESULT com = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
        Com<IMMDeviceEnumerator> devices;
        Stream stream;
        std::unique_lock<std::mutex> held(lock);
        const bool found = SUCCEEDED(com) && wake != nullptr &&
                           SUCCEEDED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_ALL,
                                                      __uuidof(IMMDeviceEnumerator), devices.Put())) &&
                           Take(devices.Get(), stream, held);
        status = found ? Status::Ready : Status::Absent;
        if (found) {
            auto* watch = new DeviceWatch(shared_from_this());
            const bool watching = SUCCEEDED(devices->RegisterEndpointNotificationCallback(watch));
            Play(devices.Get(), stream, held);
            held.unlock();
            if (watching) devices->UnregisterEndpointNotificationCallback(watch);
            watch->Release();
        } else {
            held.unlock();
        }
    }
    if (SUCCEEDED(com)) CoUninitialize();
    if (priority != nullptr) AvRevertMmThreadCharacteristics(priority);
    std::lock_guard<std::mutex> ending(lock);
    ended = true;
    changed.notify_all();
}

bool WasapiOutput::Shared::Take(IMMDeviceEnumerator* devices, Stream& stream, std::unique_lock<std::mutex>& held)
{
    held.unlock();
    const bool opened = SUCCEEDED(stream.Open(devices));
    held.lock();
    if (!opened) return false;
    if (schedule.Asleep() && !schedule.Writing()) schedule.Open(Clock::now());
    schedule.SetBufferTime(stream.Period());
    heldAfterWrite = 0;
    // The first samples are in the buffer when the engine starts: a tone that woke the device plays from
    // its first sample.
    if (!Feed(stream, held, true)) return false;
    schedule.Woke();
    held.unlock();
    const bool started = SUCCEEDED(stream.Start());
    held.lock();
    return started;
}

bool WasapiOutput::Shared::Feed(Stream& stream, std::unique_lock<std::mutex>& held, bool opening)
{
    // The engine is not waited for under the lock: the caller's Queue takes it.
    held.unlock();
    UINT32 padding = 0;
    HRESULT result = stream.Held(padding);
    held.lock();
    if (FAILED(result)) return false;
    const auto now = Clock::now();
    // The engine has taken samples since the last write: it runs.
    if (!opening && (padding < heldAfterWrite || padding == 0)) schedule.Asked(now);
    const UINT32 room = stream.Frames() - padding;
    std::vector<std::int16_t> samples;
    if (schedule.Writing()) {
        const ToneSchedule::Start first = std::exchange(start, ToneSchedule::Start::AfterWritten);
        if (const auto piece = schedule.NextPiece(now, opening ? ToneSchedule::Start::WhereItReads : first)) {
            const std::size_t count = std::min<std::size_t>(piece->samples.size(), room);
            samples.assign(piece->samples.begin(), piece->samples.begin() + static_cast<std::ptrdiff_t>(count));
            schedule.Written(count);
        }
    }
    // Nothing between tones: the engine plays a stream that holds nothing as silence, and the next tone
    // goes into an empty buffer, heard at the engine's next period (silence written ahead, which the engine
    // cannot be made to skip as a sound server can, would delay it by as much).
    const bool flushing = std::exchange(flush, false);
    held.unlock();
    if (flushing) result = stream.Flush();
    if (SUCCEEDED(result)) result = stream.Write(samples);
    held.lock();
    heldAfterWrite = padding + static_cast<UINT32>(samples.size());
    return SUCCEEDED(result);
}

void WasapiOutput::Shared::Play(IMMDeviceEnumerator* devices, Stream& stream, std::unique_lock<std::mutex>& held)
{
    for (;;) {
        const HANDLE events[] = {wake, stream.Request()};
        const DWORD timeout = stream.IsOpen() ? kRequestWait : status == Status::Connecting ? kLookAgain : INFINITE;
        held.unlock();
        WaitForMultipleObjects(stream.IsOpen() ? 2 : 1, events, FALSE, timeout);
        const bool moved = defaultChanged.exchange(false);
        held.lock();
        if (ending) break;
        bool lost = false;
        if (!stream.IsOpen()) {
            // Gone: looked for again. Asleep: taken again for the tone that woke the thread, which is
            // dropped when it cannot be.
            if (status == Status::Connecting) {
                if (Take(devices, stream, held)) status = Status::Ready;
            } else if (schedule.Asleep() && schedule.Writing() && !Take(devices, stream, held)) {
                schedule.Clear();
            }
            if (!stream.IsOpen()) stream.Close();
            continue;
        }
        // The sound moves to the new default device, or waits for one.
        if (moved) lost = !Take(devices, stream, held);
        if (!lost) lost = !Feed(stream, held, false);
        if (lost) {
            // Unplugged, or the engine restarted: tones are refused until a device is back.
            status = Status::Connecting;
            schedule.Clear();
            held.unlock();
            stream.Close();
            held.lock();
            continue;
        }
        if (schedule.SleepsNow(Clock::now())) {
            schedule.Slept();
            held.unlock();
            stream.Close();  // the device let go, whatever it is (a laptop's codec, a headset)
            held.lock();
        }
    }
    held.unlock();
    stream.Close();
    held.lock();
}

AudioDevice::Status WasapiOutput::CurrentStatus()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    return m_shared->status;
}

bool WasapiOutput::Queue(std::span<const std::int16_t> samples)
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    if (m_shared->status != Status::Ready) return false;
    const ToneSchedule::Handing handing = m_shared->schedule.Hand(samples, Clock::now());
    switch (handing.handed) {
    case ToneSchedule::Handed::Refused:
        // Rather than piled up for a device that has stopped, and what it holds is dropped.
        m_shared->flush = m_shared->schedule.Forget() || m_shared->flush;
        if (m_shared->flush) m_shared->schedule.Flushed();
        SetEvent(m_shared->wake);
        return false;
    case ToneSchedule::Handed::Follows: return true;
    case ToneSchedule::Handed::Starts: m_shared->start = handing.start; break;
    case ToneSchedule::Handed::Wakes: break;  // the thread takes the device again
    }
    // Written at once rather than at the engine's next request.
    SetEvent(m_shared->wake);
    return true;
}

std::size_t WasapiOutput::QueuedSamples()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    return m_shared->schedule.Unwritten();
}

void WasapiOutput::Drop()
{
    std::lock_guard<std::mutex> lock(m_shared->lock);
    m_shared->schedule.Clear();
}

}  // namespace kapu

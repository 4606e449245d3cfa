#include "keep/picture_keeper.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "bmp/safe_file.h"
#include "keep/local_time.h"
#include "keep/picture_names.h"

namespace kapu {

namespace fs = std::filesystem;

namespace {

// Four independent lanes over 8-byte words, so that hashing keeps pace with copying.
class Hasher {
public:
    // `size` is a multiple of 32 except in the last call.
    void Add(const std::uint8_t* bytes, std::size_t size)
    {
        std::size_t i = 0;
        for (; i + 32 <= size; i += 32)
            for (int lane = 0; lane < 4; ++lane) Mix(m_lanes[lane], Word(bytes + i + 8 * lane));
        for (; i < size; ++i) Mix(m_lanes[i % 4], bytes[i] + 0x100u);  // the tail, byte by byte
        m_size += size;
    }
    std::uint64_t Final() const
    {
        std::uint64_t h = m_size;
        for (std::uint64_t lane : m_lanes) Mix(h, lane);
        return h ^ (h >> 31);
    }

private:
    static std::uint64_t Word(const std::uint8_t* p)
    {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    }
    static void Mix(std::uint64_t& lane, std::uint64_t word)
    {
        lane = (lane ^ word) * 0x9E3779B97F4A7C15u;
        lane ^= lane >> 29;
    }
    std::uint64_t m_lanes[4] = {1, 2, 3, 4};
    std::uint64_t m_size = 0;
};

constexpr std::size_t kChunk = std::size_t{64} << 10;  // copied, then hashed while it is in the cache
// Pictures handed over and waiting for the writer, each a copy of the canvas: a flood of saves (a palm on
// Shift and the function keys while drawing) waits for the writer rather than filling the memory.
constexpr std::size_t kMostWaiting = 2;

// The size goes into the hash too: the same bytes make another picture at another width.
std::uint64_t SizeHash(const CanvasRef& canvas)
{
    return static_cast<std::uint64_t>(canvas.width) * 0x100000001B3u ^ static_cast<std::uint64_t>(canvas.height);
}

std::uint64_t CopyAndHash(const CanvasRef& canvas, std::uint8_t* to)
{
    Hasher hasher;
    const std::size_t total = canvas.ByteCount();
    for (std::size_t at = 0; at < total; at += kChunk) {
        const std::size_t n = std::min(kChunk, total - at);
        std::memcpy(to + at, canvas.pixels + at, n);
        hasher.Add(to + at, n);
    }
    return hasher.Final() ^ SizeHash(canvas);
}

struct Job {
    std::unique_ptr<std::uint8_t[]> pixels;
    int width = 0, height = 0;
    std::uint64_t hash = 0;
    std::tm time{};
};

}  // namespace

std::uint64_t PictureHash(const CanvasRef& canvas)
{
    Hasher hasher;
    hasher.Add(canvas.pixels, canvas.ByteCount());
    return hasher.Final() ^ SizeHash(canvas);
}

struct PictureKeeper::State {
    fs::path folder;
    PngSettings settings;

    std::mutex mutex;
    std::condition_variable wake;  // a job came, or the keeper goes
    std::condition_variable idle;  // a job is taken or done
    std::deque<Job> jobs;
    int unfinished = 0;  // handed over and not yet reported
    bool stopping = false;
    std::unique_ptr<std::uint8_t[]> spare;  // a buffer of the last size, for the next picture
    std::size_t spareBytes = 0;

    std::mutex reporting;  // held while the reporter runs
    Reporter reporter;

    // The thread's own.
    std::set<std::uint64_t> kept;
    std::set<std::string> namesGiven;
    bool folderReady = false;

    void Run();
    KeepResult Write(const Job& job);
    bool MakeFolder(std::string& error);
};

void PictureKeeper::State::Run()
{
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            idle.notify_all();  // room for one more
        }
        const KeepResult result = Write(job);
        if (result.outcome == KeepResult::Outcome::Failed) {
            const std::u8string name = folder.u8string();
            std::fprintf(stderr, "kapu: the picture could not be kept in %.*s: %s\n", static_cast<int>(name.size()),
                         reinterpret_cast<const char*>(name.data()), result.error.c_str());
        }
        {
            std::lock_guard report(reporting);
            if (reporter) reporter(result);
        }
        std::lock_guard lock(mutex);
        if (!spare) {
            spareBytes = static_cast<std::size_t>(job.width) * job.height * 3;
            spare = std::move(job.pixels);
        }
        --unfinished;
        idle.notify_all();
    }
}

bool PictureKeeper::State::MakeFolder(std::string& error)
{
    if (folderReady && fs::is_directory(folder)) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        error = ec ? ec.message() : std::string("not a folder");
        return false;
    }
    // What a keep that died half-way left where the system has no unnamed files.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (IsKeptPictureTemporary(it->path().filename())) fs::remove(it->path(), ec);
    folderReady = true;
    return true;
}

KeepResult PictureKeeper::State::Write(const Job& job)
{
    KeepResult result;
    if (kept.count(job.hash)) {
        result.outcome = KeepResult::Outcome::AlreadyKept;
        return result;
    }
    if (!MakeFolder(result.error)) {
        folderReady = false;
        return result;
    }
    const std::string name = FreeKeptPictureName(job.time, [this](const std::string& candidate) {
        std::error_code ec;
        return namesGiven.count(candidate) > 0 || fs::exists(fs::symlink_status(folder / candidate, ec));
    });
    const fs::path file = folder / name;
    errno = 0;
    ReplacingFile out(file);
    if (!out.Stream()) {
        result.error = std::strerror(errno ? errno : EACCES);
        folderReady = false;
        return result;
    }
    const CanvasRef canvas{job.pixels.get(), job.width, job.height};
    if (!WritePng(out.Stream(), canvas, settings, &result.error)) return result;
    errno = 0;
    if (!out.Commit()) {
        result.error = std::strerror(errno ? errno : EIO);
        return result;
    }
    kept.insert(job.hash);
    namesGiven.insert(name);
    result.outcome = KeepResult::Outcome::Kept;
    result.file = file;
    return result;
}

PictureKeeper::PictureKeeper(fs::path folder, PngSettings settings)
    : m_folder(std::move(folder)), m_state(std::make_shared<State>()), m_clock(&LocalTimeNow)
{
    m_state->folder = m_folder;
    m_state->settings = settings;
    std::thread([state = m_state] { state->Run(); }).detach();
}

PictureKeeper::~PictureKeeper()
{
    SetReporter({});
    std::lock_guard lock(m_state->mutex);
    m_state->stopping = true;
    m_state->wake.notify_all();
}

void PictureKeeper::SetReporter(Reporter reporter)
{
    std::lock_guard report(m_state->reporting);
    m_state->reporter = std::move(reporter);
}

void PictureKeeper::SetClock(Clock clock) { m_clock = std::move(clock); }

void PictureKeeper::Keep(const CanvasRef& canvas, const std::function<void()>& meanwhile)
{
    if (!canvas.pixels || canvas.width <= 0 || canvas.height <= 0) {
        if (meanwhile) meanwhile();
        return;
    }
    Job job;
    job.width = canvas.width;
    job.height = canvas.height;
    job.time = m_clock();
    const std::size_t bytes = canvas.ByteCount();
    {
        std::unique_lock lock(m_state->mutex);
        m_state->idle.wait(lock, [this] { return m_state->jobs.size() < kMostWaiting; });
        if (m_state->spare && m_state->spareBytes == bytes) job.pixels = std::move(m_state->spare);
        m_state->spare.reset();
    }
    if (!job.pixels) job.pixels = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
    const auto copy = [&] { job.hash = CopyAndHash(canvas, job.pixels.get()); };
    if (meanwhile) {
        std::thread copier;
        try {
            copier = std::thread(copy);
        } catch (const std::system_error&) {
            copy();  // no thread to be had: the copy is made here
        }
        meanwhile();
        if (copier.joinable()) copier.join();
    } else {
        copy();
    }
    std::lock_guard lock(m_state->mutex);
    m_state->jobs.push_back(std::move(job));
    ++m_state->unfinished;
    m_state->wake.notify_all();
}

bool PictureKeeper::Finish(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_state->mutex);
    return m_state->idle.wait_for(lock, limit, [this] { return m_state->unfinished == 0; });
}

}  // namespace kapu

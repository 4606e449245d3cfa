// Keeps pictures as PNG files in one folder, on a thread of its own: the child never waits for the
// encoding or the disk. A picture is copied off the canvas on another thread while the caller does
// something of its own (the slot's own file); the caller may change the canvas again as soon as Keep
// returns. A picture identical to one already kept in this run is not kept again. Every file is written
// to a temporary beside its name and moved into place whole (bmp/safe_file.h): whole or absent.
#pragma once

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "draw/canvas.h"
#include "keep/png_file.h"

namespace kapu {

struct KeepResult {
    enum class Outcome { Kept, AlreadyKept, Failed };
    Outcome outcome = Outcome::Failed;
    std::filesystem::path file;  // the new file, when kept
    std::string error;           // why not, when it failed
};

class PictureKeeper {
public:
    // Called on the keeper's thread once a picture is kept, found kept already, or could not be kept.
    using Reporter = std::function<void(const KeepResult&)>;
    // The local time a picture was handed over at: its name.
    using Clock = std::function<std::tm()>;

    explicit PictureKeeper(std::filesystem::path folder, PngSettings settings = kKeptPictureSettings);
    // Waits for nothing: a picture still being written when the keeper goes is finished by its thread
    // (or given up when the process ends, which leaves no file). Finish first to wait for it.
    ~PictureKeeper();
    PictureKeeper(const PictureKeeper&) = delete;
    PictureKeeper& operator=(const PictureKeeper&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }
    // From the next report on; none (empty) means no more calls, and none is in progress when this returns.
    void SetReporter(Reporter reporter);
    void SetClock(Clock clock);

    // Hands a picture over. Its pixels are copied on another thread while `meanwhile` runs on this one
    // (neither may change them); returns once both are done. Only a flood of pictures waits here first:
    // while two are already waiting for the writer, until it takes one.
    void Keep(const CanvasRef& canvas, const std::function<void()>& meanwhile = {});
    // Waits until every picture handed over is kept or has failed, at most `limit`; true when all are.
    bool Finish(std::chrono::milliseconds limit);

private:
    struct State;
    std::filesystem::path m_folder;
    std::shared_ptr<State> m_state;  // shared with the thread, which may outlive the keeper
    Clock m_clock;
};

// The hash that tells pictures apart: of the size and every pixel.
std::uint64_t PictureHash(const CanvasRef& canvas);

}  // namespace kapu

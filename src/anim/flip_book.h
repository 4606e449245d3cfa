// The flip-book: numbered picture files "<name>1.BMP", "<name>2.BMP", ... shown one per tick, starting
// again at frame 1 after the first number that cannot be loaded.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kapu {

enum class AnimSpeed { Fast, Normal, Slow };
// Delay after a frame, in milliseconds, by speed.
inline constexpr int kAnimIntervals[3] = {250, 500, 1000};
// Delay before the first tick of a playback.
inline constexpr int kFirstTickDelayMs = 10;

class FlipBook {
public:
    // Loads the named frame file onto the canvas; true when it was loaded.
    using FrameLoader = std::function<bool(const std::string& fileName)>;

    // A new playback from frame 1; returns the delay before its first tick.
    int Start();
    void Stop();

    // One tick: loads the next frame, or frame 1 again when the series has run out. Returns the delay
    // before the next tick, or nothing when playback ended because frame 1 could not be loaded at its start.
    std::optional<int> Tick(std::string_view name, AnimSpeed speed, const FrameLoader& load);

    bool Playing() const { return m_playing; }
    // The number of the frame file last shown; 0 before the first tick of a playback.
    int Frame() const { return m_frame; }

    static std::string FrameFileName(std::string_view name, int frame);

private:
    bool m_playing = false;
    int m_frame = 0;
};

}  // namespace kapu

#include "anim/flip_book.h"

namespace kapu {

int FlipBook::Start()
{
    m_frame = 0;
    m_playing = true;
    return kFirstTickDelayMs;
}

void FlipBook::Stop() { m_playing = false; }

std::optional<int> FlipBook::Tick(std::string_view name, AnimSpeed speed, const FrameLoader& load)
{
    if (!load(FrameFileName(name, m_frame + 1))) {
        if (m_frame == 0) {  // not even frame 1 at the start of playback: animation mode ends
            m_playing = false;
            return std::nullopt;
        }
        m_frame = 0;  // the series has run out: frame 1 again, at once; its result does not matter
        (void)load(FrameFileName(name, 1));
    }
    ++m_frame;
    return kAnimIntervals[static_cast<int>(speed)];
}

std::string FlipBook::FrameFileName(std::string_view name, int frame)
{
    return std::string(name) + std::to_string(frame) + ".BMP";
}

}  // namespace kapu

// The one-line status text under the canvas.
#pragma once

#include <optional>
#include <string>

namespace kapu {

struct StatusState {
    bool animating = false;
    int animFrame = 0;  // number of the frame file last shown
    int color = 6;      // line colour index 0..7
    bool brushMode = false;
    int thickness = 4;
    // Pointer position during a gesture, in window coordinates (origin top-left, y downwards).
    std::optional<std::pair<int, int>> position;
};

// The colour names the status line shows, by line colour index.
extern const char* const kColorNames[8];

// "白 ペン 太さ 4", with " 位置(x,y)" during a gesture; "アニメーション 画像N" in animation mode. UTF-8.
std::string ComposeStatusLine(const StatusState& state);

}  // namespace kapu

// The one-line status text under the canvas.
#pragma once

#include <functional>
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
    // The folder the last picture could not be kept in: said after the rest until a picture is kept.
    std::optional<std::string> keepFailedIn;
};

// The translation context of the status line's words.
inline constexpr const char* kStatusLineContext = "StatusLine";

// The colour names the status line shows, by line colour index (Japanese source texts).
extern const char* const kColorNames[8];

// Looks a source text of the status line up in the language shown; empty: the Japanese source itself.
using StatusTranslate = std::function<std::string(const char* source)>;

// "白 ペン 太さ 4", with " 位置(x,y)" during a gesture; "アニメーション 画像N" in animation mode; then, after
// a picture could not be kept, "  絵を DIR に残せませんでした". UTF-8.
// The words and the pieces with numbers ("太さ %1") go through `translate`; the fields stay in this order.
std::string ComposeStatusLine(const StatusState& state, const StatusTranslate& translate = {});

}  // namespace kapu

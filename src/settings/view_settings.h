// What the Settings dialog edits: the canvas's tone, background and size, and the flip-book's file name
// and speed. Every run starts from these defaults; nothing is stored between runs.
#pragma once

#include <string>

#include "anim/flip_book.h"
#include "draw/colors.h"

namespace kapu {

struct ViewSettings {
    Tone tone = Tone::Normal;
    Background background = Background::Black;
    int sizeIndex = 0;              // into g_windowSizes
    std::string animName = "KAPU";  // at most kAnimNameMaxBytes of UTF-8 (settings/anim_name.h)
    AnimSpeed animSpeed = AnimSpeed::Normal;

    // A new tone, background or size needs a fresh canvas; the flip-book's name and speed do not.
    bool NeedsNewCanvas(const ViewSettings& other) const
    {
        return tone != other.tone || background != other.background || sizeIndex != other.sizeIndex;
    }
    friend bool operator==(const ViewSettings&, const ViewSettings&) = default;
};

}  // namespace kapu

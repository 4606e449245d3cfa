#include "view/status_text.h"

#include <cstdio>

namespace kapu {

const char* const kColorNames[8] = {"青", "赤", "紫", "緑", "水色", "黄色", "白", "黒"};

std::string ComposeStatusLine(const StatusState& state)
{
    char piece[64];
    if (state.animating) {
        std::snprintf(piece, sizeof piece, "アニメーション 画像%d", state.animFrame);
        return piece;
    }
    std::string text = kColorNames[state.color];
    text += state.brushMode ? " ブラシ" : " ペン";
    std::snprintf(piece, sizeof piece, " 太さ %d", state.thickness);
    text += piece;
    if (state.position) {
        std::snprintf(piece, sizeof piece, " 位置(%d,%d)", state.position->first, state.position->second);
        text += piece;
    }
    return text;
}

}  // namespace kapu

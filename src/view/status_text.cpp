/*
 * Builds the status line from a StatusState, piece by piece in a fixed order. Each piece is
 * translated before its values go in, so a translation may move %1 and %2 within a piece but not
 * reorder the pieces.
 */
#include "view/status_text.h"

#include "res/tr_marker.h"

namespace kapu {
namespace {

// The piece with %1 (and %2) replaced by the numbers.
std::string Fill(std::string piece, int first, int second = 0)
{
    // Replaces the first occurrence of each marker and skips one that is absent, so pieces with
    // one number can leave `second` out. With 12 and 40, "位置(%1,%2)" becomes "位置(12,40)".
    for (const auto& [marker, value] : {std::pair{"%1", first}, std::pair{"%2", second}})
        if (const std::size_t at = piece.find(marker); at != std::string::npos)
            piece.replace(at, 2, std::to_string(value));
    return piece;
}

}  // namespace

// Indexed by state.color without a range check, in the order of lineColors in ComputeColorTables.
const char* const kColorNames[8] = {KAPU_TR_NOOP("StatusLine", "青"),   KAPU_TR_NOOP("StatusLine", "赤"),
                                    KAPU_TR_NOOP("StatusLine", "紫"),   KAPU_TR_NOOP("StatusLine", "緑"),
                                    KAPU_TR_NOOP("StatusLine", "水色"), KAPU_TR_NOOP("StatusLine", "黄色"),
                                    KAPU_TR_NOOP("StatusLine", "白"),   KAPU_TR_NOOP("StatusLine", "黒")};

std::string ComposeStatusLine(const StatusState& state, const StatusTranslate& translate)
{
    auto text = [&translate](const char* source) { return translate ? translate(source) : std::string(source); };
    std::string line;
    if (state.animating) {
        line = Fill(text(KAPU_TR_NOOP("StatusLine", "アニメーション 画像%1")), state.animFrame);
    } else {
        line = text(kColorNames[state.color]);
        line += ' ';
        line += text(state.brushMode ? KAPU_TR_NOOP("StatusLine", "ブラシ") : KAPU_TR_NOOP("StatusLine", "ペン"));
        line += ' ';
        line += Fill(text(KAPU_TR_NOOP("StatusLine", "太さ %1")), state.thickness);
        if (state.position) {
            line += ' ';
            line +=
                Fill(text(KAPU_TR_NOOP("StatusLine", "位置(%1,%2)")), state.position->first, state.position->second);
        }
    }
    // Follows either form of the line. The folder goes in by a single replace, so a "%1" within
    // its own name stays as it is.
    if (state.keepFailedIn) {
        std::string notice = text(KAPU_TR_NOOP("StatusLine", "絵を %1 に残せませんでした"));
        if (const std::size_t at = notice.find("%1"); at != std::string::npos)
            notice.replace(at, 2, *state.keepFailedIn);
        line += "  " + notice;
    }
    return line;
}

}  // namespace kapu

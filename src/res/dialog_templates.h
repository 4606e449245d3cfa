// The dialog templates: every control's kind, id, text, place and size in dialog units. The shell
// builds the Qt dialogs from this data.
#pragma once

#include <span>

namespace kapu::res {

enum class ControlKind { PushButton, DefPushButton, Static, StaticNoPrefix, GroupBox, AutoRadio, Edit, Icon };

// A rectangle in dialog units: horizontal units are a quarter of the dialog font's average character
// width, vertical units an eighth of its height.
struct DialogRect {
    int x, y, cx, cy;
};

struct ControlTemplate {
    ControlKind kind;
    int id;            // -1: none
    const char* text;  // the Japanese source text, UTF-8; "&" marks a mnemonic except in StaticNoPrefix
    DialogRect rect;
    bool group;  // starts a new group (radio buttons of one group exclude each other)
    bool tabStop;
};

struct DialogTemplate {
    int id;
    const char* context;  // the translation context of the caption and the controls' texts
    const char* caption;
    const char* fontName;
    int pointSize;
    int cx, cy;
    std::span<const ControlTemplate> controls;
};

inline constexpr int IddAboutBox = 100;
inline constexpr int IddWindowSize = 310;
inline constexpr int IddHowToPlay = 311;

const DialogTemplate& LoadDialogTemplate(int id);  // 100, 310 or 311

// Control ids of the Settings dialog.
inline constexpr int IdcSizeFirst = 1000;        // 1000..1005
inline constexpr int IdcBackgroundFirst = 1006;  // 1006..1008
inline constexpr int IdcAnimName = 1009;
inline constexpr int IdcSpeedFirst = 1010;  // 1010..1012
inline constexpr int IdcToneFirst = 1013;   // 1013..1015
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;

struct PixelRect {
    int x, y, width, height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Dialog units to pixels for a font whose average character width and height are given, rounding as
// the platform does: x * baseX / 4 and y * baseY / 8, each to the nearest pixel.
PixelRect DialogUnitsToPixels(const DialogRect& r, int baseX, int baseY);

// The average character width of a font, the platform's way: the advance of the 52 letters A-Z and
// a-z, divided by 26, rounded, halved.
int AverageCharWidth(int advanceOfTheAlphabet);
inline constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

}  // namespace kapu::res

/*
 * Holds the texts and layout of three dialogs as constant tables, and the arithmetic that turns
 * their layout into pixels. LoadDialogTemplate picks a table by id; its rectangles are in dialog
 * units, which depend on the font. AverageCharWidth gives the horizontal base of that font, and
 * DialogUnitsToPixels scales a rectangle by it and by the vertical base.
 */
#include "res/dialog_templates.h"

#include "res/tr_marker.h"

namespace kapu::res {
namespace {

constexpr const char* kCopyright = KAPU_TR_NOOP("About", "Copyright (C) 2026 KAPU の開発者たち");

// The list is flat: a group box encloses its texts by coordinates alone, so moving a box means
// moving each text in it. Rows are tight: the file box ends at 72 + 54 = 126, and the parents' box
// runs from 128 to 162 in a dialog 168 high. The touch line for parents spells out the three
// seconds, the two corners and the word of WayOutGate, and has to change with kHoldMs, the places
// and kWord.
constexpr ControlTemplate kHowToPlayControls[] = {
    {ControlKind::PushButton, 2, KAPU_TR_NOOP("HowToPlay", "閉じる(&C)"), {306, 96, 50, 14}, false, true},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "マウス左ボタンドラッグ"), {12, 18, 72, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "ペン描画／ブラシ描画"), {84, 18, 72, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "マウス右ボタンドラッグ"), {12, 30, 72, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "ラバーバンドによる直線描画"), {84, 30, 96, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "キーボード"), {12, 48, 42, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "１～０"), {54, 48, 30, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Q～P"), {54, 60, 18, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "A～；"), {54, 72, 18, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Z～/"), {54, 84, 16, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "画面上部に丸を描画"), {84, 48, 72, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "画面上寄りに四角を描画"), {84, 60, 72, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "画面下寄りに丸を描画"), {84, 72, 72, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "画面下部に四角を描画"), {84, 84, 72, 8}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("HowToPlay", "描画"), {6, 6, 174, 108}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("HowToPlay", "線の色"), {186, 6, 96, 66}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ１　青"), {192, 18, 30, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ２　赤"), {192, 30, 30, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ３　紫"), {192, 42, 30, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ４　緑"), {192, 54, 30, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ５　水色"), {234, 18, 36, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ６　黄色"), {234, 30, 36, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ７　白"), {234, 42, 30, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ８　黒"), {234, 54, 30, 8}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("HowToPlay", "線の切替"), {288, 6, 78, 66}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ９　　線を細く"), {294, 18, 66, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ１０　線を太く"), {294, 30, 66, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ１１　ペン／ブラシ"), {294, 42, 66, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ｆ１２　描画／アニメ"), {294, 54, 66, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "スペース, Delete"), {21, 96, 54, 8}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "画面消去"), {84, 96, 72, 8}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("HowToPlay", "ファイル"), {186, 72, 108, 54}, false, false},
    {ControlKind::Static,
     -1,
     KAPU_TR_NOOP("HowToPlay", "shift + Ｆ１～Ｆ４　画面セーブ"),
     {192, 84, 96, 8},
     false,
     false},
    {ControlKind::Static,
     -1,
     KAPU_TR_NOOP("HowToPlay", "shift + Ｆ５～Ｆ８　画面ロード"),
     {192, 96, 96, 8},
     false,
     false},
    {ControlKind::Static,
     -1,
     KAPU_TR_NOOP("HowToPlay", "絵はピクチャの KAPU にも残ります"),
     {192, 108, 96, 8},
     false,
     false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("HowToPlay", "元に戻す"), {300, 72, 66, 22}, false, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("HowToPlay", "Ctrl+Z, Alt+BS"), {306, 83, 56, 8}, false, false},
    // For the parent: the child lock's two ways out.
    {ControlKind::GroupBox,
     -1,
     KAPU_TR_NOOP("HowToPlay", "こどもロックを出るには（おとなの方へ）"),
     {6, 128, 360, 34},
     false,
     false},
    {ControlKind::Static,
     -1,
     KAPU_TR_NOOP("HowToPlay", "キーボード: Ctrl と Shift を押したまま q u i t と押す"),
     {12, 139, 348, 8},
     false,
     false},
    {ControlKind::Static,
     -1,
     KAPU_TR_NOOP("HowToPlay", "タッチ: 左上と右下の角を2本の指で3秒押さえ、出てきた Q U I T をタップ"),
     {12, 150, 348, 8},
     false,
     false},
};
// The button's id 1 is the number Windows uses for IDOK, as 2 is for IDCANCEL in the other tables.
// Controls that need no telling apart have -1.
constexpr ControlTemplate kAboutControls[] = {
    {ControlKind::Icon, -1, "", {12, 17, 20, 20}, false, false},
    {ControlKind::StaticNoPrefix,
     -1,
     KAPU_TR_NOOP("About", "ノルカポ for Windows  KAPU Ver.2.0β1"),
     {48, 14, 128, 8},
     false,
     false},
    {ControlKind::Static, -1, kCopyright, {40, 36, 162, 8}, false, false},
    {ControlKind::DefPushButton, 1, KAPU_TR_NOOP("About", "OK"), {126, 54, 50, 14}, false, true},
};
// Each set of radio buttons has a run of ids of its own: 1000 to 1005 for the window size, 1006 to
// 1008 for the background, 1010 to 1012 for the speed, 1013 to 1015 for the colour tone. The first
// of the two flags is true on the first button of each set, and on the control that follows a set
// where another part begins; a button added at the front of a set has to take the flag over. The
// window sizes are all 3:2 and carry no translation marker.
constexpr ControlTemplate kSettingsControls[] = {
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("Settings", "色調"), {6, 6, 138, 30}, false, false},
    {ControlKind::AutoRadio, 1013, KAPU_TR_NOOP("Settings", "くっきり"), {18, 18, 42, 12}, true, false},
    {ControlKind::AutoRadio, 1014, KAPU_TR_NOOP("Settings", "普通"), {61, 18, 36, 12}, false, false},
    {ControlKind::AutoRadio, 1015, KAPU_TR_NOOP("Settings", "ソフト"), {102, 18, 30, 12}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("Settings", "背景色"), {150, 6, 138, 30}, true, false},
    {ControlKind::AutoRadio, 1006, KAPU_TR_NOOP("Settings", "黒"), {164, 18, 23, 8}, true, false},
    {ControlKind::AutoRadio, 1007, KAPU_TR_NOOP("Settings", "グレー"), {201, 18, 36, 8}, false, false},
    {ControlKind::AutoRadio, 1008, KAPU_TR_NOOP("Settings", "白"), {246, 18, 23, 8}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("Settings", "ウィンドウサイズ"), {6, 42, 138, 66}, false, false},
    {ControlKind::AutoRadio, 1000, "600 x 400", {18, 55, 51, 12}, true, false},
    {ControlKind::AutoRadio, 1001, "750 x 500", {78, 55, 51, 12}, false, false},
    {ControlKind::AutoRadio, 1002, "900 x 600", {18, 73, 51, 12}, false, false},
    {ControlKind::AutoRadio, 1003, "1200 x 800", {78, 73, 51, 12}, false, false},
    {ControlKind::AutoRadio, 1004, "1500 x 1000", {18, 90, 51, 12}, false, false},
    {ControlKind::AutoRadio, 1005, "1800 x 1200", {78, 90, 51, 12}, false, false},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("Settings", "アニメーション"), {150, 42, 138, 66}, true, false},
    {ControlKind::Static, -1, KAPU_TR_NOOP("Settings", "共通ファイル名"), {162, 56, 48, 8}, true, false},
    {ControlKind::Edit, 1009, "", {216, 54, 60, 12}, false, true},
    {ControlKind::GroupBox, -1, KAPU_TR_NOOP("Settings", "表示速度"), {156, 71, 126, 30}, false, false},
    {ControlKind::AutoRadio, 1010, KAPU_TR_NOOP("Settings", "速い"), {168, 85, 30, 8}, true, false},
    {ControlKind::AutoRadio, 1011, KAPU_TR_NOOP("Settings", "普通"), {204, 85, 30, 8}, false, false},
    {ControlKind::AutoRadio, 1012, KAPU_TR_NOOP("Settings", "ゆっくり"), {242, 85, 36, 8}, false, false},
    {ControlKind::DefPushButton, 1, KAPU_TR_NOOP("Settings", "OK"), {180, 114, 50, 14}, true, true},
    {ControlKind::PushButton, 2, KAPU_TR_NOOP("Settings", "キャンセル"), {234, 114, 50, 14}, false, true},
};

// After the id come the context, the title, the font and its size, then the dialog's width and
// height in the same units as its controls. The context is the one the table's texts are marked
// with, so the two have to be changed together.
constexpr DialogTemplate kHowToPlay{
    IddHowToPlay, "HowToPlay", KAPU_TR_NOOP("HowToPlay", "遊び方"), "MS Shell Dlg", 8, 373, 168, kHowToPlayControls};
// This dialog has a font and size of its own, so its units may come to other pixels than those of
// the other two: the bases have to be measured for each dialog's font.
constexpr DialogTemplate kAbout{
    IddAboutBox, "About", KAPU_TR_NOOP("About", "バージョン情報 KAPU"), "MS UI Gothic", 9, 210, 78, kAboutControls};
// More than the window's size: the same dialog sets the colour tone, the background and the
// animation.
constexpr DialogTemplate kWindowSize{
    IddWindowSize, "Settings", KAPU_TR_NOOP("Settings", "設定"), "MS Shell Dlg", 8, 297, 134, kSettingsControls};

// The denominator must be above zero; the calls below pass 4 and 8. The product is formed in 64
// bits, so that two large ints do not overflow before the division.
int MulDiv(int value, int numerator, int denominator)
{
    // value * numerator / denominator, rounded half away from zero.
    const long long product = static_cast<long long>(value) * numerator;
    // Integer division cuts towards zero, so half the denominator is added to a positive product
    // and taken from a negative one. 14 * 13 / 8 is 22.75: (182 + 4) / 8 gives 23, and -14 gives
    // -23.
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

}  // namespace

// The reference is to a constant that lives as long as the program, so the caller may keep it and
// frees nothing.
const DialogTemplate& LoadDialogTemplate(int id)
{
    switch (id) {
    case IddAboutBox: return kAbout;
    case IddWindowSize: return kWindowSize;
    // Serves IddHowToPlay and every id not listed above: a new dialog without a case of its own
    // would open as this one.
    default: return kHowToPlay;
    }
}

// A base is the font's average character width or its height in pixels; a character is 4 units
// wide and 8 high. With bases 6 and 13, the rectangle {306, 96, 50, 14} becomes {459, 156, 75,
// 23}.
PixelRect DialogUnitsToPixels(const DialogRect& r, int baseX, int baseY)
{
    // Position and size are rounded separately, so a right or bottom edge can land a pixel away
    // from where its own units would put it: with base 6, x = 1 and cx = 1 give 2 + 2 = 4, while 2
    // units are 3 pixels.
    return {MulDiv(r.x, baseX, 4), MulDiv(r.y, baseY, 8), MulDiv(r.cx, baseX, 4), MulDiv(r.cy, baseY, 8)};
}

// Takes the width in pixels of the 52 letters A to Z and a to z set in a row, and gives their
// average rounded to the nearest pixel, half upwards. Dividing by 26 first leaves twice the
// average, so adding 1 before halving does the rounding: 338 gives 13, then 14 / 2 = 7, while 337
// gives 12, then 13 / 2 = 6.
int AverageCharWidth(int advanceOfTheAlphabet) { return (advanceOfTheAlphabet / 26 + 1) / 2; }

}  // namespace kapu::res

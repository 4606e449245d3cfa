#include "res/menu.h"

#include "res/tr_marker.h"

namespace kapu::res {
namespace {

constexpr MenuItem kMainMenu[] = {
    {KAPU_TR_NOOP("Menu", "ファイル(&F)"), 0, true},
    {KAPU_TR_NOOP("Menu", "絵のフォルダーを開く(&O)"), cmd::OpenPictures, false},
    {KAPU_TR_NOOP("Menu", "印刷(&P)..."), cmd::Print, false},
    {nullptr, 0, false},
    {KAPU_TR_NOOP("Menu", "アプリケーションの終了(&X)"), cmd::Exit, false},
    {KAPU_TR_NOOP("Menu", "設定(&S)..."), cmd::Settings, true},
    {KAPU_TR_NOOP("Menu", "ヘルプ(&H)"), 0, true},
    {KAPU_TR_NOOP("Menu", "遊び方(&A)..."), cmd::HowToPlay, false},
    {KAPU_TR_NOOP("Menu", "ヘルプ(&H)..."), cmd::HelpFile, false},
    {KAPU_TR_NOOP("Menu", "バージョン情報(&V)..."), cmd::About, false},
};

// Edit commands of a table: the view handles undo (57643, cmd::EditUndo); a key that reaches one of the
// others is consumed and nothing happens.
constexpr Accelerator kMainAccelerators[] = {
    {'C', AccelControl, 57634}, {0x2D, AccelControl, 57634},  // Ctrl+Insert
    {'V', AccelControl, 57637}, {0x2D, AccelShift, 57637},    // Shift+Insert
    {'X', AccelControl, 57635}, {0x2E, AccelShift, 57635},    // Shift+Delete
    {'Z', AccelControl, 57643}, {0x08, AccelAlt, 57643},      // Alt+Backspace
    {0x75, 0, 57680},           {0x75, AccelShift, 57681},    // F6, Shift+F6
};

}  // namespace

std::span<const MenuItem> MainMenu() { return kMainMenu; }
std::span<const Accelerator> MainAccelerators() { return kMainAccelerators; }

}  // namespace kapu::res

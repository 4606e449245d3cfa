#include "res/menu.h"

namespace kapu::res {
namespace {

constexpr MenuItem kMainMenu[] = {
    {"ファイル(&F)", 0, true},
    {"アプリケーションの終了(&X)", cmd::Exit, false},
    {"設定(&S)...", cmd::Settings, true},
    {"ヘルプ(&H)", 0, true},
    {"遊び方(&A)...", cmd::HowToPlay, false},
    {"ヘルプ(&H)...", cmd::HelpFile, false},
    {"バージョン情報(&V)...", cmd::About, false},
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

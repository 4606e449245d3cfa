// Menu 128 and accelerator table 128 as data; the shell builds the menu bar and the shortcuts from them.
#pragma once

#include <span>

namespace kapu {

// Menu command ids.
namespace cmd {
inline constexpr int Settings = 32773;
inline constexpr int HowToPlay = 32775;
inline constexpr int HelpFile = 32778;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int EditUndo = 57643;  // Ctrl+Z and Alt+Backspace
inline constexpr int Print = 57607;
inline constexpr int OpenPictures = 32780;  // the folder the pictures are kept in
}  // namespace cmd

namespace res {

// The translation context of the menu's texts.
inline constexpr const char* kMenuContext = "Menu";

struct MenuItem {
    const char* text;  // "&" marks the mnemonic; the Japanese source text; none for a separator
    int command;       // 0 for a popup, whose items follow until the next top-level entry
    bool topLevel;     // an entry of the menu bar itself (a popup title or a command on the bar)
};

std::span<const MenuItem> MainMenu();

// Key modifiers of an accelerator.
inline constexpr int AccelShift = 1;
inline constexpr int AccelControl = 2;
inline constexpr int AccelAlt = 4;

struct Accelerator {
    unsigned virtualKey;
    int modifiers;
    int command;
};

std::span<const Accelerator> MainAccelerators();

}  // namespace res
}  // namespace kapu

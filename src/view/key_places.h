// Keys by their place on the keyboard, whatever the layout prints on them: the 40 note keys from the
// keyboard's scan code (set 1, as Windows reports it; for these rows an X server's keycodes are the same
// codes plus 8, while beyond them Linux's codes and set 1 part ways: JIS's ろ is 0x73 in set 1, 89 on
// Linux), and the Windows virtual keys the program has a meaning for.
#pragma once

#include <cstdint>

namespace kapu {

// The note key at a place given by its scan code; 0 for keys outside the four rows of ten. `scanCode`
// carries the extended bit as 0x100 (the keypad's slash, say), and an extended key is never a note.
// The key right of L gives 0xBB as on the Japanese layout, the three right of M 0xBC, 0xBE, 0xBF.
unsigned NoteKeyFromScanCode(std::uint32_t scanCode);

// A virtual key the system named (on Windows, for what the key types on the layout), if the program has
// a meaning for it: letters, digits, the keypad's digits, F1 to F12, Space, Delete, Esc and the four
// punctuation keys of the note rows; 0 otherwise.
unsigned ProgramKeyFromVirtualKey(unsigned virtualKey);

}  // namespace kapu

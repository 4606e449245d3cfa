// The keyboard instrument's key map: 40 keys in four rows, each a cell of the 10 x 4 grid, a shape and
// a tone. Keys are Windows virtual-key codes.
#pragma once

#include <cstdint>
#include <span>

#include "draw/stamp.h"

namespace kapu {

struct NoteKey {
    unsigned virtualKey;
    int column;  // 0..9, left to right
    int band;    // 0..3, 0 at the bottom of the canvas
    draw::Shape shape;
    int frequency;  // Hz
};

// Each row plays the white keys from B up to the D of the next octave; the Z row starts at B3, the A
// row at B4, the Q row at B5, the number row at B6.
std::span<const NoteKey> NoteKeys();
const NoteKey* FindNoteKey(unsigned virtualKey);

// The note key at a physical key position, given by its X11 keycode (evdev code + 8), whatever the
// layout; 0 for keys outside the four rows of ten. The key right of L gives 0xBB as on the Japanese
// layout, the three right of M give 0xBC, 0xBE, 0xBF.
unsigned NoteKeyFromX11Keycode(std::uint32_t keycode);

}  // namespace kapu

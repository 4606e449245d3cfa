#include "view/key_map.h"

#include "view/key_places.h"

namespace kapu {
namespace {

// One keyboard row of ten per group of lines; O a circle, S a square.
constexpr draw::Shape O = draw::Shape::Circle, S = draw::Shape::Square;
// clang-format off
constexpr NoteKey kNoteKeys[] = {
    {0x31, 0, 3, O, 1976}, {0x32, 1, 3, O, 2093}, {0x33, 2, 3, O, 2349}, {0x34, 3, 3, O, 2637},
    {0x35, 4, 3, O, 2794}, {0x36, 5, 3, O, 3136}, {0x37, 6, 3, O, 3520}, {0x38, 7, 3, O, 3951},
    {0x39, 8, 3, O, 4186}, {0x30, 9, 3, O, 4699},
    {0x51, 0, 2, S, 988},  {0x57, 1, 2, S, 1047}, {0x45, 2, 2, S, 1175}, {0x52, 3, 2, S, 1319},
    {0x54, 4, 2, S, 1397}, {0x59, 5, 2, S, 1568}, {0x55, 6, 2, S, 1760}, {0x49, 7, 2, S, 1976},
    {0x4F, 8, 2, S, 2093}, {0x50, 9, 2, S, 2349},
    {0x41, 0, 1, O, 494},  {0x53, 1, 1, O, 523},  {0x44, 2, 1, O, 587},  {0x46, 3, 1, O, 659},
    {0x47, 4, 1, O, 698},  {0x48, 5, 1, O, 784},  {0x4A, 6, 1, O, 880},  {0x4B, 7, 1, O, 988},
    {0x4C, 8, 1, O, 1047}, {0xBB, 9, 1, O, 1175},
    {0x5A, 0, 0, S, 247},  {0x58, 1, 0, S, 262},  {0x43, 2, 0, S, 294},  {0x56, 3, 0, S, 330},
    {0x42, 4, 0, S, 349},  {0x4E, 5, 0, S, 392},  {0x4D, 6, 0, S, 440},  {0xBC, 7, 0, S, 494},
    {0xBE, 8, 0, S, 523},  {0xBF, 9, 0, S, 587},
};
// clang-format on

}  // namespace

std::span<const NoteKey> NoteKeys() { return kNoteKeys; }

const NoteKey* FindNoteKey(unsigned virtualKey)
{
    for (const NoteKey& k : kNoteKeys)
        if (k.virtualKey == virtualKey) return &k;
    return nullptr;
}

unsigned NoteKeyFromX11Keycode(std::uint32_t keycode)
{
    // In the four rows an X server's keycodes are the keyboard's scan codes plus 8 (Linux's input codes
    // are set 1's there).
    constexpr std::uint32_t kX11Offset = 8;
    return keycode >= kX11Offset ? NoteKeyFromScanCode(keycode - kX11Offset) : 0;
}

}  // namespace kapu

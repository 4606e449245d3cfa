// The child lock's way out: Ctrl and Shift held together while q, u, i, t are typed in that order. A
// parent does it in a few seconds; a child mashing or palming the keyboard practically never does, since
// any other key-down in between starts the word again. Keys go by what they type (their meaning), not
// by their place on the keyboard, so the word is the same on every layout.
#pragma once

#include "view/virtual_keys.h"

namespace kapu {

class ExitWord {
public:
    // One key-down; true when it completed the word (which then starts again).
    bool Feed(const KeyDown& key);

private:
    int m_typed = 0;  // letters of the word typed so far
};

}  // namespace kapu

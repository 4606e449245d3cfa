/*
 * Matches key-downs one at a time against a fixed word, carrying only a count between calls.
 */
#include "view/exit_word.h"

#include <iterator>

namespace kapu {
namespace {

constexpr unsigned kWord[] = {'Q', 'U', 'I', 'T'};
constexpr int kLength = static_cast<int>(std::size(kWord));

bool Held(const KeyModifiers& m) { return m.ctrl && m.shift && !m.alt; }

}  // namespace

bool ExitWord::Feed(const KeyDown& key)
{
    if (key.autoRepeat) return false;  // a held letter is typed once
    if (Held(key.modifiers) && key.virtualKey == kWord[m_typed]) {
        if (++m_typed < kLength) return false;
        // Back to 0 before kWord[m_typed] could read past the end.
        m_typed = 0;
        return true;
    }
    // A wrong key may itself begin the word: Q, U, Q leaves 1, not 0.
    m_typed = Held(key.modifiers) && key.virtualKey == kWord[0] ? 1 : 0;
    return false;
}

}  // namespace kapu

#include <gtest/gtest.h>

#include <string>

#include "view/exit_word.h"

namespace kapu {
namespace {

constexpr KeyModifiers kCtrlShift{true, true, false};

// Feeds the letters (upper case: the key's meaning) with the modifiers; returns how many times the word
// was completed. '*' is an auto-repeat of the letter before it.
int Type(ExitWord& word, const std::string& letters, KeyModifiers mods = kCtrlShift)
{
    int completed = 0;
    char last = 0;
    for (char c : letters) {
        const bool repeat = c == '*';
        if (word.Feed({static_cast<unsigned>(repeat ? last : c), mods, repeat})) ++completed;
        if (!repeat) last = c;
    }
    return completed;
}

TEST(ExitWordTest, OnlyTheWholeWordInOrderWithCtrlAndShiftHeld)
{
    struct Case {
        std::string letters;
        KeyModifiers mods;
        int completed;
    };
    const KeyModifiers ctrl{true, false, false}, shift{false, true, false}, all{true, true, true};
    const Case cases[] = {
        {"QUIT", kCtrlShift, 1},
        {"QQUIT", kCtrlShift, 1},    // a false start
        {"Q*U**IT", kCtrlShift, 1},  // held letters repeat without harm
        {"QUIQUIT", kCtrlShift, 1},  // broken off, then whole
        {"QUIXT", kCtrlShift, 0},    // another key in between starts again
        {"QUTI", kCtrlShift, 0},     // out of order
        {"TIUQ", kCtrlShift, 0},
        {"QUITQUIT", kCtrlShift, 2},  // the word starts again after it was typed
        {"QUIT", ctrl, 0},
        {"QUIT", shift, 0},
        {"QUIT", all, 0},  // Alt too: not the word
        {"QUIT", {}, 0},
    };
    for (const Case& c : cases) {
        ExitWord word;
        EXPECT_EQ(Type(word, c.letters, c.mods), c.completed) << c.letters;
    }
}

TEST(ExitWordTest, LettingGoOfAModifierStartsAgain)
{
    ExitWord word;
    EXPECT_EQ(Type(word, "QU"), 0);
    EXPECT_EQ(Type(word, "I", KeyModifiers{true, false, false}), 0);  // Shift let go for the i
    EXPECT_EQ(Type(word, "IT"), 0);
    EXPECT_EQ(Type(word, "QUIT"), 1);
}

}  // namespace
}  // namespace kapu

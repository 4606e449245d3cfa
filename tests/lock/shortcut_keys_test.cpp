/*
 * Feeds scripted key events to ShortcutKeys and checks which ones it takes from the system and
 * which shortcut it reports for them. Play runs a list of events through one ShortcutKeys and
 * returns an answer per event beside the list of shortcuts reported. Held keys and modifiers carry
 * over from one event to the next, so the order within a list matters and the table gives each
 * case an object of its own. The later tests cover typing the word with modifiers down, modifiers
 * already held at the start, and the names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lock/shortcut_keys.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

constexpr unsigned kShift = 0xA0, kF5 = vk::F5;

// The defaults make {key} a plain press with the lock in front; {vk::Tab, true, true, false} is a
// release, flagged with Alt, while another window is in front.
struct Event {
    unsigned key;
    bool up = false;
    // The Alt flag that comes with the key itself, set by hand in each event. It is apart from
    // Alt's own press, which is an event too: the right Alt case sends that press and leaves this
    // flag false on Esc.
    bool alt = false;
    bool inFront = true;
};

// What the hook answers to each key: T taken, - passed; the shortcuts whose presses it took, in order.
struct Played {
    std::string answers;
    std::vector<Shortcut> taken;
};

Played Play(ShortcutKeys& keys, const std::vector<Event>& events)
{
    Played played;
    for (const Event& e : events) {
        const HookVerdict verdict = keys.Feed({e.key, e.up, e.alt}, e.inFront);
        played.answers += verdict.take ? 'T' : '-';
        // Releases and repeats can be taken without a shortcut being reported, so this list may be
        // shorter than the count of T: the right Windows key held gives TTTT but one entry.
        if (verdict.taken != Shortcut::None) played.taken.push_back(verdict.taken);
    }
    return played;
}

TEST(ShortcutKeysTest, TakesTheDesktopsShortcutsWhileTheLockIsInFront)
{
    using S = Shortcut;
    struct Case {
        const char* what;
        std::vector<Event> events;
        const char* answers;
        std::vector<Shortcut> taken;
    };
    // An answer can depend on earlier events. Where Tab is held from Alt+Tab, its second press has
    // no Alt, yet it is taken because the first was, and so is its release: T-TT with a single
    // AltTab.
    const Case cases[] = {
        {"left Windows key, press and release", {{vk::LeftWindows}, {vk::LeftWindows, true}}, "TT", {S::WindowsKey}},
        {"right Windows key held: its repeats are taken, traced once",
         {{vk::RightWindows}, {vk::RightWindows}, {vk::RightWindows}, {vk::RightWindows, true}},
         "TTTT",
         {S::WindowsKey}},
        {"Alt+Tab: Alt passes, Tab taken",
         {{vk::LeftAlt}, {vk::Tab, false, true}, {vk::Tab, true, true}, {vk::LeftAlt, true}},
         "-TT-",
         {S::AltTab}},
        {"Tab alone passes", {{vk::Tab}, {vk::Tab, true}}, "--", {}},
        {"Alt+Esc", {{vk::Escape, false, true}, {vk::Escape, true, true}}, "TT", {S::AltEsc}},
        {"Esc alone passes", {{vk::Escape}, {vk::Escape, true}}, "--", {}},
        {"Ctrl+Esc",
         {{vk::LeftControl}, {vk::Escape}, {vk::Escape, true}, {vk::LeftControl, true}},
         "-TT-",
         {S::CtrlEsc}},
        {"Ctrl+Shift+Esc, the right Ctrl",
         {{vk::RightControl}, {kShift}, {vk::Escape}, {vk::Escape, true}, {kShift, true}, {vk::RightControl, true}},
         "--TT--",
         {S::CtrlEsc}},
        {"Esc after Ctrl was let go passes",
         {{vk::LeftControl}, {vk::LeftControl, true}, {vk::Escape}, {vk::Escape, true}},
         "----",
         {}},
        {"Alt+F4, Alt+Space",
         {{vk::F4, false, true}, {vk::F4, true, true}, {vk::Space, false, true}, {vk::Space, true}},
         "TTTT",
         {S::AltF4, S::AltSpace}},
        {"F4 and Space alone pass", {{vk::F4}, {vk::F4, true}, {vk::Space}, {vk::Space, true}}, "----", {}},
        {"the menu key", {{vk::Apps}, {vk::Apps, true}}, "TT", {S::MenuKey}},
        {"nothing taken for another window in front",
         {{vk::LeftWindows, false, false, false},
          {vk::LeftWindows, true, false, false},
          {vk::Tab, false, true, false},
          {vk::Tab, true, true, false}},
         "----",
         {}},
        {"a press taken in front has its release taken after the front went",
         {{vk::LeftWindows}, {vk::LeftWindows, false, false, false}, {vk::LeftWindows, true, false, false}},
         "TTT",
         {S::WindowsKey}},
        {"a press passed elsewhere has its release passed in front",
         {{vk::LeftWindows, false, false, false}, {vk::LeftWindows, true}},
         "--",
         {}},
        {"Tab held from Alt+Tab stays taken when Alt is let go",
         {{vk::Tab, false, true}, {vk::LeftAlt, true}, {vk::Tab}, {vk::Tab, true}},
         "T-TT",
         {S::AltTab}},
        {"Alt's own press counts where the system does not flag the keys after it (right Alt, Esc)",
         {{vk::RightAlt}, {vk::Escape}, {vk::Escape, true}, {vk::RightAlt, true}, {vk::Escape}},
         "-TT--",
         {S::AltEsc}},
        {"function keys, letters and keys past 255 pass",
         {{kF5}, {kF5, true}, {'A'}, {'A', true}, {0x1FF}},
         "-----",
         {}},
    };
    for (const Case& c : cases) {
        // Some cases end with a key still down, such as the last Esc after right Alt, which a
        // shared object would carry into the next case.
        ShortcutKeys keys;
        const Played played = Play(keys, c.events);
        EXPECT_EQ(played.answers, c.answers) << c.what;
        EXPECT_EQ(played.taken, c.taken) << c.what;
    }
}

TEST(ShortcutKeysTest, TheWayOutPassesWholeAndModifiersHeldBeforeTheStartCount)
{
    // Ctrl and Shift held, q u i t typed: every key reaches the window.
    ShortcutKeys keys;
    std::vector<Event> word = {{vk::LeftControl}, {kShift}};
    for (const unsigned letter : {'Q', 'U', 'I', 'T'}) {
        word.push_back({letter});
        word.push_back({letter, true});
    }
    word.push_back({kShift, true});
    word.push_back({vk::LeftControl, true});
    // Two modifier presses, eight letter events and two releases make twelve, so twelve dashes are
    // expected.
    EXPECT_EQ(Play(keys, word).answers, std::string(word.size(), '-'));

    ShortcutKeys lateCtrl;
    // Ctrl is the first argument and Alt the second. No modifier event or flag follows, so only
    // this call can turn the lone Esc, which passes in the table above, into a shortcut.
    lateCtrl.ModifiersHeld(true, false);
    EXPECT_EQ(Play(lateCtrl, {{vk::Escape}, {vk::Escape, true}}).answers, "TT");
    ShortcutKeys lateAlt;
    lateAlt.ModifiersHeld(false, true);
    EXPECT_EQ(Play(lateAlt, {{vk::Tab}, {vk::Tab, true}}).answers, "TT");
}

TEST(ShortcutKeysTest, EveryShortcutHasItsName)
{
    EXPECT_STREQ(ShortcutKeys::Name(Shortcut::WindowsKey), "the Windows key");
    EXPECT_STREQ(ShortcutKeys::Name(Shortcut::AltTab), "Alt+Tab");
    for (const Shortcut s :
         {Shortcut::AltEsc, Shortcut::CtrlEsc, Shortcut::AltF4, Shortcut::AltSpace, Shortcut::MenuKey})
        EXPECT_STRNE(ShortcutKeys::Name(s), "?");
}

}  // namespace
}  // namespace kapu

/*
 * Drives KeysHold with made-up focus, activity and timer events, so its decisions about asking the
 * desktop for the keys are tested without a window or a clock. Play turns a string of letters into
 * calls on one hold and reports each request as sent; the table then compares the state, the
 * notice and the number of requests at the end. The remaining tests check the timers that steps
 * return and what the platform's own word does to the notice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lock/keys_hold.h"

namespace kapu {
namespace {

// A run of events, as letters: f focus back, l focus lost, a active, i inactive, t timer ran out, k the
// request went out. Every step the hold asks for ("send the request") is answered with k at once, as the
// lock does. Returns how many requests the hold asked for.
int Play(KeysHold& hold, const std::string& events)
{
    int asks = 0;
    for (const char e : events) {
        // Only ask is acted on: the timer a step wants is dropped, so t strikes where the string
        // puts it, even in fltttt, where the dialog leaves no timer running.
        KeysHoldStep step;
        switch (e) {
        case 'f': step = hold.FocusBack(); break;
        case 'l': step = hold.FocusLost(); break;
        case 'a': step = hold.Active(); break;
        case 'i': step = hold.Inactive(); break;
        case 't': step = hold.TimedOut(); break;
        case 'k': step = hold.Asked(); break;
        default: ADD_FAILURE() << "no event " << e;
        }
        if (step.ask) {
            ++asks;
            hold.Asked();
        }
    }
    return asks;
}

TEST(KeysHoldTest, FollowsTheDesktopsAnswers)
{
    struct Case {
        const char* what;
        const char* events;
        KeysHoldState state;
        LockNotice notice;
        int asks;
    };
    using S = KeysHoldState;
    using N = LockNotice;
    // In flftlf the first f asks, l opens the dialog, f returns from it and t turns the silence
    // into a denial; only then do l and f count as an absence, so the last f asks a second time.
    const std::vector<Case> cases = {
        {"granted at once", "fa", S::Held, N::None, 1},
        {"no answer while the window keeps the keyboard", "ft", S::Declined, N::AllowOrChooseSession, 1},
        {"the desktop's dialog is waited for however long", "fltttt", S::InDialog, N::None, 1},
        {"allowed in the dialog, the answer before the keyboard", "flaf", S::Held, N::None, 1},
        {"allowed in the dialog, the keyboard before the answer", "flfa", S::Held, N::None, 1},
        {"declined in the dialog: silence once the keyboard is back", "flft", S::Declined, N::AllowOrChooseSession, 1},
        {"back from the dialog is not back from elsewhere", "flftff", S::Declined, N::AllowOrChooseSession, 1},
        {"back from elsewhere after a denial asks again, still saying so", "flftlf", S::Asking, N::AllowOrChooseSession,
         2},
        {"... and its Allow holds again", "flftlfla", S::Held, N::None, 2},
        {"... and a second denial is said again", "flftlflft", S::Declined, N::AllowOrChooseSession, 2},
        {"withdrawn while the window keeps the keyboard", "fait", S::Withdrawn, N::AllowOrChooseSession, 1},
        {"withdrawn, then away and back: asks again", "faitlf", S::Asking, N::AllowOrChooseSession, 2},
        {"focus gone with the keys: asked anew on return", "failfa", S::Held, N::None, 2},
        {"... and no answer to that", "failft", S::Declined, N::AllowOrChooseSession, 2},
        {"inactive, then active again within the settling", "faia", S::Held, N::None, 1},
        {"a late active after a denial still counts", "ftla", S::Held, N::None, 1},
        {"answers that are too late for a timer change nothing", "fat", S::Held, N::None, 1},
    };
    for (const Case& c : cases) {
        KeysHold hold;
        const int asks = Play(hold, c.events);
        EXPECT_EQ(hold.State(), c.state) << c.what;
        EXPECT_EQ(hold.Notice(), c.notice) << c.what;
        EXPECT_EQ(asks, c.asks) << c.what;
    }
}

TEST(KeysHoldTest, TimersMatchTheWait)
{
    // The calls share one hold, so their order matters: each timer belongs to the state the calls
    // before it left, and -1 means that none runs.
    KeysHold hold;
    EXPECT_TRUE(hold.FocusBack().ask);
    EXPECT_EQ(hold.Asked().timerMs, KeysHold::kAnswerMs);
    EXPECT_EQ(hold.FocusLost().timerMs, -1) << "the dialog has no time limit";
    EXPECT_EQ(hold.FocusBack().timerMs, KeysHold::kSettleMs);
    EXPECT_EQ(hold.Active().timerMs, -1);
    EXPECT_EQ(hold.Inactive().timerMs, KeysHold::kSettleMs);
}

TEST(KeysHoldTest, WhatThePlatformSaysStands)
{
    KeysHold none;
    // Said before the first event, and the notice outlasts the whole run; the second Play goes on
    // with the same hold.
    none.NotOffered();
    Play(none, "flfitlf");
    EXPECT_EQ(none.Notice(), LockNotice::ChooseSession);
    Play(none, "a");
    EXPECT_TRUE(none.Holds()) << "a grab granted after all";

    KeysHold x11;
    x11.Unknowable();
    // The same fa ends in Held in the table above.
    Play(x11, "fa");
    EXPECT_FALSE(x11.Holds());
    EXPECT_EQ(x11.Notice(), LockNotice::CannotTell);
}

}  // namespace
}  // namespace kapu

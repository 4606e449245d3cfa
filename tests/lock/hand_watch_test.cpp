// What the lock does about the desktop's hand gestures, event by event.
#include <gtest/gtest.h>

#include "lock/hand_watch.h"

namespace kapu {
namespace {

TEST(HandWatchTest, ATouchscreenWarnsOnceFromTheStart)
{
    HandWatch watch;
    EXPECT_FALSE(watch.Warns());
    EXPECT_TRUE(watch.Touchscreen().warn);
    EXPECT_FALSE(watch.Touchscreen().warn);
    EXPECT_FALSE(watch.TouchesCancelled().warn);  // warned already: said once
    EXPECT_TRUE(watch.Warns());
    EXPECT_EQ(watch.LastLeave(), HandLeave::Touches);
}

// Full screen taken back by the desktop is asked for again, once each time, and only after the desktop had
// given it: a desktop that never makes the window full screen is not asked in a loop.
TEST(HandWatchTest, FullScreenTakenBackIsAskedForAgainOnce)
{
    HandWatch watch;
    EXPECT_FALSE(watch.FullScreenReported(false).fullScreen);  // never given: nothing to take back
    EXPECT_FALSE(watch.Warns());
    EXPECT_FALSE(watch.FullScreenReported(true).fullScreen);
    const HandStep left = watch.FullScreenReported(false);
    EXPECT_TRUE(left.fullScreen);
    EXPECT_TRUE(left.warn);
    EXPECT_TRUE(watch.AwaitsFullScreen());
    EXPECT_FALSE(watch.FullScreenReported(false).fullScreen);  // still out: asked already
    watch.FullScreenReported(true);
    EXPECT_FALSE(watch.AwaitsFullScreen());
    const HandStep again = watch.FullScreenReported(false);
    EXPECT_TRUE(again.fullScreen);
    EXPECT_FALSE(again.warn);
    EXPECT_EQ(watch.LastLeave(), HandLeave::FullScreen);
}

// The front lost while the lock held the keys is asked for again; lost while it did not (the parent went
// elsewhere after a decline, or the desktop's own dialog), it is left to the parent.
TEST(HandWatchTest, TheFrontIsAskedForAgainOnlyWhileTheLockHeld)
{
    HandWatch watch;
    EXPECT_FALSE(watch.FrontLost(false).front);
    EXPECT_FALSE(watch.Warns());
    const HandStep lost = watch.FrontLost(true);
    EXPECT_TRUE(lost.front);
    EXPECT_TRUE(lost.warn);
    EXPECT_TRUE(watch.AwaitsFront());
    watch.FrontBack();
    EXPECT_FALSE(watch.AwaitsFront());
    EXPECT_EQ(watch.LastLeave(), HandLeave::Front);
}

}  // namespace
}  // namespace kapu

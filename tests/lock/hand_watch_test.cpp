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

// On a desktop known to take no gestures nothing is warned of: full screen taken back there was a command
// of its own (another workspace shown), and is still asked for again.
TEST(HandWatchTest, ADesktopWithoutGesturesIsNeverWarnedOf)
{
    HandWatch watch;
    watch.TakesNoGestures();
    EXPECT_FALSE(watch.Touchscreen().warn);
    watch.FullScreenReported(true);
    const HandStep left = watch.FullScreenReported(false);
    EXPECT_TRUE(left.fullScreen);
    EXPECT_FALSE(left.warn);
    EXPECT_FALSE(watch.TouchesCancelled().warn);
    EXPECT_FALSE(watch.Warns());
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

// The front lost after the desktop cancelled the touches, while the lock held the keys, is asked for
// again. Lost while the lock did not hold (the parent went elsewhere after a decline, the desktop's own
// dialog), or with no touch cancelled (the keyboard taken away for a moment), it is left alone.
TEST(HandWatchTest, TheFrontIsAskedForAgainAfterAGestureWhileTheLockHeld)
{
    HandWatch watch;
    EXPECT_FALSE(watch.FrontLost(true).front);
    EXPECT_FALSE(watch.Warns());
    watch.FrontBack();
    watch.TouchesCancelled();
    EXPECT_FALSE(watch.FrontLost(false).front);
    const HandStep lost = watch.FrontLost(true);
    EXPECT_TRUE(lost.front);
    EXPECT_TRUE(watch.AwaitsFront());
    watch.FrontBack();
    EXPECT_FALSE(watch.AwaitsFront());
    EXPECT_FALSE(watch.FrontLost(true).front);  // back since: the next loss needs its own gesture
    EXPECT_EQ(watch.LastLeave(), HandLeave::Front);
}

}  // namespace
}  // namespace kapu

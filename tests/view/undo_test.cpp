// Undo of the wipes: the pictures come back like a ring, byte for byte and at their own size, and the
// history stays within its limits.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bmp/bmp.h"
#include "res/menu.h"
#include "support/fake_services.h"
#include "support/temp_cwd.h"
#include "support/view_driver.h"
#include "view/child_view.h"
#include "view/picture_history.h"

namespace kapu {
namespace {

using test::FakeServices;
using test::Key;
using Picture = std::vector<std::uint8_t>;

class UndoTest : public ::testing::Test {
protected:
    UndoTest()
    {
        services.screen = {700, 500};  // 600 x 400
        view.OnPaint();
    }
    Picture Pixels() const
    {
        const CanvasRef c = view.Canvas();
        return Picture(c.pixels, c.pixels + c.ByteCount());
    }
    // A stroke from (x, y) to the right, in window coordinates; each `n` gives another picture.
    void Draw(int n)
    {
        view.OnLButtonDown(10 + n * 7, 20 + n * 3);
        view.OnMouseMove(200 + n * 5, 300 - n * 2);
        view.OnLButtonUp(200 + n * 5, 300 - n * 2);
    }
    void Undo() { EXPECT_TRUE(view.OnCmdMsg(cmd::EditUndo)); }

    test::TempCurrentDir cwd;
    FakeServices services;
    CChildView view{services};
};

TEST_F(UndoTest, UndoTurnsThroughTheWipedPicturesLikeARing)
{
    Draw(1);
    const Picture first = Pixels();
    Key(view, vk::Space);
    Draw(2);
    const Picture second = Pixels();
    Key(view, vk::Delete);
    EXPECT_EQ(view.GetHistory().Count(), 2u);
    const int repaints = services.invalidations;
    Undo();
    EXPECT_EQ(Pixels(), second);
    EXPECT_EQ(services.invalidations, repaints + 1);
    Undo();
    EXPECT_EQ(Pixels(), first);
    Undo();
    EXPECT_EQ(Pixels(), second);
    Undo();
    EXPECT_EQ(Pixels(), first);
    // A picture drawn meanwhile joins the ring at its far end: the others come before it.
    Draw(3);
    const Picture drawnOn = Pixels();
    Undo();
    EXPECT_EQ(Pixels(), second);
    Undo();
    EXPECT_EQ(Pixels(), drawnOn);
    EXPECT_EQ(view.GetHistory().Count(), 1u);  // the empty canvas of the first wipe was never kept
}

TEST_F(UndoTest, AnEmptyCanvasIsNeverKeptAndAnEmptyHistoryDoesNothing)
{
    Key(view, vk::Space);
    Key(view, vk::Space);
    EXPECT_TRUE(view.GetHistory().Empty());
    Draw(1);
    const Picture drawn = Pixels();
    const int repaints = services.invalidations;
    Undo();
    EXPECT_EQ(Pixels(), drawn);
    EXPECT_EQ(services.invalidations, repaints);
}

TEST_F(UndoTest, UndoWaitsForTheDragAndThePlaybackToEnd)
{
    Draw(1);
    const Picture first = Pixels();
    Key(view, vk::Space);
    view.OnLButtonDown(50, 50);
    const Picture dot = Pixels();
    Undo();
    EXPECT_EQ(Pixels(), dot);
    view.OnLButtonUp(50, 50);
    view.OnRButtonDown(60, 60);  // the rubber band too
    Undo();
    view.OnRButtonUp(60, 60);
    EXPECT_EQ(view.GetHistory().Count(), 1u);
    Key(view, vk::F12);  // no frames on disk: the playback shows nothing, but it plays until its tick
    ASSERT_TRUE(view.GetFlipBook().Playing());
    Undo();
    EXPECT_EQ(view.GetHistory().Count(), 1u);
    view.OnTimer(1);
    ASSERT_FALSE(view.GetFlipBook().Playing());
    Undo();
    EXPECT_EQ(Pixels(), first);
}

TEST_F(UndoTest, ASlotLoadIsAWipe)
{
    Draw(1);
    const Picture saved = Pixels();
    Key(view, vk::F1, test::kShift);
    Key(view, vk::Space);
    Draw(2);
    const Picture drawn = Pixels();
    Key(view, vk::F6, test::kShift);  // a slot with no file changes nothing and wipes nothing
    EXPECT_EQ(view.GetHistory().Count(), 1u);
    Key(view, vk::F5, test::kShift);
    EXPECT_EQ(Pixels(), saved);
    Undo();
    EXPECT_EQ(Pixels(), drawn);
}

TEST_F(UndoTest, APictureFromBeforeASettingsChangeComesBackAtItsSize)
{
    Draw(1);
    const Picture small = Pixels();
    test::ChooseSettings(services, view, [](ViewSettings& s) { s.sizeIndex = 1; });
    ASSERT_EQ(view.CanvasSize().width, 750);
    Draw(2);
    const Picture bigger = Pixels();
    while (view.PlacePending()) view.OnPaint();
    Undo();
    EXPECT_EQ(view.CanvasSize().width, 600);
    EXPECT_EQ(view.CanvasSize().height, 400);
    EXPECT_EQ(view.GetSettings().sizeIndex, 0);
    EXPECT_TRUE(view.PlacePending());  // the next paint fits the window to it
    EXPECT_EQ(Pixels(), small);
    Undo();
    EXPECT_EQ(view.CanvasSize().width, 750);
    EXPECT_EQ(Pixels(), bigger);
    // A change that keeps the canvas wipes nothing.
    test::ChooseSettings(services, view, [](ViewSettings& s) { s.animName = "OTHER"; });
    EXPECT_EQ(view.GetHistory().Count(), 1u);
}

TEST_F(UndoTest, TheFlipBooksFirstFrameIsAWipeOncePerPlayback)
{
    Draw(1);
    const Picture drawing = Pixels();
    std::vector<std::uint8_t> frame(600 * 400 * 3, 70);
    ASSERT_EQ(WriteBmp(600, 400, frame.data(), "KAPU1.BMP"), 0);
    Key(view, vk::F12);
    view.OnTimer(1);
    view.OnTimer(1);  // the one frame again
    EXPECT_EQ(view.Canvas().pixels[0], 70);
    Key(view, vk::F12);
    EXPECT_EQ(view.GetHistory().Count(), 1u);
    Undo();
    EXPECT_EQ(Pixels(), drawing);
}

TEST_F(UndoTest, CtrlZStampsButItsStampStaysOutOfTheHistory)
{
    Draw(1);
    const Picture first = Pixels();
    Key(view, vk::Space);
    Draw(2);
    const Picture second = Pixels();
    // The note key Z with Ctrl stamps, then the accelerator table sends the undo.
    Key(view, 'Z', test::kCtrl);
    EXPECT_NE(Pixels(), second);
    Undo();
    EXPECT_EQ(Pixels(), first);
    Undo();
    EXPECT_EQ(Pixels(), second);  // without the Z's square
    Key(view, 'Z', test::kCtrl);
    view.OnMouseMove(5, 5);  // moves without a button draw nothing: the stamp is still the last change
    Undo();
    EXPECT_EQ(Pixels(), first);
    Undo();
    EXPECT_EQ(Pixels(), second);
}

TEST_F(UndoTest, PastItsCapTheHistoryDropsTheOldest)
{
    const std::size_t cap = HistoryLimits{}.maxPictures;
    std::vector<Picture> drawn;
    for (std::size_t n = 0; n <= cap; ++n) {
        Draw(static_cast<int>(n));
        drawn.push_back(Pixels());
        Key(view, vk::Space);
    }
    // The wipe hands the picture over whole; the history's timer packs it, and only then is it counted.
    ASSERT_EQ(services.timers.count(CChildView::kHistoryTimer), 1u);
    EXPECT_EQ(services.timers[CChildView::kHistoryTimer], 0u);
    EXPECT_EQ(view.GetHistory().Count(), cap + 1);
    view.OnTimer(CChildView::kHistoryTimer);
    EXPECT_EQ(services.timers.count(CChildView::kHistoryTimer), 0u);
    EXPECT_EQ(view.GetHistory().Count(), cap);
    for (std::size_t n = cap; n >= 1; --n) {
        Undo();
        EXPECT_EQ(Pixels(), drawn[n]) << n;
    }
    Undo();  // round again: the newest, never the first picture
    EXPECT_EQ(Pixels(), drawn[cap]);
}

// The history alone: its byte limit, and which picture goes when a full ring turns.
TEST(PictureHistoryTest, TheByteLimitDropsThePictureKeptLongest)
{
    const auto picture = [](std::size_t size) {
        std::vector<std::uint8_t> bytes(size, 1);
        return draw::PackedPicture::FromBytes(1, 1, bytes.data(), bytes.size());
    };
    PictureHistory history({.maxBytes = 100, .maxPictures = 10});
    history.PushNewest(picture(40));
    history.PushNewest(picture(41));
    history.PushNewest(picture(42));  // 123 bytes: the first goes
    EXPECT_EQ(history.Count(), 2u);
    EXPECT_EQ(history.ByteCount(), 83u);
    // An undo's picture at the far end is the one just put in: it stays, the longest kept goes.
    draw::PackedPicture newest = history.TakeNewest();
    EXPECT_EQ(newest.ByteCount(), 42u);
    history.PushFarEnd(picture(60));  // 101 bytes with the 41
    EXPECT_EQ(history.Count(), 1u);
    EXPECT_EQ(history.TakeNewest().ByteCount(), 60u);
    history.PushNewest(picture(500));  // too big alone, but the one just put in stays
    EXPECT_EQ(history.Count(), 1u);
}

}  // namespace
}  // namespace kapu

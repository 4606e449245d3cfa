// The flip-book, tick by tick, with frames on disk in a temporary directory.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "bmp/bmp.h"
#include "support/fake_services.h"
#include "support/temp_cwd.h"
#include "support/view_driver.h"
#include "view/child_view.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

using test::FakeServices;

class AnimationTest : public ::testing::Test {
protected:
    AnimationTest()
    {
        services.screen = {700, 500};  // 600 x 400
        view.OnPaint();
    }
    // Frame n is a plain picture of the value n * 10.
    static void MakeFrame(int n, const char* name = "KAPU", int width = 600, int height = 400)
    {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3,
                                         static_cast<std::uint8_t>(n * 10));
        char file[64];
        std::snprintf(file, sizeof file, "%s%d.BMP", name, n);
        ASSERT_EQ(WriteBmp(width, height, pixels.data(), file), 0);
    }
    // The frame number the canvas shows (0 for black).
    int Shown() const { return view.Canvas().pixels[0] / 10; }
    // Runs ticks and records (frame on the canvas, frame number in the status line) after each.
    std::vector<int> Ticks(int n)
    {
        std::vector<int> shown;
        for (int i = 0; i < n; ++i) {
            if (!view.GetFlipBook().Playing()) break;
            view.OnTimer(1);
            shown.push_back(Shown());
        }
        return shown;
    }

    test::TempCurrentDir cwd;
    FakeServices services;
    CChildView view{services};
};

TEST_F(AnimationTest, SeriesWrapAtTheFirstMissingNumber)
{
    struct Case {
        std::vector<int> frames;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 2, 3, 1, 2, 3}},
        {{1}, {1, 1, 1, 1, 1, 1}},
        {{1, 2, 4}, {1, 2, 1, 2, 1, 2}},
    };
    for (const Case& c : cases) {
        for (const auto& e : std::filesystem::directory_iterator(".")) std::filesystem::remove(e.path());
        for (int f : c.frames) MakeFrame(f);
        view.StartAnimation();
        EXPECT_EQ(Ticks(6), c.shown);
        view.StopAnimation();
    }
}

TEST_F(AnimationTest, TicksShowTheFrameNumberAndRestartTheTimer)
{
    MakeFrame(1);
    MakeFrame(2);
    view.StartAnimation();
    EXPECT_EQ(services.timerStarts.back(), std::make_pair(1u, 10u));
    const unsigned intervals[] = {250, 500, 1000};
    for (int speed = 0; speed < 3; ++speed) {
        // Taken when the timer is next started.
        test::ChooseSettings(services, view, [speed](ViewSettings& s) { s.animSpeed = static_cast<AnimSpeed>(speed); });
        view.OnTimer(1);
        EXPECT_EQ(services.timerStarts.back(), std::make_pair(1u, intervals[speed]));
        view.OnPaint();
        EXPECT_EQ(services.status, "アニメーション 画像" + std::to_string(view.GetFlipBook().Frame()));
    }
    EXPECT_EQ(view.GetFlipBook().Frame(), 1);  // 1, 2, then 1 again
    // F12 stops, leaves the last frame and brings the drawing status line back.
    view.OnFunctionKey({vk::F12});
    EXPECT_FALSE(view.GetFlipBook().Playing());
    EXPECT_EQ(services.timers.count(1), 0u);
    EXPECT_EQ(Shown(), 1);
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4");
}

// Nothing to play (no frame 1, or one of another canvas size): the mode ends at the first tick and the
// drawing is exactly as it was.
TEST_F(AnimationTest, NoFrameOneEndsTheModeAtTheFirstTickAndKeepsTheDrawing)
{
    view.OnLButtonDown(10, 10);
    view.OnMouseMove(300, 200);
    view.OnLButtonUp(300, 200);
    const std::vector<std::uint8_t> drawing(view.Canvas().pixels, view.Canvas().pixels + view.Canvas().ByteCount());
    for (const bool wrongSize : {false, true}) {
        if (wrongSize) MakeFrame(1, "KAPU", 750, 500);
        MakeFrame(2);
        test::Key(view, vk::F12);
        view.OnPaint();
        EXPECT_EQ(services.status, "アニメーション 画像0");
        const int repaints = services.invalidations;
        view.OnTimer(1);
        EXPECT_FALSE(view.GetFlipBook().Playing());
        EXPECT_EQ(services.timers.count(1), 0u);
        EXPECT_TRUE(std::equal(drawing.begin(), drawing.end(), view.Canvas().pixels)) << wrongSize;
        EXPECT_EQ(services.invalidations, repaints + 1);
        view.OnPaint();
        EXPECT_EQ(services.status, "白 ペン 太さ 4");
    }
}

// F12 before the window's first paint: no canvas yet, so the first tick ends the playback cleanly
// instead of leaving the keys dead and the status line stuck.
TEST(AnimationBeforeFirstPaintTest, EndsCleanlyAtTheFirstTick)
{
    test::TempCurrentDir cwd;
    FakeServices services;
    CChildView view{services};
    test::Key(view, vk::F12);
    ASSERT_TRUE(view.GetFlipBook().Playing());
    view.OnTimer(1);
    EXPECT_FALSE(view.GetFlipBook().Playing());
    EXPECT_EQ(services.timers.count(1), 0u);
    view.OnPaint();
    EXPECT_EQ(services.status, "白 ペン 太さ 4");
    EXPECT_TRUE(test::Key(view, vk::F12));  // the keys work: a new playback starts
    EXPECT_TRUE(view.GetFlipBook().Playing());
}

TEST_F(AnimationTest, AWrongSizeFrameEndsTheSeriesAndADeletedFrameOneLeavesTheLastFrame)
{
    MakeFrame(1);
    MakeFrame(2);
    MakeFrame(3, "KAPU", 750, 500);
    view.StartAnimation();
    EXPECT_EQ(Ticks(4), (std::vector<int>{1, 2, 1, 2}));
    std::filesystem::remove("KAPU1.BMP");
    // The tick after frame 2 wraps: frame 1 is gone, so frame 2 stays on the canvas with number 1 in the
    // status line, and the next tick goes on with frame 2.
    EXPECT_EQ(Ticks(1), (std::vector<int>{2}));
    EXPECT_EQ(view.GetFlipBook().Frame(), 1);
    EXPECT_EQ(Ticks(1), (std::vector<int>{2}));
    EXPECT_TRUE(view.GetFlipBook().Playing());
}

TEST_F(AnimationTest, TheCommonNameChoosesTheFiles)
{
    MakeFrame(1, "");  // "1.BMP"
    MakeFrame(2, "pic");
    test::ChooseSettings(services, view, [](ViewSettings& s) { s.animName = ""; });
    view.StartAnimation();
    EXPECT_EQ(Ticks(2), (std::vector<int>{1, 1}));
    test::ChooseSettings(services, view, [](ViewSettings& s) { s.animName = "pic"; });  // taken at the next tick
    EXPECT_EQ(Ticks(1), (std::vector<int>{2}));  // frame 2 now comes from "pic2.BMP"
}

}  // namespace
}  // namespace kapu

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "bmp/bmp.h"
#include "support/fake_services.h"
#include "support/temp_cwd.h"
#include "view/child_view.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

using test::FakeServices;

class FunctionKeysTest : public ::testing::Test {
protected:
    FunctionKeysTest()
    {
        services.screen = {700, 500};  // 600 x 400
        view.OnPaint();
    }
    void Press(unsigned key, bool shift = false, bool control = false, bool repeat = false)
    {
        view.OnFunctionKey({key, {shift, control, false}, repeat});
    }
    static unsigned F(int n) { return vk::F1 + static_cast<unsigned>(n - 1); }
    std::vector<std::uint8_t> Pixels() const
    {
        const CanvasRef c = view.Canvas();
        return std::vector<std::uint8_t>(c.pixels, c.pixels + c.ByteCount());
    }
    // A thick stroke in line colour `n` (F1..F8) along canvas row 20, through (30, 20); the pen goes back to
    // white and thickness 4 afterwards.
    void Scribble(int n)
    {
        Press(F(n));
        for (int i = 0; i < 5; ++i) Press(vk::F10);  // 20
        view.OnLButtonDown(20, 379);
        view.OnMouseMove(200, 379);
        view.OnLButtonUp(200, 379);
        Press(F(7));
        for (int i = 0; i < 5; ++i) Press(F(9));
    }
    std::uint8_t BlueAt(int x, int y) const { return view.Canvas().Row(y)[x * 3]; }

    test::TempCurrentDir cwd;
    FakeServices services;
    CChildView view{services};
};

TEST_F(FunctionKeysTest, ThicknessLadderStopsAtBothEnds)
{
    const std::vector<int> up = {6, 8, 10, 13, 16, 20, 20};
    for (int expected : up) {
        Press(vk::F10);
        EXPECT_EQ(view.GetPen().Thickness(), expected);
    }
    for (int expected : {16, 13, 10, 8, 6, 4, 3, 2, 1, 1}) {
        Press(F(9));
        EXPECT_EQ(view.GetPen().Thickness(), expected);
    }
    const std::size_t writes = services.statusHistory.size();
    Press(F(9));  // at the end of the ladder: nothing changes, the status line is rewritten all the same
    EXPECT_EQ(view.GetPen().Thickness(), 1);
    EXPECT_EQ(services.statusHistory.size(), writes + 1);
    EXPECT_EQ(services.status, "白 ペン 太さ 1");
}

TEST_F(FunctionKeysTest, ColoursToolAndTheStatusLine)
{
    const char* names[] = {"青", "赤", "紫", "緑", "水色", "黄色", "白", "黒"};
    for (int n = 1; n <= 8; ++n) {
        Press(F(n));
        EXPECT_EQ(view.GetPen().Color(), n - 1);
        EXPECT_EQ(services.status, std::string(names[n - 1]) + " ペン 太さ 4");
    }
    Press(vk::F11);
    EXPECT_EQ(view.GetPen().GetTool(), Tool::Brush);
    EXPECT_EQ(services.status, "黒 ブラシ 太さ 4");
    Press(vk::F11);
    EXPECT_EQ(view.GetPen().GetTool(), Tool::Pen);
}

TEST_F(FunctionKeysTest, CombinationsThatDoNothing)
{
    const auto before = Pixels();
    const std::size_t statusWrites = services.statusHistory.size();
    for (int n = 9; n <= 12; ++n) Press(F(n), true);         // Shift+F9..F12
    for (int n = 1; n <= 12; ++n) Press(F(n), false, true);  // Ctrl with any
    EXPECT_EQ(view.GetPen().Color(), 6);
    EXPECT_EQ(view.GetPen().Thickness(), 4);
    EXPECT_EQ(view.GetPen().GetTool(), Tool::Pen);
    EXPECT_FALSE(view.GetFlipBook().Playing());
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(services.statusHistory.size(), statusWrites);
    EXPECT_TRUE(std::filesystem::is_empty(cwd.Path()));
}

TEST_F(FunctionKeysTest, SlotsSaveAndLoadByteForByte)
{
    Scribble(2);
    const auto picture = Pixels();
    services.status = "something else";
    Press(F(1), true, true);  // Ctrl+Shift+F1 saves exactly as Shift+F1, and rewrites no status line
    EXPECT_EQ(services.status, "something else");
    EXPECT_EQ(std::filesystem::file_size("KAPU1.BMP"), 720054u);
    Press(F(3), true);
    EXPECT_EQ(services.status, "白 ペン 太さ 4");
    EXPECT_TRUE(std::filesystem::exists("KAPU3.BMP"));

    view.ClearCanvas();
    const int repaints = services.invalidations;
    Press(F(7), true);  // loads slot 3
    EXPECT_EQ(Pixels(), picture);
    EXPECT_EQ(services.invalidations, repaints + 1);
    view.ClearCanvas();
    Press(F(5), true);
    EXPECT_EQ(Pixels(), picture);
}

// A held slot key saves or loads once per press; the other function keys keep their repeats.
TEST_F(FunctionKeysTest, HeldSlotKeysActOncePerPress)
{
    Press(F(2), true, false, true);  // a repeat of Shift+F2 whose first key-down went elsewhere
    EXPECT_FALSE(std::filesystem::exists("KAPU2.BMP"));
    Press(F(2), true);
    ASSERT_TRUE(std::filesystem::exists("KAPU2.BMP"));
    Scribble(1);
    const auto drawing = Pixels();
    for (int i = 0; i < 5; ++i) Press(F(6), true, false, true);  // repeats of Shift+F6: no load
    EXPECT_EQ(Pixels(), drawing);
    for (int i = 0; i < 3; ++i) Press(F(10), false, false, i > 0);
    EXPECT_EQ(view.GetPen().Thickness(), 10);
}

TEST_F(FunctionKeysTest, AFailedLoadLeavesTheDrawingAlone)
{
    std::vector<std::uint8_t> other(750 * 500 * 3, 5);
    ASSERT_EQ(WriteBmp(750, 500, other.data(), "KAPU2.BMP"), 0);  // another canvas size
    Scribble(1);
    const auto drawing = Pixels();
    const int repaints = services.invalidations;
    Press(F(5), true);  // KAPU1.BMP does not exist
    Press(F(6), true);  // KAPU2.BMP is 750 x 500
    EXPECT_EQ(Pixels(), drawing);
    EXPECT_EQ(services.invalidations, repaints);  // nothing changed, nothing to show
    // During a rubber band too, where the band's own picture must survive as well.
    view.OnRButtonDown(300, 200);
    Press(F(6), true);
    view.OnRButtonUp(300, 200);
    EXPECT_EQ(BlueAt(30, 20), view.GetColors().line[0].b);
}

TEST_F(FunctionKeysTest, DuringTheAnimationOnlyF12Acts)
{
    Scribble(3);
    Press(F(1), true);  // KAPU1.BMP: the first frame
    Press(vk::F12);
    EXPECT_TRUE(view.GetFlipBook().Playing());
    ASSERT_EQ(services.timers.count(1), 1u);
    EXPECT_EQ(services.timers[1], 10u);
    for (int n = 1; n <= 11; ++n) Press(F(n));
    for (int n = 1; n <= 12; ++n) Press(F(n), true);
    Press(vk::F12, false, true);  // Ctrl+F12 does nothing either
    EXPECT_EQ(view.GetPen().Color(), 6);
    EXPECT_EQ(view.GetPen().Thickness(), 4);
    EXPECT_TRUE(view.GetFlipBook().Playing());
    EXPECT_FALSE(std::filesystem::exists("KAPU2.BMP"));
    Press(vk::F12);
    EXPECT_FALSE(view.GetFlipBook().Playing());
    EXPECT_EQ(services.timers.count(1), 0u);
}

}  // namespace
}  // namespace kapu

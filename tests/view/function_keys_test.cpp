#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/virtual_keys.h"
#include "bmp/bmp.h"
#include "support/fake_services.h"
#include "support/temp_cwd.h"
#include "view/child_view.h"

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
    void Press(unsigned key, bool shift = false, bool control = false)
    {
        services.keysDown[vk::Shift] = shift;
        services.keysDown[vk::Control] = control;
        view.OnFunctionKey(key);
        services.keysDown.clear();
    }
    static unsigned F(int n) { return vk::F1 + static_cast<unsigned>(n - 1); }
    std::vector<std::uint8_t> Pixels() const
    {
        return std::vector<std::uint8_t>(view.m_pCanvas.get(), view.m_pCanvas.get() + view.m_byteCount);
    }
    void Scribble(std::uint8_t value)
    {
        for (int y = 10; y < 50; ++y) view.Canvas().FillSpan(y, 20, 200, Bgr{value, value, value});
        view.CanvasChanged({20, 10, 200, 49});
    }

    test::TempCurrentDir cwd;
    FakeServices services;
    CChildView view{services};
};

TEST_F(FunctionKeysTest, ThicknessLadderStopsAtBothEnds)
{
    const std::vector<int> up = {6, 8, 10, 13, 16, 20, 20};
    for (int expected : up) {
        Press(vk::F10);
        EXPECT_EQ(view.m_thickness, expected);
    }
    view.m_thickness = 4;
    for (int expected : {3, 2, 1, 1}) {
        Press(F(9));
        EXPECT_EQ(view.m_thickness, expected);
    }
    view.m_thickness = 5;  // not on the ladder: stays
    Press(F(9));
    EXPECT_EQ(view.m_thickness, 5);
    EXPECT_EQ(services.status, "白 ペン 太さ 5");  // rewritten all the same
}

TEST_F(FunctionKeysTest, ColoursToolAndTheStatusLine)
{
    const char* names[] = {"青", "赤", "紫", "緑", "水色", "黄色", "白", "黒"};
    for (int n = 1; n <= 8; ++n) {
        Press(F(n));
        EXPECT_EQ(view.m_color, n - 1);
        EXPECT_EQ(services.status, std::string(names[n - 1]) + " ペン 太さ 4");
    }
    Press(vk::F11);
    EXPECT_EQ(view.m_brushMode, 1);
    EXPECT_EQ(services.status, "黒 ブラシ 太さ 4");
    Press(vk::F11);
    EXPECT_EQ(view.m_brushMode, 0);
}

TEST_F(FunctionKeysTest, CombinationsThatDoNothing)
{
    const auto before = Pixels();
    const std::size_t statusWrites = services.statusHistory.size();
    for (int n = 9; n <= 12; ++n) Press(F(n), true);         // Shift+F9..F12
    for (int n = 1; n <= 12; ++n) Press(F(n), false, true);  // Ctrl with any
    EXPECT_EQ(view.m_color, 6);
    EXPECT_EQ(view.m_thickness, 4);
    EXPECT_EQ(view.m_brushMode, 0);
    EXPECT_EQ(view.m_animating, 0);
    EXPECT_EQ(Pixels(), before);
    EXPECT_EQ(services.statusHistory.size(), statusWrites);
    EXPECT_TRUE(std::filesystem::is_empty(cwd.Path()));
}

TEST_F(FunctionKeysTest, SlotsSaveAndLoadByteForByte)
{
    Scribble(77);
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

TEST_F(FunctionKeysTest, AFailedLoadLeavesTheDrawingAlone)
{
    std::vector<std::uint8_t> other(750 * 500 * 3, 5);
    ASSERT_EQ(WriteBmp(750, 500, other.data(), "KAPU2.BMP"), 0);  // another canvas size
    Scribble(99);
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
    EXPECT_EQ(view.Canvas().Row(20)[30 * 3], 99);
}

TEST_F(FunctionKeysTest, DuringTheAnimationOnlyF12Acts)
{
    Scribble(42);
    Press(F(1), true);  // KAPU1.BMP: the first frame
    Press(vk::F12);
    EXPECT_EQ(view.m_animating, 1);
    ASSERT_EQ(services.timers.count(1), 1u);
    EXPECT_EQ(services.timers[1], 10u);
    for (int n = 1; n <= 11; ++n) Press(F(n));
    for (int n = 1; n <= 12; ++n) Press(F(n), true);
    Press(vk::F12, false, true);  // Ctrl+F12 does nothing either
    EXPECT_EQ(view.m_color, 6);
    EXPECT_EQ(view.m_thickness, 4);
    EXPECT_EQ(view.m_animating, 1);
    EXPECT_FALSE(std::filesystem::exists("KAPU2.BMP"));
    Press(vk::F12);
    EXPECT_EQ(view.m_animating, 0);
    EXPECT_EQ(services.timers.count(1), 0u);
}

}  // namespace
}  // namespace kapu

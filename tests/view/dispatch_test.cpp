// What each key-down does, through the view's pre-translation.
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "support/canvas_fixture.h"
#include "support/fake_services.h"
#include "view/child_view.h"
#include "view/key_map.h"
#include "view/virtual_keys.h"

namespace kapu {
namespace {

using test::FakeServices;
using test::ScriptedRandom;

class DispatchTest : public ::testing::Test {
protected:
    DispatchTest()
    {
        services.screen = {700, 500};  // 600 x 400
        view.OnPaint();
    }
    bool Key(unsigned key, bool alt = false) { return view.PreTranslateMessage({key, {false, false, alt}}); }
    std::vector<std::uint32_t> Frequencies()
    {
        while (view.GetTonePlayer().QueuedCount() > 0) std::this_thread::yield();  // every tone has sounded
        std::lock_guard<std::mutex> lock(mutex);
        return tones;
    }
    // A white pen dot at canvas (5, 5), a mark the tests can look for.
    void Mark()
    {
        view.OnLButtonDown(5, 394);
        view.OnLButtonUp(5, 394);
    }
    std::uint8_t MarkBlue() const { return view.Canvas().Row(5)[15]; }
    // The colour at the centre of a grid cell with every draw at the middle (no offset).
    const std::uint8_t* CellCentre(int column, int band) const
    {
        return view.Canvas().Row(400 * band / 4 + 50) + (600 * column / 10 + 30) * 3;
    }

    std::mutex mutex;
    std::vector<std::uint32_t> tones;
    FakeServices services;
    CChildView view{services, [this](std::uint32_t f, std::uint32_t) {
                        std::lock_guard<std::mutex> lock(mutex);
                        tones.push_back(f);
                        return true;
                    }};
};

TEST_F(DispatchTest, NoteKeysStampTheirCellPlayTheirToneAndGoOn)
{
    ScriptedRandom script({}, 16383);
    struct Case {
        unsigned key;
        int column, band;
        std::uint32_t frequency;
    };
    const Case cases[] = {{'D', 2, 1, 587}, {'0', 9, 3, 4699}, {'1', 0, 3, 1976}, {vk::Oem2, 9, 0, 587}};
    std::vector<std::uint32_t> expected;
    for (const Case& c : cases) {
        view.ClearCanvas();
        EXPECT_FALSE(Key(c.key)) << c.key;  // not consumed
        EXPECT_NE(CellCentre(c.column, c.band)[0], 32) << c.key;
        expected.push_back(c.frequency);
    }
    EXPECT_EQ(Frequencies(), expected);
}

TEST_F(DispatchTest, TheKeyMapFollowsOneRuleOfNotes)
{
    // Rows of white keys from B up to the next D, the Z row from B3, in equal temperament (A4 = 440).
    const int semitonesFromB[] = {0, 1, 3, 5, 6, 8, 10, 12, 13, 15};
    ASSERT_EQ(NoteKeys().size(), 40u);
    for (const NoteKey& k : NoteKeys()) {
        const int semitones = 12 * k.band + semitonesFromB[k.column] + 2 - 12;  // B3 is 10 below A4
        const double hz = 440.0 * std::pow(2.0, semitones / 12.0);
        EXPECT_EQ(k.frequency, static_cast<int>(std::lround(hz))) << std::hex << k.virtualKey;
        EXPECT_EQ(k.shape, k.band % 2 == 0 ? draw::Shape::Square : draw::Shape::Circle);
    }
}

TEST_F(DispatchTest, ControlKeysAndWhatAltKeeps)
{
    Mark();
    const int repaints = services.invalidations;
    EXPECT_TRUE(Key(vk::Escape));
    EXPECT_EQ(services.invalidations, repaints);
    EXPECT_FALSE(Key('A', true));      // Alt+A: the menus' business
    EXPECT_FALSE(Key(vk::F10, true));  // Alt+F10 runs nothing of ours
    EXPECT_FALSE(Key(vk::Space, true));
    EXPECT_EQ(MarkBlue(), 223);
    EXPECT_TRUE(Key(vk::Delete));
    EXPECT_EQ(MarkBlue(), 32);
    EXPECT_EQ(services.invalidations, repaints + 1);
    EXPECT_TRUE(Key(vk::F10));  // F10 alone is a function key like the others
    EXPECT_EQ(view.GetPen().Thickness(), 6);
    EXPECT_FALSE(Key(0x09));  // Tab and other keys: nothing
    EXPECT_FALSE(Key(0x61));  // keypad 1
    EXPECT_TRUE(Frequencies().empty());
}

TEST_F(DispatchTest, DuringTheAnimationNotesAndClearingPassAndF12Stops)
{
    Mark();
    EXPECT_TRUE(Key(vk::F12));  // the flip-book starts; its first tick is still to come
    ASSERT_TRUE(view.GetFlipBook().Playing());
    EXPECT_FALSE(Key(vk::Space));
    EXPECT_FALSE(Key('D'));
    EXPECT_EQ(MarkBlue(), 223);
    EXPECT_TRUE(Key(vk::F12));
    EXPECT_FALSE(view.GetFlipBook().Playing());
    EXPECT_TRUE(Frequencies().empty());
}

}  // namespace
}  // namespace kapu

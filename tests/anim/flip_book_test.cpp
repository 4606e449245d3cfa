// The flip-book's rules with a scripted loader: which file each tick asks for, and when playback ends.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "anim/flip_book.h"

namespace kapu {
namespace {

TEST(FlipBookTest, FrameFileNames)
{
    EXPECT_EQ(FlipBook::FrameFileName("KAPU", 1), "KAPU1.BMP");
    EXPECT_EQ(FlipBook::FrameFileName("", 12), "12.BMP");
    EXPECT_EQ(FlipBook::FrameFileName("どうぶつ", 3), "どうぶつ3.BMP");
}

// Files present, asked-for names in order, and the delays the ticks hand back.
TEST(FlipBookTest, TicksAskForTheNextFrameWrapToOneAndEndOnlyAtTheStart)
{
    std::set<std::string> present = {"a1.BMP", "a2.BMP"};
    std::vector<std::string> asked;
    const FlipBook::FrameLoader load = [&](const std::string& file) {
        asked.push_back(file);
        return present.count(file) > 0;
    };
    FlipBook book;
    EXPECT_EQ(book.Start(), kFirstTickDelayMs);
    EXPECT_TRUE(book.Playing());
    EXPECT_EQ(book.Frame(), 0);
    EXPECT_EQ(book.Tick("a", AnimSpeed::Slow, load), 1000);
    EXPECT_EQ(book.Tick("a", AnimSpeed::Fast, load), 250);
    EXPECT_EQ(book.Frame(), 2);
    EXPECT_EQ(book.Tick("a", AnimSpeed::Normal, load), 500);  // a3 is missing: a1 again, at once
    EXPECT_EQ(book.Frame(), 1);
    EXPECT_EQ(asked, (std::vector<std::string>{"a1.BMP", "a2.BMP", "a3.BMP", "a1.BMP"}));

    present.clear();  // even frame 1 gone mid-playback: the series goes on from frame 1's number
    EXPECT_EQ(book.Tick("a", AnimSpeed::Normal, load), 500);
    EXPECT_EQ(book.Tick("a", AnimSpeed::Normal, load), 500);
    EXPECT_TRUE(book.Playing());
    EXPECT_EQ(book.Frame(), 1);

    book.Start();  // a new playback whose frame 1 is missing ends at its first tick
    EXPECT_EQ(book.Tick("a", AnimSpeed::Normal, load), std::nullopt);
    EXPECT_FALSE(book.Playing());
    EXPECT_EQ(book.Frame(), 0);
}

}  // namespace
}  // namespace kapu

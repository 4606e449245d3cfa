/*
 * Compares whole status lines, spaces included, with what ComposeStatusLine builds from a
 * StatusState. Without a translate function the Japanese source texts appear as they are. With
 * one, each piece is looked up by its source text, and the numbers then go into its %1 and %2.
 */
#include <gtest/gtest.h>

#include <map>

#include "view/status_text.h"

namespace kapu {
namespace {

TEST(StatusTextTest, ComposesEveryForm)
{
    // The rows fill the state in order: animation mode, picture number, colour index, brush or
    // pen, width, position if there is one, and the folder that could not be written.
    struct Case {
        StatusState state;
        const char* expected;
    };
    // Empty braces pin the defaults: white, pen, width 4. In animation mode the colour, tool,
    // width and position are set in some rows but must not show.
    const Case cases[] = {
        {{}, "白 ペン 太さ 4"},
        {{false, 0, 0, true, 20, std::nullopt, {}}, "青 ブラシ 太さ 20"},
        {{false, 0, 4, false, 1, std::make_pair(0, 399), {}}, "水色 ペン 太さ 1 位置(0,399)"},
        {{false, 0, 5, false, 13, std::make_pair(-12, 1300), {}}, "黄色 ペン 太さ 13 位置(-12,1300)"},
        {{true, 0, 1, true, 4, std::make_pair(5, 5), {}}, "アニメーション 画像0"},
        {{true, 17, 7, false, 4, std::nullopt, {}}, "アニメーション 画像17"},
        // A picture that could not be kept: said after the rest, in drawing and in animation mode alike.
        {{false, 0, 6, false, 4, std::nullopt, "/home/a/Pictures/KAPU"},
         "白 ペン 太さ 4  絵を /home/a/Pictures/KAPU に残せませんでした"},
        {{true, 2, 6, false, 4, std::nullopt, "/ro"}, "アニメーション 画像2  絵を /ro に残せませんでした"},
    };
    for (const Case& c : cases) EXPECT_EQ(ComposeStatusLine(c.state), c.expected);
}

TEST(StatusTextTest, EveryColourHasItsName)
{
    const char* names[] = {"青", "赤", "紫", "緑", "水色", "黄色", "白", "黒"};
    // Only the colour differs from the default state, so a colour index that moves shows up here
    // as a wrong name.
    for (int i = 0; i < 8; ++i) {
        StatusState s;
        s.color = i;
        EXPECT_EQ(ComposeStatusLine(s), std::string(names[i]) + " ペン 太さ 4");
    }
}

TEST(StatusTextTest, TranslatedWordsKeepTheirPlaces)
{
    const std::map<std::string, std::string> english{{"白", "white"},
                                                     {"黄色", "yellow"},
                                                     {"ペン", "pen"},
                                                     {"ブラシ", "brush"},
                                                     {"太さ %1", "width %1"},
                                                     {"位置(%1,%2)", "at (%1,%2)"},
                                                     {"アニメーション 画像%1", "flip-book picture %1"}};
    // The lookup throws for a text outside the table, so a piece must be asked for with its
    // placeholder, as "太さ %1", before the 13 goes in.
    const StatusTranslate translate = [&english](const char* source) { return english.at(source); };
    EXPECT_EQ(ComposeStatusLine({}, translate), "white pen width 4");
    EXPECT_EQ(ComposeStatusLine({false, 0, 5, true, 13, std::make_pair(-12, 1300), {}}, translate),
              "yellow brush width 13 at (-12,1300)");
    EXPECT_EQ(ComposeStatusLine({true, 17, 7, false, 4, std::nullopt, {}}, translate), "flip-book picture 17");
    // A language may put the numbers the other way round.
    EXPECT_EQ(ComposeStatusLine({false, 0, 6, false, 4, std::make_pair(3, 4), {}},
                                [](const char* s) { return std::string(s) == "位置(%1,%2)" ? "y %2 x %1" : s; }),
              "白 ペン 太さ 4 y 4 x 3");
}

}  // namespace
}  // namespace kapu

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "res/dialog_templates.h"

namespace kapu::res {
namespace {

TEST(DialogTemplatesTest, DialogUnitsConvertAsThePlatformRounds)
{
    // Base units 7 x 14 (an 8-point font at 96 dpi): x * 7 / 4 and y * 14 / 8, rounded to nearest.
    EXPECT_EQ(DialogUnitsToPixels({306, 96, 50, 14}, 7, 14), (PixelRect{536, 168, 88, 25}));
    EXPECT_EQ(DialogUnitsToPixels({1, 1, 2, 3}, 7, 14), (PixelRect{2, 2, 4, 5}));  // 1.75, 1.75, 3.5, 5.25
    EXPECT_EQ(DialogUnitsToPixels({0, 0, 297, 134}, 6, 13), (PixelRect{0, 0, 446, 218}));
    // The average width: 52 letters of advance 364 give 364 / 26 = 14, (14 + 1) / 2 = 7.
    EXPECT_EQ(AverageCharWidth(364), 7);
    EXPECT_EQ(AverageCharWidth(338), 7);  // 338 / 26 = 13, (13 + 1) / 2 = 7
}

TEST(DialogTemplatesTest, TemplatesHoldTheirControlsAndTexts)
{
    const DialogTemplate& howTo = LoadDialogTemplate(IddHowToPlay);
    EXPECT_STREQ(howTo.caption, "遊び方");
    EXPECT_EQ(howTo.cx, 373);
    // A line more than the Windows original's 122 (where the pictures go), and the child lock's ways out.
    EXPECT_EQ(howTo.cy, 168);
    ASSERT_EQ(howTo.controls.size(), 40u);
    EXPECT_EQ(howTo.controls[0].id, IdCancel);
    EXPECT_STREQ(howTo.controls[0].text, "閉じる(&C)");
    std::set<std::string> texts;
    for (const ControlTemplate& c : howTo.controls) texts.insert(c.text);
    // Full-width letters and digits, ideographic spaces (two after F9), the full-width tilde.
    for (const char* t : {"Ｆ１\u3000青", "Ｆ９\u3000\u3000線を細く", "Ｆ１０\u3000線を太く", "１\uFF5E０", "A\uFF5E；",
                          "shift + Ｆ５\uFF5EＦ８\u3000画面ロード"})
        EXPECT_EQ(texts.count(t), 1u) << t;

    const DialogTemplate& about = LoadDialogTemplate(IddAboutBox);
    EXPECT_STREQ(about.caption, "バージョン情報 KAPU");
    EXPECT_EQ(about.controls[0].kind, ControlKind::Icon);
    EXPECT_STREQ(about.controls[1].text, "ノルカポ for Windows  KAPU Ver.2.0β1");
    EXPECT_EQ(about.controls[3].kind, ControlKind::DefPushButton);

    const DialogTemplate& settings = LoadDialogTemplate(IddWindowSize);
    EXPECT_STREQ(settings.caption, "設定");
    EXPECT_EQ(settings.cx, 297);
    EXPECT_EQ(settings.cy, 134);
    ASSERT_EQ(settings.controls.size(), 24u);
    // Radio groups: from a control marked "group" to the next one so marked.
    std::vector<std::vector<int>> groups;
    bool open = false;
    for (const ControlTemplate& c : settings.controls) {
        if (c.group) open = false;
        if (c.kind != ControlKind::AutoRadio) continue;
        if (!open) groups.emplace_back(), open = true;
        groups.back().push_back(c.id);
    }
    EXPECT_EQ(groups,
              (std::vector<std::vector<int>>{
                  {1013, 1014, 1015}, {1006, 1007, 1008}, {1000, 1001, 1002, 1003, 1004, 1005}, {1010, 1011, 1012}}));
    int tabStops = 0;
    for (const ControlTemplate& c : settings.controls) tabStops += c.tabStop;
    EXPECT_EQ(tabStops, 3);  // the name box, OK and Cancel
}

}  // namespace
}  // namespace kapu::res

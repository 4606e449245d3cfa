#include <gtest/gtest.h>

#include <string>

#include "settings/anim_name.h"

namespace kapu {
namespace {

TEST(AnimNameTest, KeepsAtMost62BytesAndNeverSplitsACharacter)
{
    const std::string ascii70(70, 'a');
    const std::string kana25 = [] {
        std::string s;
        for (int i = 0; i < 25; ++i) s += "あ";  // 3 bytes each
        return s;
    }();
    struct Case {
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"", ""},
        {"KAPU", "KAPU"},
        {ascii70, std::string(62, 'a')},
        {std::string(62, 'b'), std::string(62, 'b')},
        {kana25, kana25.substr(0, 60)},                                // 20 whole characters; the 21st would end at 63
        {std::string(61, 'c') + "あ", std::string(61, 'c')},           // the character would end at 64
        {std::string(59, 'd') + "あい", std::string(59, 'd') + "あ"},  // ends exactly at 62
        {std::string(60, 'e') + "\xF0\x9F\x8E\xA8", std::string(60, 'e')},  // a 4-byte character
    };
    for (const Case& c : cases) EXPECT_EQ(StoreAnimName(c.in), c.out) << c.in.size() << " bytes";
}

}  // namespace
}  // namespace kapu

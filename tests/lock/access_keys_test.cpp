#include <gtest/gtest.h>

#include <string>

#include "lock/access_keys.h"

namespace kapu {
namespace {

// The hot-key bit is the same in each of the system's three structures.
constexpr AccessFlags kHotKeys{0x4, 0x4, 0x4};

TEST(AccessKeysTest, OnlyTheHotKeysChangeAndComeBackAsTheyWere)
{
    const AccessFlags before{0x17E, 0x7E, 0x3E};  // hot keys on, and other bits beside them
    const AccessFlags off = HotKeysOff(before, kHotKeys);
    EXPECT_EQ(off, (AccessFlags{0x17A, 0x7A, 0x3A}));
    EXPECT_EQ(HotKeysBack(off, before, kHotKeys), before);
    // What the parent changed meanwhile stays; a hot key that was off before stays off.
    const AccessFlags changed{off.sticky | 0x1, off.filter, off.toggle};
    const AccessFlags someOff{0x17E, 0x7A, 0x3E};
    EXPECT_EQ(HotKeysBack(changed, someOff, kHotKeys), (AccessFlags{0x17F, 0x7A, 0x3E}));
}

TEST(AccessKeysTest, OnlyAWholeRecordIsReadBack)
{
    const AccessFlags flags{0x17E, 0xFFFFFFFF, 0};
    const std::string record = FormatAccessRecord(flags);
    EXPECT_EQ(ParseAccessRecord(record), flags);
    struct Case {
        const char* what;
        std::string text;
    };
    const Case broken[] = {
        {"empty", ""},
        {"cut off before the end", record.substr(0, record.size() - 1)},
        {"cut off in the middle", record.substr(0, record.size() / 2)},
        {"another header", "kapu lock restore 2\n" + record.substr(record.find('\n') + 1)},
        {"a line missing", record.substr(0, record.rfind("toggle"))},
        {"not hexadecimal", "kapu lock restore 1\nsticky 0000017g\nfilter 0\ntoggle 0\n"},
        {"an empty value", "kapu lock restore 1\nsticky \nfilter 0\ntoggle 0\n"},
        {"too large", "kapu lock restore 1\nsticky 1ffffffff\nfilter 0\ntoggle 0\n"},
        {"lines swapped", "kapu lock restore 1\nfilter 0\nsticky 0\ntoggle 0\n"},
        {"more after it", record + "sticky 0\n"},
    };
    for (const Case& c : broken) EXPECT_EQ(ParseAccessRecord(c.text), std::nullopt) << c.what;
}

}  // namespace
}  // namespace kapu

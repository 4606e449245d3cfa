/*
 * Pins the names of kept pictures from both sides: building a free one from a time, and
 * recognising the temporary that belongs to one.
 */
#include "keep/picture_names.h"

#include <gtest/gtest.h>

#include <set>

namespace kapu {
namespace {

TEST(PictureNamesTest, DateAndTimeWithANumberForMoreOfTheSameSecond)
{
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 127 and 0 mean January 2027.
    t.tm_year = 2027 - 1900, t.tm_mon = 0, t.tm_mday = 3, t.tm_hour = 10, t.tm_min = 45, t.tm_sec = 12;
    EXPECT_EQ(KeptPictureName(t), "2027-01-03 10-45-12.png");
    EXPECT_EQ(KeptPictureName(t, 2), "2027-01-03 10-45-12 2.png");
    std::set<std::string> taken{"2027-01-03 10-45-12.png", "2027-01-03 10-45-12 2.png"};
    // The bare name and number 2 are taken, so the search reaches 3; no name carries a 1.
    EXPECT_EQ(FreeKeptPictureName(t, [&](const std::string& n) { return taken.count(n) > 0; }),
              "2027-01-03 10-45-12 3.png");
    t.tm_hour = 0, t.tm_min = 0, t.tm_sec = 5, t.tm_mon = 11, t.tm_mday = 31;
    EXPECT_EQ(KeptPictureName(t), "2027-12-31 00-00-05.png");
}

TEST(PictureNamesTest, OnlyTheTemporariesOfKeptPicturesAreTakenForLeftovers)
{
    EXPECT_TRUE(IsKeptPictureTemporary("2027-01-03 10-45-12.png.a1B2c3"));
    EXPECT_TRUE(IsKeptPictureTemporary("2027-01-03 10-45-12 12.png.Zz09aa"));
    // The ending must be exactly six letters or digits: a1B2c is too short, and the exclamation
    // mark does not count.
    for (const char* other : {"2027-01-03 10-45-12.png", "holiday.png.a1B2c3", "2027-01-03 10-45-12.png.a1B2c",
                              "2027-01-03 10-45-12 x.png.a1B2c3", "2027-01-03 10-45-12 .png.a1B2c3", "KAPU1.BMP.a1B2c3",
                              "2027-01-03 10-45-12.png.a1B2c!"})
        EXPECT_FALSE(IsKeptPictureTemporary(other)) << other;
}

}  // namespace
}  // namespace kapu

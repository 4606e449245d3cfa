#include "keep/picture_keeper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>

#include "keep/keep_fixture.h"
#include "keep/picture_names.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::KeepTest;
using std::chrono_literals::operator""s;

std::tm At(int second)
{
    std::tm t{};
    t.tm_year = 2027 - 1900, t.tm_mon = 0, t.tm_mday = 3, t.tm_hour = 10, t.tm_min = 45, t.tm_sec = second;
    return t;
}

class KeeperTest : public KeepTest {
protected:
    KeeperTest()
    {
        keeper.SetClock([this] { return At(second); });
        keeper.SetReporter([this](const KeepResult& r) {
            std::lock_guard lock(mutex);
            results.push_back(r);
        });
    }
    std::vector<std::uint8_t> Read(const fs::path& name) const
    {
        int w = 0, h = 0;
        std::vector<std::uint8_t> pixels;
        if (!ReadPng(folder / name, w, h, pixels) || w != kWidth || h != kHeight) return {};
        return pixels;
    }
    void Keep(std::vector<std::uint8_t>& pixels, const std::function<void()>& meanwhile = {})
    {
        keeper.Keep({pixels.data(), kWidth, kHeight}, meanwhile);
    }
    std::vector<KeepResult::Outcome> Outcomes()
    {
        std::lock_guard lock(mutex);
        std::vector<KeepResult::Outcome> out;
        for (const KeepResult& r : results) out.push_back(r.outcome);
        return out;
    }

    static constexpr int kWidth = 750, kHeight = 500;
    fs::path folder = dir / "Bilder" / "KAPU";
    PictureKeeper keeper{folder};
    int second = 12;
    std::mutex mutex;
    std::vector<KeepResult> results;
};

TEST_F(KeeperTest, KeepsEachNewPictureOnceNamedByItsSecond)
{
    auto a = Drawing(kWidth, kHeight, 1), b = Drawing(kWidth, kHeight, 2);
    EXPECT_FALSE(fs::exists(folder.parent_path()));  // nothing is made before a picture is kept
    const auto original = a;
    // The canvas may change as soon as Keep returns: the file holds the picture as it was handed over.
    bool ran = false;
    Keep(a, [&] { ran = true; });
    EXPECT_TRUE(ran);
    a.assign(a.size(), 0);
    Keep(b);  // another picture in the same second
    Keep(b);  // the same picture again
    second = 13;
    a = original;
    Keep(a);  // one kept earlier, not the last: not again either
    ASSERT_TRUE(keeper.Finish(30s));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"2027-01-03 10-45-12 2.png", "2027-01-03 10-45-12.png"}));
    EXPECT_EQ(Read("2027-01-03 10-45-12.png"), original);
    EXPECT_EQ(Read("2027-01-03 10-45-12 2.png"), b);
    using O = KeepResult::Outcome;
    EXPECT_EQ(Outcomes(), (std::vector<O>{O::Kept, O::Kept, O::AlreadyKept, O::AlreadyKept}));
    EXPECT_EQ(results[0].file, folder / "2027-01-03 10-45-12.png");

    // A file of that name already there (another program's, an earlier run's) is never replaced.
    std::ofstream(folder / "2027-01-03 10-45-13.png") << "not ours";
    auto c = Drawing(kWidth, kHeight, 3);
    Keep(c);
    ASSERT_TRUE(keeper.Finish(30s));
    EXPECT_EQ(Read("2027-01-03 10-45-13 2.png"), c);
    EXPECT_EQ(fs::file_size(folder / "2027-01-03 10-45-13.png"), 8u);
}

TEST_F(KeeperTest, AFolderThatCannotBeMadeOrWrittenFailsAndTheNextKeepTriesAgain)
{
    std::ofstream(dir / "Bilder") << "a file where the folder would go";
    auto a = Drawing(kWidth, kHeight, 4);
    bool ran = false;
    Keep(a, [&] { ran = true; });
    ASSERT_TRUE(keeper.Finish(30s));
    EXPECT_TRUE(ran);  // the caller's own work is done all the same
    ASSERT_EQ(Outcomes(), std::vector<KeepResult::Outcome>{KeepResult::Outcome::Failed});
    EXPECT_FALSE(results[0].error.empty());

    fs::remove(dir / "Bilder");  // mended: the same picture is kept now, as it never was
    Keep(a);
    ASSERT_TRUE(keeper.Finish(30s));
    EXPECT_EQ(Outcomes().back(), KeepResult::Outcome::Kept);
    EXPECT_EQ(Names(folder).size(), 1u);
}

TEST_F(KeeperTest, TemporariesAnEarlierKeepLeftAreClearedAndNothingElse)
{
    fs::create_directories(folder);
    std::ofstream(folder / "2027-01-03 10-40-00.png.q7Xk2P") << "left by a keep that died";
    std::ofstream(folder / "notes.txt.q7Xk2P") << "the parent's";
    auto a = Drawing(kWidth, kHeight, 6);
    Keep(a);
    ASSERT_TRUE(keeper.Finish(30s));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"2027-01-03 10-45-12.png", "notes.txt.q7Xk2P"}));
}

}  // namespace
}  // namespace kapu

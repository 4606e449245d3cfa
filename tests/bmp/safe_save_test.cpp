// Saving a picture, on every system: the slot holds the old picture or the new one, and no temporary
// file outlives a save. The system's own cases (signals, permissions, open files) are in its folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"
#include "bmp/bmp_fixture.h"
#include "bmp/safe_file.h"
#include "bmp/temporary_names.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::BmpTest;
using test::ReadAll;
using Names = std::vector<std::string>;

// Where a named temporary is asked for (or is all the system has), it appears beside the slot while
// the save writes and is gone after it; a save given up leaves the old picture and nothing else.
TEST_F(BmpTest, ANamedTemporaryIsGoneAfterTheSave)
{
    const fs::path file = Path("KAPU1.BMP");
    {
        ReplacingFile named(file, ReplacingFile::Temporary::Named);
        ASSERT_NE(named.Stream(), nullptr);
        std::fputs("named", named.Stream());
        const Names during = FolderNames();
        ASSERT_EQ(during.size(), 1u);
        EXPECT_TRUE(IsTemporaryNameOf(fs::path(during[0]), "KAPU1.BMP")) << during[0];
        ASSERT_TRUE(named.Commit());
    }
    EXPECT_EQ(FolderNames(), Names{"KAPU1.BMP"});
    EXPECT_EQ(ReadAll(file).size(), 5u);
    {
        ReplacingFile abandoned(file, ReplacingFile::Temporary::Named);
        ASSERT_NE(abandoned.Stream(), nullptr);
        std::fputs("abandoned", abandoned.Stream());
    }
    EXPECT_EQ(FolderNames(), Names{"KAPU1.BMP"});
    EXPECT_EQ(ReadAll(file).size(), 5u);

    const auto pixels = RandomPixels(8, 8, 15);
    fs::create_directory(Path("KAPU3.BMP"));  // directories are not replaced
    EXPECT_EQ(WriteBmp(8, 8, pixels.data(), Path("KAPU3.BMP")), -1);
    EXPECT_TRUE(fs::is_directory(Path("KAPU3.BMP")));
    EXPECT_EQ(FolderNames(), (Names{"KAPU1.BMP", "KAPU3.BMP"}));
}

// Temporaries that a save which died left behind go at the next save to the same picture; nothing
// that merely looks similar is touched.
TEST_F(BmpTest, TheNextSaveRemovesTemporariesLeftBehind)
{
    const Names stale = {"KAPU1.BMP.a1B2c3", "KAPU1.BMP.ZZZZZZ"};
    // No two names here differ only in case: some file systems would take them for one.
    const Names others = {"KAPU1.BMP.abc12", "KAPU1.BMP.abc1234", "KAPU1.BMP.abc-23", "KAPU1.BMP.tmp",
                          "KAPU1.BMPX",      "KAPU2.BMP.a1B2c3",  "notes.txt"};
    for (const Names& names : {stale, others})
        for (const std::string& name : names) test::BmpBytes{{1, 2, 3}}.Save(Path(name.c_str()));
    fs::create_directory(Path("KAPU1.BMP.dirdir"));  // our pattern, but not a file we could have made

    const auto pixels = RandomPixels(8, 8, 13);
    ASSERT_EQ(WriteBmp(8, 8, pixels.data(), Path("KAPU1.BMP")), 0);
    Names expected = others;
    expected.insert(expected.end(), {"KAPU1.BMP", "KAPU1.BMP.dirdir"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(), expected);
}

}  // namespace
}  // namespace kapu

/*
 * Checks two steps that lead to the folder for kept pictures: one finds a pictures path in
 * user-dirs text, the other settles the folder from an option and such a path. Both give an empty
 * optional when there is no folder, and the second also accepts one in place of the pictures path.
 */
#include "keep/picture_folder.h"

#include <gtest/gtest.h>

namespace kapu {
namespace {

namespace fs = std::filesystem;

TEST(PictureFolderTest, UserDirsLinesNameTheFolderAsTheDesktopWritesThem)
{
    struct Case {
        const char* text;
        std::optional<fs::path> expected;
    };
    // The call below passes /home/a as the home, so $HOME/Bilder becomes /home/a/Bilder. A value
    // counts only when it is quoted, closed and begins with $HOME/ or a slash.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", fs::path("/home/a/Bilder")},
        {"  XDG_PICTURES_DIR=\"/srv/photos\"", fs::path("/srv/photos")},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"", fs::path("/home/a/My \"Pics\"")},
        {"XDG_PICTURES_DIR=\"$HOME/画像\"", fs::path("/home/a/画像")},
        {"XDG_PICTURES_DIR=\"$HOME/\"", fs::path("/home/a/")},  // the home itself: the caller's rule
        {"# XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},  // neither $HOME nor absolute
        {"XDG_PICTURES_DIR=\"relative\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/unclosed", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/unquoted", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"", fs::path("/home/a/B")},  // the last one
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(PicturesDirFromUserDirs(c.text, "/home/a"), c.expected) << c.text;
}

TEST(PictureFolderTest, TheOptionNamesTheFolderOrNone)
{
    const fs::path pictures = fs::current_path() / "Pictures";
    // Only the default gets KAPU appended; a folder named by the option is used as it stands, a
    // relative one counted from the current folder.
    EXPECT_EQ(KeptPicturesFolder(std::nullopt, pictures), pictures / "KAPU");
    EXPECT_EQ(KeptPicturesFolder(std::string("none"), pictures), std::nullopt);
    EXPECT_EQ(KeptPicturesFolder(std::string("none"), std::nullopt), std::nullopt);
    EXPECT_EQ(KeptPicturesFolder(std::string("here"), std::nullopt), fs::current_path() / "here");
    // The option comes as UTF-8, whatever the system's own code page.
    EXPECT_EQ(KeptPicturesFolder(std::string("\xe7\xb5\xb5"), std::nullopt), fs::current_path() / fs::path(u8"\u7d75"));
    const fs::path absolute = fs::current_path() / "elsewhere";
    EXPECT_EQ(KeptPicturesFolder(absolute.string(), pictures), absolute);
}

}  // namespace
}  // namespace kapu

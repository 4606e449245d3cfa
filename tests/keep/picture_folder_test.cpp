#include "keep/picture_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "keep/keep_fixture.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::KeepTest;

TEST(PictureFolderTest, UserDirsLinesNameTheFolderAsTheDesktopWritesThem)
{
    struct Case {
        const char* text;
        std::optional<fs::path> expected;
    };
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

TEST_F(KeepTest, TheDesktopsPicturesFolderOrPicturesInTheHome)
{
    const fs::path home = dir / "home", config = dir / "config";
    fs::create_directories(home);
    fs::create_directories(config);
    std::map<std::string, std::string> env{{"HOME", home.string()}, {"XDG_CONFIG_HOME", config.string()}};
    const EnvironmentLookup lookup = [&env](const char* name) { return env.count(name) ? env[name] : std::string(); };
    const auto write = [&](const fs::path& folder, const std::string& text) {
        std::ofstream(folder / "user-dirs.dirs") << text;
    };

    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Pictures");  // no file
    write(config, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Bilder");  // localised, made or not
    EXPECT_EQ(KeptPicturesFolder(std::nullopt, lookup), home / "Bilder" / "KAPU");
    write(config, "XDG_PICTURES_DIR=\"$HOME/\"\n");  // the desktop turned the folder off
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Pictures");
    write(config, "XDG_PICTURES_DIR=\"" + home.string() + "/.\"\n");
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Pictures");

    env.erase("XDG_CONFIG_HOME");  // ~/.config by default
    fs::create_directories(home / ".config");
    write(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Images");

    EXPECT_EQ(KeptPicturesFolder(std::string("none"), lookup), std::nullopt);
    EXPECT_EQ(KeptPicturesFolder(std::string("/srv/kapu"), lookup), fs::path("/srv/kapu"));
    EXPECT_EQ(KeptPicturesFolder(std::string("here"), lookup), fs::current_path() / "here");
}

}  // namespace
}  // namespace kapu

// The Pictures folder on Linux: the desktop's user-dirs.dirs, found through the environment.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "keep/keep_fixture.h"
#include "keep/picture_folder.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::KeepTest;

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
    EXPECT_EQ(KeptPicturesFolder(std::nullopt, DesktopPicturesDir(lookup)), home / "Bilder" / "KAPU");
    write(config, "XDG_PICTURES_DIR=\"$HOME/\"\n");  // the desktop turned the folder off
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Pictures");
    write(config, "XDG_PICTURES_DIR=\"" + home.string() + "/.\"\n");
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Pictures");

    env.erase("XDG_CONFIG_HOME");  // ~/.config by default
    fs::create_directories(home / ".config");
    write(home / ".config", "XDG_PICTURES_DIR=\"$HOME/Images\"\n");
    EXPECT_EQ(DesktopPicturesDir(lookup), home / "Images");
}

// Without a home (HOME unset, empty or relative) there is no Pictures folder, rather than one relative
// to wherever the program started; a configuration folder that names an absolute one still does.
TEST_F(KeepTest, NoHomeNoPicturesFolder)
{
    const fs::path config = dir / "config";
    fs::create_directories(config);
    std::map<std::string, std::string> env;
    const EnvironmentLookup lookup = [&env](const char* name) { return env.count(name) ? env[name] : std::string(); };
    for (const char* home : {"", "relative/home", "~"}) {
        env = {{"HOME", home}};
        EXPECT_EQ(DesktopPicturesDir(lookup), std::nullopt) << home;
        EXPECT_EQ(KeptPicturesFolder(std::nullopt, DesktopPicturesDir(lookup)), std::nullopt) << home;
    }
    env = {{"XDG_CONFIG_HOME", config.string()}};
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(DesktopPicturesDir(lookup), std::nullopt);  // $HOME with no home
    std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/photos\"\n";
    EXPECT_EQ(DesktopPicturesDir(lookup), fs::path("/srv/photos"));
}

}  // namespace
}  // namespace kapu

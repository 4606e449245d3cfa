// The Pictures folder on Windows: the Pictures known folder, wherever the user moved it (another drive,
// a folder named in another script), and the kept pictures go to KAPU inside it.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "keep/keep_fixture.h"
#include "keep/picture_folder.h"
#include "keep/picture_keeper.h"
#include "keep/png_file.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::KeepTest;
using std::chrono_literals::operator""s;

// The Pictures folder moved for the test as the folder's Location page moves it (the user's shell
// folders in the registry), and put back after it.
class MovedPictures {
public:
    explicit MovedPictures(const fs::path& to)
    {
        DWORD size = sizeof m_before;
        m_hadValue = ::RegGetValueW(HKEY_CURRENT_USER, kUserShellFolders, kPictures,
                                    RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND, &m_type, m_before,
                                    &size) == ERROR_SUCCESS;
        m_moved = Set(REG_EXPAND_SZ, to.native());
    }
    ~MovedPictures()
    {
        if (!m_moved) return;
        if (m_hadValue)
            Set(m_type, m_before);
        else
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kUserShellFolders, kPictures);
    }
    bool Moved() const { return m_moved; }

private:
    static constexpr const wchar_t* kUserShellFolders =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    static constexpr const wchar_t* kPictures = L"My Pictures";
    static bool Set(DWORD type, const std::wstring& value)
    {
        return ::RegSetKeyValueW(HKEY_CURRENT_USER, kUserShellFolders, kPictures, type, value.c_str(),
                                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }

    wchar_t m_before[MAX_PATH * 2] = {};
    DWORD m_type = REG_EXPAND_SZ;
    bool m_hadValue = false;
    bool m_moved = false;
};

TEST_F(KeepTest, KeptPicturesGoToThePicturesKnownFolderWhereverItWasMoved)
{
    const std::optional<fs::path> pictures = SystemPicturesDir();
    ASSERT_TRUE(pictures);
    EXPECT_TRUE(pictures->is_absolute()) << *pictures;
    EXPECT_EQ(KeptPicturesFolder(std::nullopt, pictures), *pictures / "KAPU");

    // Another drive (Z: is the whole Linux tree under Wine; on Windows the folder of the test stands in
    // for it), in a folder named in other scripts.
    std::mt19937 rng(std::random_device{}());
    fs::path drive = fs::path(L"Z:\\tmp");
    if (!fs::is_directory(drive)) drive = dir;
    const fs::path moved =
        drive / fs::path(u8"kapu-" + std::u8string(u8"Bilder ä 絵 ") +
                         std::u8string(reinterpret_cast<const char8_t*>(std::to_string(rng()).c_str())));
    ASSERT_TRUE(fs::create_directories(moved));
    {
        const MovedPictures move(moved);
        ASSERT_TRUE(move.Moved());
        ASSERT_EQ(SystemPicturesDir(), moved);
        const std::optional<fs::path> folder = KeptPicturesFolder(std::nullopt, SystemPicturesDir());
        ASSERT_EQ(folder, moved / "KAPU");
        PictureKeeper keeper(*folder);
        auto pixels = Drawing(90, 60, 3);
        keeper.Keep({pixels.data(), 90, 60});
        ASSERT_TRUE(keeper.Finish(30s));
        const std::vector<std::string> names = Names(*folder);
        ASSERT_EQ(names.size(), 1u);
        int w = 0, h = 0;
        std::vector<std::uint8_t> back;
        EXPECT_TRUE(ReadPng(*folder / fs::path(std::u8string(names[0].begin(), names[0].end())), w, h, back));
        EXPECT_EQ(back, pixels);
    }
    EXPECT_EQ(SystemPicturesDir(), pictures);  // put back
    std::error_code ec;
    fs::remove_all(moved, ec);
}

}  // namespace
}  // namespace kapu

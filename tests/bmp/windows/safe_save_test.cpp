// Saving and reading pictures with Windows's file calls: over a file another program holds open, in
// folders whose names are not ASCII, through Windows's own ways of writing a path, and never over a
// file the user made read-only.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"
#include "bmp/bmp_fixture.h"
#include "bmp/crash_states.h"
#include "bmp/safe_file.h"
#include "bmp/temporary_names.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::BmpTest;
using test::ReadAll;
using Names = std::vector<std::string>;

constexpr int kW = 60, kH = 40;

// Another program's open file, with the sharing it chose.
class OtherProgramsHandle {
public:
    OtherProgramsHandle(const fs::path& file, DWORD share)
        : m_handle(
              ::CreateFileW(file.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
    }
    ~OtherProgramsHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE) ::CloseHandle(m_handle);
    }
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    // What it reads from the start of the file.
    std::vector<std::uint8_t> Read() const
    {
        std::vector<std::uint8_t> bytes(1 << 16);
        DWORD got = 0;
        ::SetFilePointer(m_handle, 0, nullptr, FILE_BEGIN);
        if (!::ReadFile(m_handle, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr)) got = 0;
        bytes.resize(got);
        return bytes;
    }

private:
    HANDLE m_handle;
};

// A viewer that shares its file for deleting (as Explorer's preview and most viewers do) does not stop
// the save: the slot is the new picture, and the viewer goes on reading the old one. One that shares it
// for reading alone holds the name: the save fails whole, and the slot and the folder stay as they were.
TEST_F(BmpTest, ASaveOverAFileAnotherProgramHasOpen)
{
    const auto old = RandomPixels(kW, kH, 1), fresh = RandomPixels(kW, kH, 2);
    std::vector<std::uint8_t> back(old.size());
    const fs::path slot = Path("KAPU1.BMP");
    ASSERT_EQ(WriteBmp(kW, kH, old.data(), slot), 0);
    const auto oldBytes = ReadAll(slot);
    // Sharing writing too, or only reading and deleting.
    for (const DWORD share :
         {DWORD{FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE}, DWORD{FILE_SHARE_READ | FILE_SHARE_DELETE}}) {
        ASSERT_EQ(WriteBmp(kW, kH, old.data(), slot), 0);
        {
            const OtherProgramsHandle viewer(slot, share);
            ASSERT_TRUE(viewer.IsOpen());
            ASSERT_EQ(WriteBmp(kW, kH, fresh.data(), slot), 0) << share;
            ASSERT_EQ(ReadBmp(slot, kW, kH, back.data()), 0);
            EXPECT_EQ(back, fresh);
            EXPECT_EQ(viewer.Read(), oldBytes);
            // Without the system's POSIX renames (Wine, FAT) the old file keeps a temporary's name for as
            // long as the viewer holds it.
            const Names during = FolderNames();
            ASSERT_GE(during.size(), 1u);
            EXPECT_EQ(during[0], "KAPU1.BMP");
            for (std::size_t i = 1; i < during.size(); ++i)
                EXPECT_TRUE(IsTemporaryNameOf(fs::path(during[i]), "KAPU1.BMP"));
        }
        EXPECT_EQ(FolderNames(), Names{"KAPU1.BMP"});
    }
    const auto freshBytes = ReadAll(slot);
    {
        const OtherProgramsHandle holder(slot, FILE_SHARE_READ);
        ASSERT_TRUE(holder.IsOpen());
        EXPECT_EQ(WriteBmp(kW, kH, old.data(), slot), -1);
        EXPECT_EQ(holder.Read(), freshBytes);
        EXPECT_EQ(FolderNames(), Names{"KAPU1.BMP"});
    }
    EXPECT_EQ(ReadAll(slot), freshBytes);
    ASSERT_EQ(WriteBmp(kW, kH, old.data(), slot), 0);  // let go: the next save goes through
    EXPECT_EQ(ReadAll(slot), oldBytes);
}

// The program's own reading shares the file for replacing: a save (its own or another program's)
// while a picture is being read goes through, and the reading keeps the old bytes.
TEST_F(BmpTest, ReadingAPictureDoesNotHoldItAgainstASave)
{
    const auto old = RandomPixels(kW, kH, 3), fresh = RandomPixels(kW, kH, 4);
    const fs::path slot = Path("KAPU2.BMP");
    ASSERT_EQ(WriteBmp(kW, kH, old.data(), slot), 0);
    std::FILE* reading = OpenRegularFileForReading(slot);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(WriteBmp(kW, kH, fresh.data(), slot), 0);
    std::vector<std::uint8_t> back(old.size());
    EXPECT_EQ(ReadBmpStream(reading, kW, kH, back.data()), 0);
    EXPECT_EQ(back, old);
    std::fclose(reading);
    ASSERT_EQ(ReadBmp(slot, kW, kH, back.data()), 0);
    EXPECT_EQ(back, fresh);
}

// Folders and files named in other scripts, written every way Windows writes a path: the slot goes
// there and comes back, and nothing else is left beside it.
TEST_F(BmpTest, SavesInFoldersWhoseNamesAreNotAscii)
{
    const auto pixels = RandomPixels(kW, kH, 5);
    std::vector<std::uint8_t> back(pixels.size());
    for (const fs::path& name : {fs::path(u8"絵"), fs::path(u8"Bilder ä"), fs::path(u8"Рисунки 图画 🎨")}) {
        const fs::path folder = dir / name;
        ASSERT_TRUE(fs::create_directory(folder));
        const fs::path slot = folder / "KAPU1.BMP";
        ASSERT_EQ(WriteBmp(kW, kH, pixels.data(), slot), 0) << slot;
        ASSERT_EQ(WriteBmp(kW, kH, pixels.data(), slot), 0) << slot;  // and over itself
        ASSERT_EQ(ReadBmp(slot, kW, kH, back.data()), 0) << slot;
        EXPECT_EQ(back, pixels);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << slot;
        // A picture of its own name in that script, too.
        EXPECT_EQ(WriteBmp(kW, kH, pixels.data(), folder / fs::path(u8"ぼくの絵.BMP")), 0);
        EXPECT_EQ(ReadBmp(folder / fs::path(u8"ぼくの絵.BMP"), kW, kH, back.data()), 0);
    }
    // Backslashes, forward slashes, a drive-absolute path and the long-path prefix reach the same file.
    const fs::path slot = dir / fs::path(u8"絵") / "KAPU1.BMP";
    const std::wstring absolute = fs::absolute(slot).wstring();
    std::wstring forward = absolute;
    for (wchar_t& c : forward)
        if (c == L'\\') c = L'/';
    for (const std::wstring& way : {absolute, forward, L"\\\\?\\" + absolute}) {
        std::fill(back.begin(), back.end(), 0);
        EXPECT_EQ(ReadBmp(fs::path(way), kW, kH, back.data()), 0) << fs::path(way);
        EXPECT_EQ(back, pixels);
        EXPECT_EQ(WriteBmp(kW, kH, pixels.data(), fs::path(way)), 0) << fs::path(way);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / fs::path(u8"絵")), fs::directory_iterator()), 2);
}

// The slots are named relative to the folder the program starts in, which may have a name in any
// script: KAPU1.BMP there, never a file elsewhere or a mangled name.
TEST_F(BmpTest, RelativeSlotsGoToTheCurrentFolderWhateverItsName)
{
    const fs::path folder = dir / fs::path(u8"ユーザー Ünïcode");
    ASSERT_TRUE(fs::create_directory(folder));
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    const auto pixels = RandomPixels(kW, kH, 6);
    std::vector<std::uint8_t> back(pixels.size());
    const int saved = WriteBmp(kW, kH, pixels.data(), "KAPU3.BMP");
    const int read = ReadBmp("KAPU3.BMP", kW, kH, back.data());
    fs::current_path(before);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(read, 0);
    EXPECT_EQ(back, pixels);
    EXPECT_TRUE(fs::is_regular_file(folder / "KAPU3.BMP"));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A picture the user made read-only is not replaced; a device's name is neither read nor written.
TEST_F(BmpTest, ReadOnlyPicturesAndDevicesAreLeftAlone)
{
    const auto old = RandomPixels(kW, kH, 7), fresh = RandomPixels(kW, kH, 8);
    const fs::path slot = Path("KAPU4.BMP");
    ASSERT_EQ(WriteBmp(kW, kH, old.data(), slot), 0);
    const auto before = ReadAll(slot);
    ASSERT_TRUE(::SetFileAttributesW(slot.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(WriteBmp(kW, kH, fresh.data(), slot), -1);
    EXPECT_EQ(ReadAll(slot), before);
    EXPECT_EQ(FolderNames(), Names{"KAPU4.BMP"});
    ::SetFileAttributesW(slot.c_str(), FILE_ATTRIBUTE_NORMAL);

    std::vector<std::uint8_t> buffer(old.size(), 0x77);
    for (const wchar_t* device : {L"NUL", L"\\\\.\\NUL", L"CON"}) {
        EXPECT_EQ(ReadBmp(fs::path(device), kW, kH, buffer.data()), -1) << fs::path(device);
        EXPECT_TRUE(AllZero(buffer));
    }
}

// The crash-state table in a folder named in another script: the recording (of the Windows calls)
// and every state a power cut leaves hold one whole picture there too.
TEST_F(BmpTest, APowerCutInAFolderWhoseNameIsNotAscii)
{
    const fs::path folder = dir / fs::path(u8"Bilder ä 絵");
    ASSERT_TRUE(fs::create_directory(folder));
    const auto old = RandomPixels(600, 400, 9), fresh = RandomPixels(600, 400, 10);
    ASSERT_EQ(WriteBmp(600, 400, old.data(), folder / "KAPU1.BMP"), 0);
    test::RecordingFileSystem recording(folder, false);
    ASSERT_EQ(WriteBmp(600, 400, fresh.data(), folder / "KAPU1.BMP", recording), 0);
    const fs::path replay = dir / fs::path(u8"再生");
    std::vector<std::uint8_t> read(old.size());
    int faults = 0;
    bool sawNew = false;
    test::ForEachCrashState(recording, [&](const test::CrashedFolder& crashed, const std::string& how) {
        fs::remove_all(replay);
        fs::create_directory(replay);
        for (const auto& [name, bytes] : crashed) test::BmpBytes{*bytes}.Save(replay / name);
        const bool whole = ReadBmp(replay / "KAPU1.BMP", 600, 400, read.data()) == 0 && (read == old || read == fresh);
        sawNew = sawNew || read == fresh;
        if (!whole && ++faults <= 3) ADD_FAILURE() << "no whole picture after a " << how;
    });
    EXPECT_TRUE(sawNew);
    EXPECT_EQ(faults, 0);
}

}  // namespace
}  // namespace kapu

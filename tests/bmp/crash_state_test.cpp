// A power cut during a slot save: every state the disk may be left in (see ForEachCrashState for the
// model) holds the old picture or the new one, whole, and nothing that the next save or load trips on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "bmp/bmp.h"
#include "bmp/bmp_fixture.h"
#include "bmp/crash_states.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::BmpTest;
using test::Bytes;

// Large enough that the stream writes the picture in several pieces.
constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr char kSlot[] = "KAPU1.BMP";

struct SaveCase {
    const char* what;
    bool slotExists;    // a picture to replace, another slot beside it and a temporary an earlier save left
    bool unnamedFiles;  // false: a file system without unnamed files, where the save names its temporary
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.what; }

class CrashStateTest : public BmpTest, public ::testing::WithParamInterface<SaveCase> {
protected:
    static void WriteFile(const fs::path& path, const Bytes& bytes)
    {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::vector<std::string> Names(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(test::Text(entry.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_P(CrashStateTest, EveryStateAPowerCutLeavesHoldsAWholePicture)
{
    const SaveCase& c = GetParam();
    const auto old = RandomPixels(kWidth, kHeight, 1), fresh = RandomPixels(kWidth, kHeight, 2),
               next = RandomPixels(kWidth, kHeight, 3), other = RandomPixels(kWidth, kHeight, 4);
    const fs::path live = dir / "live", replay = dir / "replay";
    fs::create_directory(live);
    std::vector<std::string> namesAfterNextSave = {kSlot};
    if (c.slotExists) {
        ASSERT_EQ(WriteBmp(kWidth, kHeight, old.data(), (live / kSlot).c_str()), 0);
        ASSERT_EQ(WriteBmp(kWidth, kHeight, other.data(), (live / "KAPU2.BMP").c_str()), 0);
        WriteFile(live / "KAPU1.BMP.q7Xk2P", Bytes(1000, 7));
        namesAfterNextSave.push_back("KAPU2.BMP");
        std::sort(namesAfterNextSave.begin(), namesAfterNextSave.end());
    }

    test::RecordingFileSystem recording(live, c.unnamedFiles);
    ASSERT_EQ(WriteBmp(kWidth, kHeight, fresh.data(), (live / kSlot).c_str(), recording), 0);
    ASSERT_EQ(Names(live), namesAfterNextSave);

    std::vector<std::uint8_t> read(fresh.size());
    const auto readSlot = [&](const fs::path& folder) {
        return ReadBmp((folder / kSlot).c_str(), kWidth, kHeight, read.data()) == 0;
    };
    std::vector<std::string> faults;
    bool sawOld = false, sawNew = false;
    const test::CrashStateCount states =
        test::ForEachCrashState(recording, [&](const test::CrashedFolder& folder, const std::string& how) {
            fs::remove_all(replay);
            fs::create_directory(replay);
            for (const auto& [name, bytes] : folder) WriteFile(replay / name, *bytes);
            const auto fault = [&](const std::string& what) { faults.push_back(what + " after a " + how); };

            // The load: the old picture or the new one, or no file at all where there was none.
            const bool slotThere = fs::exists(replay / kSlot);
            const bool isNew = slotThere && readSlot(replay) && read == fresh;
            const bool isOld = c.slotExists ? slotThere && readSlot(replay) && read == old : !slotThere;
            sawOld = sawOld || isOld;
            sawNew = sawNew || isNew;
            if (!isNew && !isOld) fault(slotThere ? "a slot that is neither picture whole" : "no slot");
            if (c.slotExists) {
                const bool otherKept =
                    ReadBmp((replay / "KAPU2.BMP").c_str(), kWidth, kHeight, read.data()) == 0 && read == other;
                if (!otherKept) fault("the other slot changed");
            }

            // The next save: it succeeds, leaves only the slots, and a load reads what it wrote.
            if (WriteBmp(kWidth, kHeight, next.data(), (replay / kSlot).c_str()) != 0) fault("the next save failed");
            if (!readSlot(replay) || read != next) fault("the next save's picture does not load");
            const std::vector<std::string> names = Names(replay);
            if (names != namesAfterNextSave) {
                std::string list;
                for (const std::string& name : names) list += " " + name;
                fault("the next save leaves" + list);
            }
        });

    EXPECT_TRUE(sawOld) << "no state keeps the old slot: the recording missed the save's steps";
    EXPECT_TRUE(sawNew) << "no state holds the new picture";
    std::string listed;
    for (std::size_t i = 0; i < faults.size() && i < 10; ++i) listed += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults in " << states.folders << " states (" << states.ways
                                << " ways to crash):" << listed;
    RecordProperty("operations", static_cast<int>(recording.Operations().size()));
    RecordProperty("crash_ways", static_cast<int>(states.ways));
    RecordProperty("crash_states", static_cast<int>(states.folders));
}

INSTANTIATE_TEST_SUITE_P(Saves, CrashStateTest,
                         ::testing::Values(SaveCase{"ReplacingASlot", true, true},
                                           SaveCase{"ReplacingASlotWithANamedTemporary", true, false},
                                           SaveCase{"FirstSaveIntoAnEmptyFolder", false, true},
                                           SaveCase{"FirstSaveWithANamedTemporary", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace kapu

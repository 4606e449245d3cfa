// Keeping pictures on a POSIX system: a keeping process killed at any moment, and a folder the user
// may not write.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <mutex>
#include <random>

#include "keep/keep_fixture.h"
#include "keep/picture_keeper.h"
#include "keep/picture_names.h"
#include "keep/png_file.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::KeepTest;
using std::chrono_literals::operator""s;

// A keeping process killed at any moment: every picture in the folder decodes whole, and nothing else is
// there. The kills come after a random number of pictures handed over, so they fall anywhere in the
// copying, encoding, writing and naming of the ones in flight.
TEST_F(KeepTest, KeepsKilledAtAnyMomentLeaveOnlyWholePictures)
{
    constexpr int kW = 900, kH = 600, kRounds = 40;
    const fs::path folder = dir / "KAPU";
    std::mt19937 rng(7);
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const int handedOver = 1 + static_cast<int>(rng() % 6);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            PictureKeeper keeper(folder);
            for (unsigned n = 0;; ++n) {
                auto pixels = Drawing(kW, kH, 1000u * static_cast<unsigned>(round) + n);
                keeper.Keep({pixels.data(), kW, kH});
                const char byte = 1;
                if (write(ready[1], &byte, 1) != 1) _exit(1);
            }
        }
        close(ready[1]);
        char byte = 0;
        for (int i = 0; i < handedOver && read(ready[0], &byte, 1) == 1; ++i) {
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ready[0]);
        // A keep killed while its last step runs in a helper process: that one finishes it.
        while (waitpid(-1, nullptr, 0) > 0) {
        }
    }
    const std::vector<std::string> names = Names(folder);
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_FALSE(IsKeptPictureTemporary(name)) << name;
        int w = 0, h = 0;
        std::vector<std::uint8_t> pixels;
        EXPECT_TRUE(ReadPng(folder / name, w, h, pixels) && w == kW && h == kH) << name << " is not whole";
    }
}

// A folder the user may not write: the picture is reported as not kept. Root writes into a read-only
// folder all the same; the program's own test runs that case on a read-only mount.
TEST_F(KeepTest, AFolderThatMayNotBeWrittenFailsTheKeep)
{
    if (geteuid() == 0) GTEST_SKIP() << "root may write into a read-only folder";
    const fs::path folder = dir / "KAPU";
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    PictureKeeper keeper(folder);
    std::mutex mutex;
    std::vector<KeepResult::Outcome> outcomes;
    keeper.SetReporter([&](const KeepResult& r) {
        std::lock_guard lock(mutex);
        outcomes.push_back(r.outcome);
    });
    auto pixels = Drawing(60, 40, 5);
    keeper.Keep({pixels.data(), 60, 40});
    ASSERT_TRUE(keeper.Finish(30s));
    std::lock_guard lock(mutex);
    EXPECT_EQ(outcomes, std::vector<KeepResult::Outcome>{KeepResult::Outcome::Failed});
}

}  // namespace
}  // namespace kapu

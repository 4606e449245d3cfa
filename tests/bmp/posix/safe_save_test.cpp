// Saving a picture on a POSIX system: the slot holds the old picture or the new one, whole, whatever
// happens to the saving process (a signal, a file-size limit), the file's permissions are kept and its
// links followed, and a FIFO is never waited on.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "bmp/bmp.h"
#include "bmp/bmp_builder.h"
#include "bmp/bmp_fixture.h"
#include "bmp/safe_file.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using test::BmpTest;
using test::ReadAll;
using Names = std::vector<std::string>;

// Waits for every child and grandchild: a save killed in its last step leaves a helper process that
// finishes the step, and this process adopts it.
void WaitForAllChildren()
{
    while (waitpid(-1, nullptr, 0) > 0) {
    }
}

// A save that fails part-way (the file-size limit, in a child process) leaves the old picture exactly
// as it was and no temporary file behind.
TEST_F(BmpTest, AFailedSaveKeepsTheOldPicture)
{
    const auto old = RandomPixels(600, 400, 5), fresh = RandomPixels(600, 400, 6);
    const fs::path file = Path("KAPU2.BMP");
    ASSERT_EQ(WriteBmp(600, 400, old.data(), file.c_str()), 0);
    const auto before = ReadAll(file);

    for (const auto kind : {ReplacingFile::Temporary::Unnamed, ReplacingFile::Temporary::Named}) {
        const pid_t child = fork();
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_IGN);  // the write then fails with EFBIG instead of killing us
            rlimit limit{300000, 300000};
            setrlimit(RLIMIT_FSIZE, &limit);
            if (kind == ReplacingFile::Temporary::Unnamed)
                _exit(WriteBmp(600, 400, fresh.data(), file.c_str()) == -1 ? 0 : 1);
            bool failed = false;
            {
                ReplacingFile out(file.c_str(), kind);
                failed = !out.Stream();
                for (int y = 0; y < 400 && !failed; ++y)
                    failed = std::fwrite(fresh.data() + y * 1800, 1800, 1, out.Stream()) != 1;
                failed = failed || !out.Commit();
            }
            _exit(failed ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save should report failure";
        EXPECT_EQ(ReadAll(file), before);
        EXPECT_EQ(FolderNames(), Names{"KAPU2.BMP"});
    }
}

// The user's own read-only picture stays as it is, although its folder would let a rename replace it.
// Root may write anything, so as root the save runs in a child that has become an ordinary user.
TEST_F(BmpTest, AReadOnlyPictureIsNotReplaced)
{
    const auto old = RandomPixels(60, 40, 11), fresh = RandomPixels(60, 40, 12);
    const fs::path file = Path("KAPU1.BMP");
    ASSERT_EQ(WriteBmp(60, 40, old.data(), file.c_str()), 0);
    const auto before = ReadAll(file);
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const auto refused = [&] { return WriteBmp(60, 40, fresh.data(), file.c_str()) == -1 && ReadAll(file) == before; };
    if (geteuid() != 0) {
        EXPECT_TRUE(refused());
        return;
    }
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    ASSERT_EQ(chown(dir.c_str(), uid, gid), 0);
    ASSERT_EQ(chown(file.c_str(), uid, gid), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0) _exit(2);
        _exit(refused() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << (WEXITSTATUS(status) == 2 ? "could not become an ordinary user"
                                                                   : "the read-only picture was replaced");
}

// Saves killed at random moments: the slot always holds one whole picture, the old or the new, and
// nothing else is left in the folder.
TEST_F(BmpTest, ASaveKilledAtAnyMomentLeavesAWholePictureAndNothingElse)
{
    const auto a = RandomPixels(600, 400, 8), b = RandomPixels(600, 400, 9);
    const fs::path file = Path("KAPU1.BMP");
    ASSERT_EQ(WriteBmp(600, 400, a.data(), file.c_str()), 0);
    const auto bytesA = ReadAll(file);
    ASSERT_EQ(WriteBmp(600, 400, b.data(), file.c_str()), 0);
    const auto bytesB = ReadAll(file);
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    std::mt19937 rng(10);
    for (int run = 0; run < 30; ++run) {
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i) WriteBmp(600, 400, (i % 2 ? a : b).data(), file.c_str());
        }
        usleep(static_cast<useconds_t>(rng() % 40000));
        kill(child, SIGKILL);
        WaitForAllChildren();
        const auto now = ReadAll(file);
        ASSERT_TRUE(now == bytesA || now == bytesB) << "run " << run << ": " << now.size() << " bytes";
        ASSERT_EQ(FolderNames(), Names{"KAPU1.BMP"}) << "run " << run;
    }
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

// Until it is complete, the new picture has no name: nothing appears beside the slot during a save.
TEST_F(BmpTest, TheNewPictureHasNoNameUntilItIsComplete)
{
    const fs::path file = Path("KAPU1.BMP");
    const char text[] = "whole";
    for (const bool exists : {false, true}) {
        ReplacingFile unnamed(file);
        ASSERT_NE(unnamed.Stream(), nullptr);
        std::fputs(text, unnamed.Stream());
        EXPECT_EQ(FolderNames(), exists ? Names{"KAPU1.BMP"} : Names{});
        ASSERT_TRUE(unnamed.Commit());
        EXPECT_EQ(FolderNames(), Names{"KAPU1.BMP"});
        EXPECT_EQ(ReadAll(file).size(), sizeof text - 1);
    }
}

// A FIFO is not a picture: opening it for reading would wait for a writer, and it is never replaced.
TEST_F(BmpTest, AFifoIsNeitherReadNorReplaced)
{
    ASSERT_EQ(mkfifo(Path("fifo.BMP").c_str(), 0600), 0);
    std::vector<std::uint8_t> buffer(8 * 6 * 3, 0x77);
    EXPECT_EQ(ReadBmp(Path("fifo.BMP"), 8, 6, buffer.data()), -1);
    EXPECT_TRUE(AllZero(buffer));
    EXPECT_EQ(WriteBmp(8, 6, buffer.data(), Path("fifo.BMP")), -1);
    EXPECT_EQ(fs::status(Path("fifo.BMP")).type(), fs::file_type::fifo);
}

TEST_F(BmpTest, ASaveWritesThroughLinks)
{
    const auto pixels = RandomPixels(8, 8, 14);
    std::vector<std::uint8_t> back(pixels.size());
    fs::create_directory(Path("pictures"));
    // A link whose destination does not exist yet (relative to the link's folder), then one to an
    // existing picture through a second link.
    fs::create_symlink("pictures/first.BMP", Path("KAPU1.BMP"));
    fs::create_symlink("../KAPU1.BMP", Path("pictures/KAPU2.BMP"));
    for (const char* link : {"KAPU1.BMP", "pictures/KAPU2.BMP"}) {
        ASSERT_EQ(WriteBmp(8, 8, pixels.data(), Path(link).c_str()), 0) << link;
        EXPECT_TRUE(fs::is_symlink(Path(link))) << link;
        EXPECT_EQ(ReadBmp(Path("pictures/first.BMP").c_str(), 8, 8, back.data()), 0) << link;
        EXPECT_EQ(back, pixels) << link;
    }
    EXPECT_EQ(FolderNames(), (Names{"KAPU1.BMP", "pictures"}));
    // A link to itself never ends: nothing is written.
    fs::create_symlink("KAPU3.BMP", Path("KAPU3.BMP"));
    EXPECT_EQ(WriteBmp(8, 8, pixels.data(), Path("KAPU3.BMP").c_str()), -1);
}

TEST_F(BmpTest, ASaveKeepsThePermissionsOfTheFileItReplaces)
{
    const auto pixels = RandomPixels(8, 8, 7);
    const fs::path file = Path("KAPU4.BMP");
    ASSERT_EQ(WriteBmp(8, 8, pixels.data(), file.c_str()), 0);
    const mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0666 & ~mask));
    chmod(file.c_str(), 0640);
    ASSERT_EQ(WriteBmp(8, 8, pixels.data(), file.c_str()), 0);
    EXPECT_EQ(fs::status(file).permissions(), static_cast<fs::perms>(0640));
}

}  // namespace
}  // namespace kapu

// The view's pictures kept as PNG files beside the slots: every save, and the last picture at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "bmp/bmp.h"
#include "keep/picture_keeper.h"
#include "support/fake_services.h"
#include "support/temp_cwd.h"
#include "support/view_driver.h"
#include "view/child_view.h"

namespace kapu {
namespace {

namespace fs = std::filesystem;
using std::chrono_literals::operator""s;

class KeepPicturesTest : public ::testing::Test {
protected:
    KeepPicturesTest()
    {
        services.screen = {700, 500};  // 600 x 400
        view.SetPictureKeeper(&keeper);
        keeper.SetReporter([this](const KeepResult& r) {
            std::lock_guard lock(mutex);
            reports.push_back(r);
        });
        view.OnPaint();
    }
    void Stroke(int y)
    {
        view.OnLButtonDown(20, y);
        view.OnMouseMove(300, y);
        view.OnLButtonUp(300, y);
    }
    std::vector<fs::path> Kept() const
    {
        std::vector<fs::path> files;
        if (fs::exists(folder))
            for (const auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
        return files;
    }
    // What the keeper reported, handed to the view as the shell does, on this thread.
    void Deliver()
    {
        ASSERT_TRUE(keeper.Finish(30s));
        std::vector<KeepResult> taken;
        {
            std::lock_guard lock(mutex);
            taken.swap(reports);
        }
        for (const KeepResult& r : taken) view.OnPictureKept(r);
    }

    test::TempCurrentDir cwd;
    fs::path folder = cwd.Path() / "Pictures" / "KAPU";
    PictureKeeper keeper{folder};
    test::FakeServices services;
    CChildView view{services};
    std::mutex mutex;
    std::vector<KeepResult> reports;
};

TEST_F(KeepPicturesTest, EverySaveKeepsThePictureOfItsSlotOnceAndTheSlotAsBefore)
{
    Stroke(100);
    test::Key(view, vk::F1, test::kShift);
    Deliver();
    const std::vector<fs::path> kept = Kept();
    ASSERT_EQ(kept.size(), 1u);
    std::vector<std::uint8_t> slot(600 * 400 * 3), png;
    ASSERT_EQ(ReadBmp("KAPU1.BMP", 600, 400, slot.data()), 0);
    int w = 0, h = 0;
    ASSERT_TRUE(ReadPng(kept[0].c_str(), w, h, png));
    EXPECT_TRUE(w == 600 && h == 400 && png == slot);

    test::Key(view, vk::F2, test::kShift);  // the same picture into another slot: no second file
    Stroke(200);
    test::Key(view, vk::F3, test::kShift);
    Deliver();
    EXPECT_EQ(Kept().size(), 2u);
    for (const char* file : {"KAPU2.BMP", "KAPU3.BMP"}) EXPECT_TRUE(fs::exists(file)) << file;
}

TEST_F(KeepPicturesTest, TheEndKeepsADrawingButNotAnUntouchedCanvasNorAFlipBookFrame)
{
    view.KeepLastPicture();  // nothing drawn yet
    Stroke(100);
    test::Key(view, vk::Space);  // a fresh canvas again
    view.KeepLastPicture();
    Deliver();
    EXPECT_TRUE(Kept().empty());

    Stroke(150);
    test::Key(view, vk::F4, test::kShift);  // frame 4 of nothing: the flip-book needs a first frame
    test::Key(view, vk::F1, test::kShift);
    view.StartAnimation();
    view.OnTimer(1);  // its first frame is on the canvas
    ASSERT_TRUE(view.GetFlipBook().Playing());
    Deliver();
    const std::size_t saved = Kept().size();
    view.KeepLastPicture();
    Deliver();
    EXPECT_EQ(Kept().size(), saved);
    view.StopAnimation();

    Stroke(250);
    view.KeepLastPicture();
    Deliver();
    EXPECT_EQ(Kept().size(), saved + 1);
}

TEST_F(KeepPicturesTest, AFolderThatCannotBeWrittenIsToldOnTheStatusLineUntilAPictureIsKept)
{
    fs::create_directories(folder.parent_path());
    {
        std::ofstream(folder) << "a file where the folder would go";
    }
    Stroke(100);
    test::Key(view, vk::F2, test::kShift);
    Deliver();
    EXPECT_TRUE(fs::exists("KAPU2.BMP"));  // the slot is saved all the same
    const std::string notice = "  絵を " + folder.string() + " に残せませんでした";
    EXPECT_EQ(services.status, "白 ペン 太さ 4" + notice);
    test::Key(view, vk::F1);  // it stays as the line changes
    EXPECT_EQ(services.status, "青 ペン 太さ 4" + notice);

    fs::remove(folder);
    test::Key(view, vk::F2, test::kShift);
    Deliver();
    EXPECT_EQ(Kept().size(), 1u);
    EXPECT_EQ(services.status, "青 ペン 太さ 4");
}

}  // namespace
}  // namespace kapu

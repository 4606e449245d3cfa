// The pictures kept as PNG files by the real program in a real X window: every save into the desktop's
// (localised) Pictures folder, the last picture at each way the program ends, a folder that cannot be
// written, and the File menu's command that hands the folder to the desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "bmp/bmp.h"
#include "keep/png_file.h"
#include "support/pointer.h"
#include "support/program.h"

namespace kapu {
namespace {

constexpr QRgb kWhiteLine = qRgb(223, 223, 223);
constexpr QSize kCanvas(1200, 800);

std::vector<std::uint8_t> ReadPngFile(const QString& path)
{
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    if (!ReadPng(path.toLocal8Bit().constData(), w, h, pixels) || w != kCanvas.width() || h != kCanvas.height())
        return {};
    return pixels;
}

QStringList Pngs(const QString& folder) { return QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name); }

// Waits until the folder holds `count` PNG files that decode whole.
bool WaitForPngs(const QString& folder, int count)
{
    return test::WaitUntil([&] {
        const QStringList names = Pngs(folder);
        if (names.size() != count) return false;
        for (const QString& n : names)
            if (ReadPngFile(folder + "/" + n).empty()) return false;
        return true;
    });
}

class RealWindowPicturesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        KAPU_REQUIRE_X_TOOLS();
        x = std::make_unique<test::Xvfb>(1280, 1024);
        ASSERT_TRUE(x->Running());
    }
    // Starts the program with stderr kept; true once its fresh canvas shows and it has the keyboard.
    bool Start(const QStringList& args = {}, const QStringList& wrapper = {})
    {
        QProcessEnvironment env = x->Environment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
        env.insert("LANG", "C.UTF-8");
        program = std::make_unique<test::RunningProgram>(env, args, true, wrapper);
        if (!program->Started()) return false;
        return Shown(args.contains("--lock"));
    }
    bool Shown(bool lock)
    {
        const auto window = x->WaitForWindow(QString::fromUtf8("ノルカポ for Windows"));
        if (!window) return false;
        id = *window;
        if (lock) {
            // The whole screen in the canvas's colour; the canvas centred above the status line, at (40, 102).
            test::WaitForScreen(
                *x, [](const QImage& s) { return test::FindColour(s, test::kFreshCanvas).width() == 1280; });
            canvas = QRect(QPoint(40, 102), kCanvas);
        } else {
            canvas = test::WaitForCanvas(*x, kCanvas);
            x->Run("xdotool", {"windowfocus", "--sync", id});
        }
        return !canvas.isEmpty();
    }
    QPoint Screen(int cx, int cy) const { return canvas.topLeft() + QPoint(cx, kCanvas.height() - 1 - cy); }
    bool Draw(int cy) const
    {
        return test::Pointer(*x).Stroke({Screen(300, cy), Screen(600, cy), Screen(900, cy)}, kWhiteLine);
    }
    bool Key(const char* keys) const { return !x->Run("xdotool", {"key", "--delay", "60", keys}).isNull(); }
    QString Slot(int n) const { return program->WorkDir() + QString("/KAPU%1.BMP").arg(n); }
    bool WaitForSlot(int n) const { return test::WaitForFile(Slot(n), 2880054); }
    // The PNG's pixels are the slot's, byte for byte.
    bool SameAsSlot(const QString& png, int slot) const
    {
        std::vector<std::uint8_t> bmp(static_cast<std::size_t>(kCanvas.width()) * kCanvas.height() * 3);
        return ReadBmp(Slot(slot).toLocal8Bit().constData(), kCanvas.width(), kCanvas.height(), bmp.data()) == 0 &&
               ReadPngFile(png) == bmp;
    }

    std::unique_ptr<test::Xvfb> x;
    std::unique_ptr<test::RunningProgram> program;
    QString id;
    QRect canvas;
};

TEST_F(RealWindowPicturesTest, SavesAreKeptInTheDesktopsOwnPicturesFolderOnceEach)
{
    // A German desktop: its user-dirs.dirs names the Pictures folder "$HOME/Bilder".
    QTemporaryDir home;
    QDir().mkpath(home.filePath(".config"));
    QFile dirs(home.filePath(".config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    dirs.close();
    QProcessEnvironment env = x->Environment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(name);
    env.insert("LANG", "C.UTF-8");
    program = std::make_unique<test::RunningProgram>(env, QStringList{}, true,
                                                     QStringList{"env", "HOME=" + home.path(), "XDG_CONFIG_HOME="});
    ASSERT_TRUE(program->Started());
    ASSERT_TRUE(Shown(false));
    const QString kept = home.filePath("Bilder/KAPU");
    EXPECT_FALSE(QFileInfo::exists(home.filePath("Bilder"))) << "made before a picture was kept";

    ASSERT_TRUE(Draw(100));
    Key("shift+F1");
    ASSERT_TRUE(WaitForSlot(1));
    ASSERT_TRUE(WaitForPngs(kept, 1)) << Pngs(kept).join(' ').toStdString();
    const QString first = Pngs(kept).first();
    EXPECT_TRUE(SameAsSlot(kept + "/" + first, 1));
    EXPECT_TRUE(
        QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.png$").match(Pngs(kept).first()).hasMatch())
        << Pngs(kept).first().toStdString();

    Key("shift+F2");  // the same picture again: no second file (the keeps go in order, so the next one tells)
    ASSERT_TRUE(WaitForSlot(2));
    ASSERT_TRUE(Draw(300));
    Key("shift+F3");
    ASSERT_TRUE(WaitForSlot(3));
    ASSERT_TRUE(WaitForPngs(kept, 2)) << Pngs(kept).join(' ').toStdString();
    QStringList names = Pngs(kept);
    names.removeAll(first);
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(SameAsSlot(kept + "/" + names.first(), 3));
}

struct Ending {
    const char* name;
    bool lock;
    bool draw;
    enum class How { MenuExit, Terminate, Hangup, WayOut } how;
    int kept;  // pictures in the folder afterwards
};

void PrintTo(const Ending& e, std::ostream* out) { *out << e.name; }

class RealWindowEndTest : public RealWindowPicturesTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(RealWindowEndTest, TheEndKeepsTheLastPictureUnlessUntouched)
{
    const Ending& e = GetParam();
    ASSERT_TRUE(Start(e.lock ? QStringList{"--lock"} : QStringList{}));
    if (e.draw) {
        ASSERT_TRUE(Draw(100));  // in the bottom band: the way out's letters stamp in the second from the top
    } else {
        // A stamp (A: column 0, band 1), then a clear: a fresh canvas, untouched since. Typed again should
        // the first key come before the window takes keys.
        const QRect cell(Screen(0, 399), QSize(120, 200));
        ASSERT_TRUE(test::RetryUntil(
            [&] { Key("a"); },
            [&] { return test::CountOtherThan(x->Screenshot(cell), test::kFreshCanvas) > test::kStampMarks; }, 2000));
        Key("space");
        ASSERT_TRUE(
            test::WaitUntil([&] { return test::CountOtherThan(x->Screenshot(canvas), test::kFreshCanvas, 8) == 0; }));
    }
    switch (e.how) {
    case Ending::How::MenuExit:
        Key("alt+f");
        ASSERT_TRUE(test::WaitForMenu(*x, canvas));
        Key("x");
        break;
    case Ending::How::Terminate: program->Process().terminate(); break;
    case Ending::How::Hangup: ::kill(static_cast<pid_t>(program->Process().processId()), SIGHUP); break;
    case Ending::How::WayOut:
        x->Run("xdotool", {"keydown", "ctrl", "keydown", "shift", "key", "--delay", "100", "q", "u", "i", "t", "keyup",
                           "shift", "keyup", "ctrl"});
        break;
    }
    ASSERT_TRUE(program->WaitForExit(test::kPatienceMs)) << "the program did not end";
    EXPECT_EQ(program->Process().exitStatus(), QProcess::NormalExit) << program->Errors().toStdString();
    const QString kept = program->PicturesDir();
    EXPECT_EQ(Pngs(kept).size(), e.kept) << program->Errors().toStdString();
    if (e.kept == 1) {
        const std::vector<std::uint8_t> pixels = ReadPngFile(kept + "/" + Pngs(kept).first());
        ASSERT_FALSE(pixels.empty()) << "not whole";
        const std::uint8_t* p = pixels.data() + (static_cast<std::size_t>(100) * kCanvas.width() + 600) * 3;
        EXPECT_EQ(qRgb(p[2], p[1], p[0]), kWhiteLine) << "the stroke is not in the kept picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, RealWindowEndTest,
                         ::testing::Values(Ending{"FileExit", false, true, Ending::How::MenuExit, 1},
                                           Ending{"Sigterm", false, true, Ending::How::Terminate, 1},
                                           Ending{"Sighup", false, true, Ending::How::Hangup, 1},
                                           Ending{"ChildLockWayOut", true, true, Ending::How::WayOut, 1},
                                           Ending{"UntouchedAfterAClear", false, false, Ending::How::MenuExit, 0},
                                           Ending{"UntouchedSigtermInTheLock", true, false, Ending::How::Terminate, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealWindowPicturesTest, AReadOnlyPicturesFolderStillSavesTheSlotSaysSoAndGoesOn)
{
    // Root writes anywhere the permissions forbid: the folder is made immutable instead, or, where the file
    // system has no such flag, mounted read-only in the program's own mount namespace. An ordinary user
    // gets a folder without write permission.
    QTemporaryDir pictures;
    const QString folder = pictures.filePath("KAPU");
    QDir().mkpath(folder);
    QStringList wrapper;
    struct Immutable {
        QString folder;
        ~Immutable()
        {
            if (!folder.isEmpty()) QProcess::execute("chattr", {"-i", folder});
        }
    } immutable;
    if (geteuid() != 0)
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    else if (QProcess::execute("chattr", {"+i", folder}) == 0)
        immutable.folder = folder;
    else
        wrapper = {
            "unshare", "-m", "--propagation", "private", "sh", "-c", "mount --bind -o ro \"$0\" \"$0\" && exec \"$@\"",
            folder};
    ASSERT_TRUE(Start({"--pictures", folder}, wrapper)) << program->Errors().toStdString();
    // The status line's own words end before a fifth of the window: the notice reaches beyond.
    const QRect status(canvas.left() + canvas.width() / 5, canvas.bottom() + 3, canvas.width() * 4 / 5, 14);
    const auto ink = [&] { return test::CountOtherThan(x->Screenshot(status), x->PixelAt(status.topRight()), 1); };
    const int before = ink();

    ASSERT_TRUE(Draw(100));
    Key("shift+F1");
    ASSERT_TRUE(WaitForSlot(1));
    EXPECT_TRUE(program->WaitForError("could not be kept in " + folder)) << program->Errors().toStdString();
    EXPECT_TRUE(test::WaitUntil([&] { return ink() > before + 40; })) << "the status line does not say so";
    if (HasFailure()) x->Screenshot().save(QDir::temp().filePath("kapu-readonly-failure.png"));
    EXPECT_TRUE(Pngs(folder).isEmpty());
    Key("z");  // and the program goes on
    EXPECT_TRUE(test::WaitForMarks(*x, QRect(Screen(0, 199), QSize(120, 200))));
    EXPECT_EQ(program->Process().state(), QProcess::Running);
}

TEST_F(RealWindowPicturesTest, TheFileMenuHandsThePicturesFolderToTheDesktop)
{
    // An xdg-open of the test's own first on the path: it writes down what it was given.
    QTemporaryDir tools;
    const QString record = tools.filePath("opened");
    QFile script(tools.filePath("xdg-open"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + record.toUtf8() + ".part\" && mv \"" + record.toUtf8() +
                 ".part\" \"" + record.toUtf8() + "\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(Start({}, {"env", "PATH=" + tools.path() + ":" + qEnvironmentVariable("PATH")}));
    Key("alt+f");
    ASSERT_TRUE(test::WaitForMenu(*x, canvas));
    Key("o");
    ASSERT_TRUE(test::WaitUntil([&] { return QFileInfo::exists(record); })) << "nothing was handed to the desktop";
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    const QString url = QString::fromUtf8(opened.readAll()).trimmed();
    EXPECT_EQ(QUrl(url).toLocalFile(), program->PicturesDir()) << url.toStdString();
    EXPECT_TRUE(QFileInfo(program->PicturesDir()).isDir()) << "the folder is made for the parent to see";
}

}  // namespace
}  // namespace kapu

// The child lock's way out by touch with real touch through the compositor: kwin_wayland headless, its
// fake input as the touchscreen, `kapu --lock` on Wayland and on KWin's X server. Its screen is small
// enough (960 x 640) that the canvas lies under both places, so that the thumbs draw. What the lock's
// gate does is read from its trace (KAPU_LOCK_TRACE): where the places and the panel's tiles are, and each
// stage; what the picture holds from the program's own save (Shift+F1 writes KAPU1.BMP) and, at the end,
// from the last picture it keeps. The three seconds of the hold are the lock's own real time.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <map>
#include <vector>

#include "support/desktop_session.h"
#include "support/program.h"
#include "support/wait.h"

namespace kapu {
namespace {

using test::DesktopSession;
using Action = DesktopSession::TouchAction;

constexpr QSize kScreen(960, 640);
constexpr qint64 kBmpBytes = 54 + qint64{900} * 600 * 3;  // the canvas on this screen

class KdeWayOutTest : public ::testing::TestWithParam<bool> {
protected:
    KdeWayOutTest() : desktop({DesktopSession::Shell::KWin, GetParam(), false, true, kScreen}) {}

    // The lock started, holding, with the places its trace names.
    void Start()
    {
        ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
        QStringList args{"--lock", "--mute"};
        if (GetParam())
            args << "-platform"
                 << "xcb";
        QProcessEnvironment env = desktop.Environment();
        env.insert("KAPU_LOCK_TRACE", "1");
        env.insert("KAPU_STARTUP_TRACE", "0");
        lock = std::make_unique<test::RunningProgram>(env, args, true);
        ASSERT_TRUE(lock->Started());
        ASSERT_TRUE(lock->WaitForError("kapu: first paint")) << lock->Errors().toStdString();
        // KWin holds the keys on Wayland; on its X server nobody can tell the lock whether it does.
        ASSERT_TRUE(lock->WaitForError(GetParam() ? "kapu: lock unknowable" : "kapu: lock held"))
            << lock->Errors().toStdString();
        const QRegularExpressionMatch places =
            QRegularExpression("kapu: lock way out: places (\\d+),(\\d+) (\\d+),(\\d+) radius (\\d+)\\n")
                .globalMatch(lock->Errors())
                .next();
        ASSERT_TRUE(places.hasMatch()) << lock->Errors().toStdString();
        topLeft = QPointF(places.captured(1).toInt(), places.captured(2).toInt());
        bottomRight = QPointF(places.captured(3).toInt(), places.captured(4).toInt());
        radius = places.captured(5).toInt();
        // A place is a fingertip (15 mm: 55 px on this 271 mm wide screen), 20 mm in from both edges.
        EXPECT_NEAR(radius, 27, 2);
        EXPECT_NEAR(topLeft.x(), 73, 3);
        EXPECT_NEAR(kScreen.width() - bottomRight.x(), 73, 3);
        // KWin hands a touch to the window under its first finger once the window is on its screen, which
        // under load comes well after the program's first paint (on its X server once Xwayland has shown
        // the window's picture): a touch before goes to no window at all. A finger lands on a place until
        // the gate has it, and lifts.
        const qsizetype from = lock->Errors().size();
        ASSERT_TRUE(test::RetryUntil(
            [&] {
                desktop.Touch({{Action::Up, 1, {}}});
                desktop.Touch({{Action::Down, 1, topLeft}});
            },
            [&] { return lock->Errors().mid(from).contains("kapu: lock way out: landing"); }, 1000))
            << "no touch ever reached the lock:\n"
            << lock->Errors().toStdString();
        desktop.Touch({{Action::Up, 1, {}}});
        ASSERT_TRUE(lock->WaitForError("kapu: lock way out: idle", lock->Errors().lastIndexOf("way out: landing")))
            << lock->Errors().toStdString();
    }
    // The canvas's picture, saved by the program (null when no save came).
    QImage Picture() const
    {
        const QString file = lock->WorkDir() + "/KAPU1.BMP";
        QFile::remove(file);
        const auto save = [&] { desktop.Chord({test::evdev::kShift, test::evdev::kF1}); };
        if (!test::RetryUntil(
                save, [&] { return QFileInfo(file).size() == kBmpBytes; }, 3000))
            return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // The picture once it differs from `before` (a drawing that has landed), or null.
    QImage PictureOtherThan(const QImage& before) const
    {
        QImage now;
        test::WaitUntil([&] { return !(now = Picture()).isNull() && now != before; });
        return now;
    }
    // A finger's stroke across the canvas's middle: the picture the thumbs' tries are measured against.
    QImage DrawAPicture()
    {
        const QImage fresh = Picture();
        EXPECT_FALSE(fresh.isNull()) << "the lock saved nothing:\n" << lock->Errors().toStdString();
        for (int x = 300; x <= 660; x += 20)
            desktop.Touch({{x == 300 ? Action::Down : Action::Move, 20, QPointF(x, 320)}});
        desktop.Touch({{Action::Up, 20, {}}});
        return PictureOtherThan(fresh);
    }
    // Both thumbs down (one report each), each moved a little: they draw. `palmPoints` more points land with
    // the second in the same report, round both places: a palm.
    void Thumbs(QPointF offset = {}, int palmPoints = 0) const
    {
        desktop.Touch({{Action::Down, 1, topLeft + offset}});
        std::vector<DesktopSession::TouchPoint> second{{Action::Down, 2, bottomRight - offset}};
        for (int i = 0; i < palmPoints; ++i)
            second.push_back({Action::Down, 3 + i, (i % 2 ? topLeft : bottomRight) + QPointF(1.5 * radius, i * 8)});
        desktop.Touch(second);
        desktop.Touch({{Action::Move, 1, topLeft + offset + QPointF(4, 3)}});
        desktop.Touch({{Action::Move, 2, bottomRight - offset - QPointF(4, 3)}});
    }
    void Lift(std::initializer_list<int> fingers) const
    {
        for (const int finger : fingers) desktop.Touch({{Action::Up, finger, {}}});
    }
    // The thumbs down until both hold their places. On a machine under load the program may see the second
    // land more than the gate's second after the first: that try is reset, and the thumbs land again.
    bool HoldThumbs(QPointF offset = {})
    {
        constexpr int kTries = 3;
        for (int attempt = 0; attempt < kTries; ++attempt) {
            const qsizetype from = lock->Errors().size();
            Thumbs(offset);
            const auto since = [&](const char* what) { return lock->Errors().mid(from).contains(what); };
            test::WaitUntil([&] { return since("way out: holding") || since("way out: reset"); });
            if (since("way out: holding")) return true;
            Lift({1, 2});
            if (!test::WaitUntil([&] { return since("way out: idle"); })) return false;
        }
        return false;
    }
    // The tiles of the panel the trace last showed, by letter.
    std::map<QChar, QPointF> Tiles(qsizetype from)
    {
        std::map<QChar, QPointF> tiles;
        const qsizetype at = lock->Errors().indexOf("kapu: lock way out: panel shown:", from);
        if (at < 0) return tiles;
        const QString line = lock->Errors().mid(at, lock->Errors().indexOf('\n', at) - at);
        auto it = QRegularExpression(" (\\w)@(\\d+),(\\d+)").globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            tiles[m.captured(1).at(0)] = QPointF(m.captured(2).toInt(), m.captured(3).toInt());
        }
        return tiles;
    }
    // How many times the trace says `what`, from `from` on.
    int Said(const QString& what, qsizetype from = 0) { return int(lock->Errors().mid(from).count(what)); }

    DesktopSession desktop;
    std::unique_ptr<test::RunningProgram> lock;
    QPointF topLeft, bottomRight;
    int radius = 0;
};

// Two thumbs held 3 s in the corners, then Q, U, I, T tapped: the lock ends with status 0, keeping the last
// picture, which the armed try left as it was. A try that is reset (a thumb lifted) keeps its marks.
TEST_P(KdeWayOutTest, TwoThumbsAndTheWordLeaveTheLock)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    ASSERT_NO_FATAL_FAILURE(Start());
    const QImage drawn = DrawAPicture();
    ASSERT_FALSE(drawn.isNull()) << "the stroke never showed:\n" << lock->Errors().toStdString();

    // A try reset by a lift: its marks stay.
    qsizetype before = lock->Errors().size();
    ASSERT_TRUE(HoldThumbs()) << lock->Errors().toStdString();
    Lift({2, 1});
    ASSERT_TRUE(lock->WaitForError("kapu: lock way out: idle", before)) << lock->Errors().toStdString();
    const QImage marked = PictureOtherThan(drawn);
    ASSERT_FALSE(marked.isNull()) << "the thumbs drew nothing";

    // The try that arms: its marks are taken back.
    before = lock->Errors().size();
    ASSERT_TRUE(HoldThumbs(QPointF(3, -2))) << lock->Errors().toStdString();
    const qsizetype held = lock->Errors().lastIndexOf("kapu: lock way out: holding");
    ASSERT_TRUE(lock->WaitForError("kapu: lock way out: panel shown", held)) << lock->Errors().toStdString();
    EXPECT_EQ(Said("kapu: lock way out: reset", held), 0) << lock->Errors().toStdString();
    Lift({1, 2});
    EXPECT_EQ(Picture(), marked) << "the armed try left marks";
    const std::map<QChar, QPointF> tiles = Tiles(before);
    ASSERT_EQ(tiles.size(), 12u) << lock->Errors().toStdString();
    int typed = 0;
    for (const QChar letter : {'Q', 'U', 'I', 'T'}) {
        desktop.Touch({{Action::Down, 30, tiles.at(letter)}});
        desktop.Touch({{Action::Up, 30, {}}});
        if (++typed < 4) {
            ASSERT_TRUE(lock->WaitForError(QString("kapu: lock way out: typed %1").arg(typed), before))
                << lock->Errors().toStdString();
        }
    }
    ASSERT_TRUE(lock->WaitForExit(test::kPatienceMs)) << lock->Errors().toStdString();
    EXPECT_EQ(lock->Process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lock->Process().exitCode(), 0);
    EXPECT_EQ(Said("kapu: lock way out: passed"), 1);
    // The last picture kept (the saves were kept too, before it) is the one the armed try left.
    const QStringList kept = QDir(lock->PicturesDir()).entryList({"*.png"}, QDir::Files, QDir::Time);
    ASSERT_FALSE(kept.isEmpty());
    EXPECT_EQ(QImage(lock->PicturesDir() + "/" + kept.first()).convertToFormat(QImage::Format_RGB32), marked);
}

// A palm over both places (its points landing with the second thumb) and a third finger during the hold
// reset the try at once; neither opens the panel, and two thumbs alone afterwards still do.
TEST_P(KdeWayOutTest, APalmAndAThirdFingerNeverOpenThePanel)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    ASSERT_NO_FATAL_FAILURE(Start());
    const qsizetype start = lock->Errors().size();
    Thumbs({}, 4);
    // KWin may take the palm's points for a gesture of its own and cancel them (idle then), or hand them on
    // (a reset, and idle once every finger is up).
    Lift({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(lock->WaitForError("kapu: lock way out: idle", start)) << lock->Errors().toStdString();
    EXPECT_EQ(Said("kapu: lock way out: holding", start), Said("kapu: lock way out: reset", start))
        << "a hold that was not reset:\n"
        << lock->Errors().toStdString();

    ASSERT_TRUE(HoldThumbs()) << lock->Errors().toStdString();
    const qsizetype before = lock->Errors().lastIndexOf("kapu: lock way out: holding");
    desktop.Touch({{Action::Down, 7, QPointF(480, 320)}});
    // The gate resets; or KWin takes the three fingers for a gesture of its own first and cancels them all.
    ASSERT_TRUE(test::WaitUntil([&] {
        const QString since = lock->Errors().mid(before);
        return since.contains("kapu: lock way out: reset") || since.contains("kapu: lock way out: idle");
    })) << lock->Errors().toStdString();
    desktop.Touch({{Action::Up, 7, {}}});
    Lift({1, 2});
    ASSERT_TRUE(lock->WaitForError("kapu: lock way out: idle", before)) << lock->Errors().toStdString();
    EXPECT_EQ(Said("kapu: lock way out: panel", start), 0) << lock->Errors().toStdString();

    ASSERT_TRUE(HoldThumbs()) << lock->Errors().toStdString();
    EXPECT_TRUE(lock->WaitForError("kapu: lock way out: panel shown", lock->Errors().lastIndexOf("holding")))
        << lock->Errors().toStdString();
    EXPECT_EQ(Said("kapu: lock way out: panel", start), 1) << lock->Errors().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Platforms, KdeWayOutTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Xwayland" : "Wayland";
                         });

}  // namespace
}  // namespace kapu

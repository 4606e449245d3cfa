// Real touch through the compositor: kwin_wayland headless, its fake input as the touchscreen (one
// connection for the whole test), the program on Wayland and on KWin's X server. What the fingers drew is
// read back from the program's own picture (Shift+F1 saves it): every pixel of each finger's path inked,
// and no ink where no finger went. Where the canvas lies on the screen is found the same way: by a tap.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <vector>

#include "support/desktop_session.h"
#include "support/program.h"
#include "support/wait.h"

namespace kapu {
namespace {

using test::DesktopSession;
using Action = DesktopSession::TouchAction;

// The pen's look on the fresh canvas (900 x 600 on a 1280 x 800 screen).
constexpr QRgb kInk = qRgb(223, 223, 223);  // white, the start-up colour
// How far from a finger's path its ink may lie: the start-up pen's half width, and the pixel an X server's
// rounding of a finger's place may add on either side.
constexpr int kReach = 4;
constexpr int kStep = 20;  // how far a finger moves between two reports

// A straight path on the canvas (canvas-window coordinates: origin at its top-left).
struct Path {
    QPoint from, to;
};

class KdeTouchTest : public ::testing::TestWithParam<bool> {
protected:
    KdeTouchTest() : desktop({DesktopSession::Shell::KWin, GetParam(), false, true}) {}

    // Starts the program and finds its canvas on the screen: where a tap in the screen's middle lands on it.
    void Start(bool lock = false)
    {
        ASSERT_TRUE(desktop.Running()) << desktop.Failure().toStdString();
        QStringList args{"--mute"};
        if (lock) args << "--lock";
        if (GetParam())
            args << "-platform"
                 << "xcb";
        QProcessEnvironment env = desktop.Environment();
        env.insert("KAPU_LOCK_TRACE", "1");
        env.insert("KAPU_STARTUP_TRACE", "0");
        program = std::make_unique<test::RunningProgram>(env, args, true);
        ASSERT_TRUE(program->Started());
        ASSERT_TRUE(program->WaitForError("kapu: first paint")) << program->Errors().toStdString();
        // KWin now and then drops the first touch after the one that first showed (seen on its X server,
        // under load, when the window took the very first tap): the canvas counts as found once a second
        // tap shows too.
        constexpr QPoint kTap(640, 400), kSecondTap(640, 460);
        const QRect first = TapUntilShown(kTap, {});
        ASSERT_FALSE(first.isEmpty()) << "no tap ever showed on the canvas:\n" << program->Errors().toStdString();
        origin = kTap - first.center();
        allowed.push_back({first.center(), first.center()});
        ASSERT_FALSE(TapUntilShown(kSecondTap, first).isEmpty()) << "a second tap never showed on the canvas:\n"
                                                                 << program->Errors().toStdString();
        const QPoint second = kSecondTap - origin;
        allowed.push_back({second, second});
    }
    // Taps the screen until the canvas shows more ink than `before`; the box around all the ink then. A tap
    // before KWin has the window on its screen goes to no window, and under load that comes well after the
    // program's first paint, even after the window takes keys (the saves): the taps go on for as long as
    // the patience lasts.
    QRect TapUntilShown(QPoint at, const QRect& before) const
    {
        QElapsedTimer patience;
        patience.start();
        do {
            if (!desktop.Touch({{Action::Down, 30, QPointF(at)}}) || !desktop.Touch({{Action::Up, 30, {}}})) return {};
            const QRect ink = InkBox(Canvas());
            if (!ink.isEmpty() && ink != before) return ink;
        } while (patience.elapsed() < test::kPatienceMs);
        return {};
    }
    // The canvas's picture, saved by the program (empty when no save came).
    QImage Canvas() const
    {
        const QString file = program->WorkDir() + "/KAPU1.BMP";
        QFile::remove(file);
        constexpr qint64 kBmpBytes = 54 + qint64{900} * 600 * 3;
        const auto save = [&] { desktop.Chord({test::evdev::kShift, test::evdev::kF1}); };
        if (!test::RetryUntil(
                save, [&] { return QFileInfo(file).size() == kBmpBytes; }, 3000))
            return {};
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // The box around the ink on the picture.
    static QRect InkBox(const QImage& picture)
    {
        QRect box;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == kInk) box |= QRect(x, y, 1, 1);
        return box;
    }
    QPointF Screen(QPoint p) const { return QPointF(origin + p); }
    // The fingers down at the paths' starts, then moved together one step a report, then lifted.
    bool Drag(const std::vector<Path>& paths, int firstFinger = 0) const
    {
        const auto report = [&](Action action, double along) {
            std::vector<DesktopSession::TouchPoint> points;
            for (std::size_t i = 0; i < paths.size(); ++i) {
                const QPointF a = paths[i].from, b = paths[i].to;
                points.push_back({action, firstFinger + static_cast<int>(i), Screen((a + (b - a) * along).toPoint())});
            }
            return desktop.Touch(points);
        };
        const double longest = std::hypot(paths[0].to.x() - paths[0].from.x(), paths[0].to.y() - paths[0].from.y());
        const int steps = std::max(1, static_cast<int>(longest / kStep));
        bool ok = report(Action::Down, 0);
        for (int s = 1; s <= steps; ++s) ok = report(Action::Move, double(s) / steps) && ok;
        return report(Action::Up, 1) && ok;
    }
    // How much of a path shows ink (sampled every pixel along it), 0..1.
    static double Inked(const QImage& area, const Path& path)
    {
        if (area.isNull()) return 0;
        const QPointF a = path.from, b = path.to;
        const int n = std::max(1, static_cast<int>(std::hypot(b.x() - a.x(), b.y() - a.y())));
        int inked = 0;
        for (int i = 0; i <= n; ++i) {
            const QPoint p = (a + (b - a) * (double(i) / n)).toPoint();
            if (area.pixel(p) == kInk) ++inked;
        }
        return double(inked) / (n + 1);
    }
    // Inked pixels farther than the pen's reach from every path and dot: strokes joined where no finger went.
    static int Strays(const QImage& area, const std::vector<Path>& paths)
    {
        const auto near = [&](QPoint p) {
            for (const Path& path : paths) {
                const QPointF a = path.from, b = path.to, d = b - a;
                const double length2 = QPointF::dotProduct(d, d);
                const double t =
                    length2 > 0 ? std::clamp(QPointF::dotProduct(QPointF(p) - a, d) / length2, 0.0, 1.0) : 0;
                const QPointF off = QPointF(p) - (a + d * t);
                if (std::hypot(off.x(), off.y()) <= kReach) return true;
            }
            return false;
        };
        int strays = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (area.pixel(x, y) == kInk && !near({x, y})) ++strays;
        return strays;
    }
    // Waits until every path shows whole; then what the canvas shows.
    QImage WaitForPaths(const std::vector<Path>& paths) const
    {
        QImage shot;
        test::WaitUntil([&] {
            shot = Canvas();
            return !shot.isNull() &&
                   std::all_of(paths.begin(), paths.end(), [&](const Path& p) { return Inked(shot, p) == 1.0; });
        });
        return shot;
    }
    // Every path drawn whole, and nothing but `drawn` (and the tap that found the canvas) anywhere.
    void ExpectDrawn(const std::vector<Path>& paths, const std::vector<Path>& drawn)
    {
        const QImage shot = WaitForPaths(paths);
        ASSERT_FALSE(shot.isNull()) << "the program saved no picture (its keys went elsewhere):\n"
                                    << program->Errors().toStdString() << desktop.Log().right(2000).toStdString();
        for (const Path& path : paths)
            EXPECT_EQ(Inked(shot, path), 1.0) << "path from " << path.from.x() << "," << path.from.y();
        std::vector<Path> all = allowed;
        all.insert(all.end(), drawn.begin(), drawn.end());
        EXPECT_EQ(Strays(shot, all), 0) << "ink where no finger went";
    }

    DesktopSession desktop;
    std::unique_ptr<test::RunningProgram> program;
    QPoint origin;              // the canvas's top-left on the screen
    std::vector<Path> allowed;  // what was drawn to find the canvas
};

TEST_P(KdeTouchTest, TwoFingersDrawTwoStrokesAtOnce)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<Path> paths{{{100, 150}, {700, 150}}, {{100, 450}, {700, 450}}};
    ASSERT_TRUE(Drag(paths));
    ExpectDrawn(paths, paths);
}

// A palm rests (its dot shows) while a finger paints a stroke beside it; the mouse then draws while a
// finger does, each its own line.
TEST_P(KdeTouchTest, APalmBlocksNothingAndTheMouseDrawsBesideAFinger)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    ASSERT_NO_FATAL_FAILURE(Start());
    const Path palm{{450, 250}, {450, 250}}, finger{{100, 100}, {700, 100}};
    ASSERT_TRUE(desktop.Touch({{Action::Down, 9, Screen(palm.from)}}));
    ASSERT_TRUE(test::WaitUntil([&] { return Inked(Canvas(), palm) == 1.0; })) << "the palm left no dot";
    ASSERT_TRUE(Drag({finger}));
    ExpectDrawn({finger}, {palm, finger});
    ASSERT_TRUE(desktop.Touch({{Action::Up, 9, {}}}));

    const Path mouse{{100, 500}, {700, 500}}, beside{{100, 400}, {700, 400}};
    ASSERT_TRUE(desktop.Pointer(Screen(mouse.from), true));
    ASSERT_TRUE(desktop.Touch({{Action::Down, 0, Screen(beside.from)}}));
    for (int x = beside.from.x() + kStep; x <= beside.to.x(); x += kStep) {
        ASSERT_TRUE(desktop.Pointer(Screen({x, mouse.from.y()})));
        ASSERT_TRUE(desktop.Touch({{Action::Move, 0, Screen({x, beside.from.y()})}}));
    }
    ASSERT_TRUE(desktop.Pointer(Screen(mouse.to), false));
    ASSERT_TRUE(desktop.Touch({{Action::Up, 0, {}}}));
    ExpectDrawn({mouse, beside}, {palm, finger, mouse, beside});
}

// The desktop cancels the touches halfway (as when it takes a gesture): what the fingers drew stays, and
// the next touch draws again.
TEST_P(KdeTouchTest, ACancelKeepsTheStrokes)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<Path> halves{{{100, 150}, {400, 150}}, {{100, 450}, {400, 450}}};
    ASSERT_TRUE(desktop.Touch({{Action::Down, 0, Screen(halves[0].from)}, {Action::Down, 1, Screen(halves[1].from)}}));
    for (int x = 100 + kStep; x <= 400; x += kStep)
        ASSERT_TRUE(desktop.Touch({{Action::Move, 0, Screen({x, 150})}, {Action::Move, 1, Screen({x, 450})}}));
    (void)WaitForPaths(halves);
    ASSERT_TRUE(desktop.CancelTouch());
    ASSERT_TRUE(desktop.Touch({{Action::Up, 0, {}}, {Action::Up, 1, {}}}));
    const std::vector<Path> after{{{100, 300}, {700, 300}}};
    ASSERT_TRUE(Drag(after, 2));
    std::vector<Path> all = halves;
    all.push_back(after[0]);
    ExpectDrawn(all, all);
}

// In the child lock, which on X11 grabs the pointer: every finger still draws once, as touch.
TEST_P(KdeTouchTest, InTheLockEveryFingerDrawsOnce)
{
    KAPU_REQUIRE_DESKTOP("kwin_wayland", "dbus-daemon");
    ASSERT_NO_FATAL_FAILURE(Start(true));
    ASSERT_TRUE(program->WaitForError(GetParam() ? "kapu: lock unknowable" : "kapu: lock held"))
        << program->Errors().toStdString();
    // The picture that found the canvas was saved by a key the lock got: its window is the active one, and
    // on X11 it holds its grabs.
    const std::vector<Path> paths{{{100, 150}, {700, 150}}, {{100, 450}, {700, 450}}};
    ASSERT_TRUE(Drag(paths));
    ExpectDrawn(paths, paths);
}

INSTANTIATE_TEST_SUITE_P(Program, KdeTouchTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "OnXwayland" : "OnWayland";
});

}  // namespace
}  // namespace kapu

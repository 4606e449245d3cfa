// The way out by touch on the real lock window, offscreen, through Qt's delivery from a test touchscreen:
// the gate's table of cases, the rings and the panel, the word tapped, the marks of an armed try taken back
// and those of a reset one kept, and a toddler's storm that leaves the lock running. The clock is the
// test's own: what the time does comes from Tick.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>

#include <QPointingDevice>
#include <QStatusBar>
#include <QTest>
#include <QWindow>
#include <map>

#include "app/main_frame.h"
#include "lock/qt/way_out_panel.h"
#include "lock/qt/way_out_ring.h"
#include "lock/qt/way_out_touch.h"
#include "support/toddler_storm.h"
#include "support/way_out_cases.h"
#include "view/qt/child_view_widget.h"

namespace kapu {
namespace {

using test::Ev;
using test::Where;

QPointingDevice* Touchscreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

class WayOutTouchTest : public ::testing::Test {
protected:
    WayOutTouchTest()
    {
        (void)Touchscreen();
        frame->ShowWindow();
        (void)QTest::qWaitForWindowExposed(frame.get());
        for (int i = 0; i < 200 && !View().HasCanvas(); ++i) QTest::qWait(5);
        window = frame->windowHandle();
        WayOut().SetClock([this] { return now; });
    }
    WayOutTouch& WayOut() const { return *frame->WayOut(); }
    const WayOutGate& Gate() const { return WayOut().Gate(); }
    CChildView& View() const { return frame->ViewWidget()->ChildView(); }
    std::vector<std::uint8_t> Pixels() const
    {
        const CanvasRef c = View().Canvas();
        return {c.pixels, c.pixels + c.ByteCount()};
    }
    // Logical pixels to the millimetre: the gate's are physical.
    double Mm() const { return Gate().PixelsPerMm() / window->devicePixelRatio(); }
    // A place's centre and an offset in millimetres, in the window's logical pixels.
    QPointF At(Where where, double dxMm = 0, double dyMm = 0) const
    {
        const qreal dpr = window->devicePixelRatio();
        GatePoint base{window->width() * dpr / 2, window->height() * dpr / 2};
        if (where == Where::TopLeft) base = Gate().PlaceCentre(GateCorner::TopLeft);
        if (where == Where::BottomRight) base = Gate().PlaceCentre(GateCorner::BottomRight);
        return QPointF(base.x, base.y) / dpr + QPointF(dxMm, dyMm) * Mm();
    }
    // One report of the touchscreen at `t`: `id` lands, moves or lifts (the others down stay), with the
    // contact's width where it is given. The window system speaks the screen's own pixels.
    void Report(std::int64_t t, int id, QEventPoint::State state, QPointF at = {}, double diameterMm = 0)
    {
        now = t;
        if (state == QEventPoint::State::Released) at = down[id];
        if (state != QEventPoint::State::Released) down[id] = at;
        const qreal dpr = window->devicePixelRatio();
        QList<QWindowSystemInterface::TouchPoint> points;
        for (const auto& [finger, place] : down) {
            QWindowSystemInterface::TouchPoint p;
            p.id = finger;
            p.state = finger == id ? state : QEventPoint::State::Stationary;
            const double side = finger == id && diameterMm > 0 ? diameterMm * Gate().PixelsPerMm() : 8;
            p.area = QRectF(place * dpr - QPointF(side / 2, side / 2), QSizeF(side, side));
            p.normalPosition = QPointF(place.x() / window->width(), place.y() / window->height());
            p.pressure = state == QEventPoint::State::Released ? 0 : 1;
            points.append(p);
        }
        if (state == QEventPoint::State::Released) down.erase(id);
        QWindowSystemInterface::handleTouchEvent<QWindowSystemInterface::SynchronousDelivery>(window, Touchscreen(),
                                                                                              points);
    }
    void Cancel(std::int64_t t)
    {
        now = t;
        down.clear();
        QWindowSystemInterface::handleTouchCancelEvent<QWindowSystemInterface::SynchronousDelivery>(window,
                                                                                                    Touchscreen());
    }
    void Tick(std::int64_t t)
    {
        now = t;
        WayOut().Tick();
    }
    // Two thumbs held from `t`, arming the gate at t + 3 s.
    void Arm(std::int64_t t)
    {
        Report(t, 1, QEventPoint::State::Pressed, At(Where::TopLeft));
        Report(t + 200, 2, QEventPoint::State::Pressed, At(Where::BottomRight));
        Tick(t + 3200);
    }
    void LiftAll(std::int64_t t)
    {
        while (!down.empty()) Report(t, down.begin()->first, QEventPoint::State::Released);
    }
    // A tap on the panel's tile showing `letter`.
    void TapLetter(char letter, std::int64_t t, int id = 10)
    {
        const WayOutPanel* panel = WayOut().Panel();
        ASSERT_TRUE(panel);
        const auto& tiles = Gate().Tiles();
        const auto it = std::find(tiles.begin(), tiles.end(), letter);
        ASSERT_NE(it, tiles.end());
        const QPointF at = panel->mapTo(frame.get(), panel->TileRects()[std::size_t(it - tiles.begin())].center());
        Report(t, id, QEventPoint::State::Pressed, at);
        Report(t + 80, id, QEventPoint::State::Released);
    }

    std::unique_ptr<CMainFrame> frame = std::make_unique<CMainFrame>(Beeper{}, FrameMode::ChildLock);
    QWindow* window = nullptr;
    std::int64_t now = 100000;
    std::map<int, QPointF> down;
};

class WayOutTouchCaseTest : public WayOutTouchTest, public ::testing::WithParamInterface<test::WayOutCase> {};

// The gate's table through the real window: the same cases arm it, the same do not.
TEST_P(WayOutTouchCaseTest, ArmsOnlyForTwoStillThumbsInTheCorners)
{
    const std::int64_t start = now;
    bool armed = false;
    for (const Ev& e : GetParam().events) {
        const std::int64_t t = start + e.t;
        const QPointF at = At(e.where, e.dxMm, e.dyMm);
        switch (e.kind) {
        case Ev::Down: Report(t, e.id, QEventPoint::State::Pressed, at, e.diameterMm); break;
        case Ev::Move: Report(t, e.id, QEventPoint::State::Updated, at, e.diameterMm); break;
        case Ev::Up: Report(t, e.id, QEventPoint::State::Released); break;
        case Ev::Cancel: Cancel(t); break;
        case Ev::Tick: Tick(t); break;
        }
        armed = armed || WayOut().Panel();
    }
    EXPECT_EQ(armed, GetParam().arms);
    EXPECT_TRUE(frame->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, WayOutTouchCaseTest, ::testing::ValuesIn(test::kWayOutCases),
                         [](const ::testing::TestParamInfo<test::WayOutCase>& info) { return info.param.name; });

// Nothing shows until both thumbs are down; then a ring round each fills over the hold, and the panel
// follows. The status line told the parent how, until the first touch.
TEST_F(WayOutTouchTest, TheRingsFillAndThePanelOpens)
{
    EXPECT_TRUE(WayOut().HintShown());
    EXPECT_TRUE(frame->statusBar()->findChild<QWidget*>("wayOutHint"));
    const WayOutRing* tl = WayOut().Ring(GateCorner::TopLeft);
    const WayOutRing* br = WayOut().Ring(GateCorner::BottomRight);
    Report(now, 1, QEventPoint::State::Pressed, At(Where::TopLeft));
    EXPECT_FALSE(WayOut().HintShown());
    EXPECT_FALSE(tl->isVisible());
    EXPECT_FALSE(br->isVisible());
    const std::int64_t second = now + 300;
    Report(second, 2, QEventPoint::State::Pressed, At(Where::BottomRight));
    EXPECT_TRUE(tl->isVisible());
    EXPECT_TRUE(br->isVisible());
    const QPointF apart = QRectF(tl->geometry()).center() - At(Where::TopLeft);
    EXPECT_LE(apart.manhattanLength(), 2);
    EXPECT_GE(tl->width(), 15 * Mm());
    Tick(second + 1500);
    EXPECT_DOUBLE_EQ(tl->Progress(), 0.5);
    EXPECT_DOUBLE_EQ(br->Progress(), 0.5);
    EXPECT_FALSE(WayOut().Panel());
    Tick(second + 3000);
    EXPECT_FALSE(tl->isVisible());
    const WayOutPanel* panel = WayOut().Panel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), frame->rect());
    ASSERT_EQ(panel->TileRects().size(), 12u);
    for (const QRectF& tile : panel->TileRects()) EXPECT_GE(tile.width(), 12 * Mm());
    EXPECT_EQ(panel->Title(),
              QString::fromUtf8("保護者の方へ: こどもロックを出るには Q U I T の順にタップしてください"));
}

// The word tapped on the panel leaves the lock as the typed word does; the mouse on the tiles does nothing.
TEST_F(WayOutTouchTest, TheWordTappedLeavesTheLock)
{
    Arm(now);
    LiftAll(now + 100);
    ASSERT_TRUE(WayOut().Panel());
    const WayOutPanel* panel = WayOut().Panel();
    const auto& tiles = Gate().Tiles();
    const QPointF q =
        panel->TileRects()[std::size_t(std::find(tiles.begin(), tiles.end(), 'Q') - tiles.begin())].center();
    QTest::mouseClick(window, Qt::LeftButton, {}, q.toPoint());
    EXPECT_EQ(Gate().Typed(), 0);
    for (const char letter : {'Q', 'U', 'I'}) TapLetter(letter, now + 500);
    EXPECT_EQ(Gate().Typed(), 3);
    EXPECT_TRUE(frame->isVisible());
    TapLetter('T', now + 500);
    EXPECT_FALSE(frame->isVisible());
}

// A wrong tile closes the panel, and what is under it draws again.
TEST_F(WayOutTouchTest, AWrongTileClosesThePanel)
{
    Arm(now);
    LiftAll(now + 100);
    TapLetter('Q', now + 500);
    const auto& tiles = Gate().Tiles();
    const char wrong = *std::find_if(tiles.begin(), tiles.end(), [](char c) { return c != 'U'; });
    TapLetter(wrong, now + 500);
    QCoreApplication::processEvents();
    EXPECT_FALSE(WayOut().Panel());
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(Gate().Stage(), GateStage::Idle);
}

// Where the places lie on the canvas (a small screen), the thumbs draw as any finger does: an armed try
// takes their marks back (the picture as it was before they landed, also a drawing under them), a reset
// one keeps them.
TEST_F(WayOutTouchTest, AnArmedTryTakesItsMarksBackAndAResetOneKeepsThem)
{
    const QRect canvas(frame->ViewWidget()->mapTo(frame.get(), QPoint(0, 0)), frame->ViewWidget()->size());
    if (!canvas.contains(At(Where::TopLeft, 6, 6).toPoint()) ||
        !canvas.contains(At(Where::BottomRight, -6, -6).toPoint()))
        GTEST_SKIP() << "the places lie beside the canvas on this screen (the small screen's run has them on it)";
    // A drawing first, through both places.
    QTest::mousePress(window, Qt::LeftButton, {}, At(Where::TopLeft, -3, 0).toPoint());
    QTest::mouseMove(window, At(Where::BottomRight, 3, 0).toPoint());
    QTest::mouseRelease(window, Qt::LeftButton, {}, At(Where::BottomRight, 3, 0).toPoint());
    const std::vector<std::uint8_t> before = Pixels();

    // Reset by a lift: the marks stay.
    Report(now, 1, QEventPoint::State::Pressed, At(Where::TopLeft));
    Report(now + 100, 2, QEventPoint::State::Pressed, At(Where::BottomRight));
    Report(now + 500, 1, QEventPoint::State::Updated, At(Where::TopLeft, 3, 3));
    Report(now + 2000, 2, QEventPoint::State::Released);
    Report(now + 2000, 1, QEventPoint::State::Released);
    Tick(now + 4000);
    EXPECT_FALSE(WayOut().Panel());
    const std::vector<std::uint8_t> kept = Pixels();
    EXPECT_NE(kept, before);

    // Armed: the picture is as it was before they landed, and what they do after draws nothing.
    now += 10000;
    Report(now, 1, QEventPoint::State::Pressed, At(Where::BottomRight, -2, -2));
    Report(now + 100, 2, QEventPoint::State::Pressed, At(Where::TopLeft, 1, 2));
    Report(now + 500, 2, QEventPoint::State::Updated, At(Where::TopLeft, 4, 2));
    Report(now + 800, 1, QEventPoint::State::Updated, At(Where::BottomRight, 1, -2));
    EXPECT_NE(Pixels(), kept);
    Tick(now + 3100);
    ASSERT_TRUE(WayOut().Panel());
    EXPECT_EQ(Pixels(), kept);
    Report(now + 3200, 1, QEventPoint::State::Updated, At(Where::BottomRight, 2, -2));
    LiftAll(now + 3300);
    EXPECT_EQ(Pixels(), kept);
}

// 10^5 frames of a toddler's storm through the real window: the panel never opens, the lock runs on, and
// the storm drew.
TEST_F(WayOutTouchTest, AToddlersStormLeavesTheLockRunning)
{
    const std::vector<std::uint8_t> fresh = Pixels();
    const GatePoint tl = Gate().PlaceCentre(GateCorner::TopLeft), br = Gate().PlaceCentre(GateCorner::BottomRight);
    const qreal dpr = window->devicePixelRatio();
    test::ToddlerStorm storm(4711, qRound(window->width() * dpr), qRound(window->height() * dpr), Gate().PixelsPerMm(),
                             {{tl.x, tl.y}, {br.x, br.y}});
    int panels = 0;
    const std::int64_t start = now;
    for (int f = 0; f < 100000; ++f) {
        const test::StormFrame frameOfStorm = storm.Next();
        const std::int64_t t = start + frameOfStorm.at;
        if (frameOfStorm.cancel) Cancel(t);
        for (const test::StormPoint& p : frameOfStorm.points) {
            const QEventPoint::State state = p.action == test::StormPoint::Action::Down ? QEventPoint::State::Pressed
                                             : p.action == test::StormPoint::Action::Move
                                                 ? QEventPoint::State::Updated
                                                 : QEventPoint::State::Released;
            Report(t, p.id, state, QPointF(p.x, p.y) / window->devicePixelRatio(), p.diameterMm);
        }
        Tick(t);
        panels += WayOut().Panel() != nullptr;
        if (f % 500 == 0) QCoreApplication::processEvents();
    }
    EXPECT_EQ(panels, 0);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_NE(Pixels(), fresh);
    std::printf("storm on the window: %d landings (%d drawn to the places, %d palms, up to %d at once)\n",
                storm.Landings(), storm.LandingsOnPlaces(), storm.Palms(), storm.MostAtOnce());
}

}  // namespace
}  // namespace kapu

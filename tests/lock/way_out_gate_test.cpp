// The way out by touch, event by event: what arms it and what does not, the panel's word, its time and
// the cool-down; then a toddler's storm of touches that never arms it and random taps that never pass it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <random>
#include <vector>

#include "lock/way_out_gate.h"
#include "support/toddler_storm.h"
#include "support/way_out_cases.h"

namespace kapu {
namespace {

// A 15.6" laptop's screen: 1920 x 1080 pixels on 344 x 194 mm.
constexpr GateScreen kLaptop{1920, 1080, 344, 194};

using test::Ev;
using test::Where;
using Case = test::WayOutCase;

GatePoint At(const WayOutGate& gate, Where where, double dxMm, double dyMm, double diameterMm)
{
    GatePoint base{kLaptop.width / 2.0, kLaptop.height / 2.0};
    if (where == Where::TopLeft) base = gate.PlaceCentre(GateCorner::TopLeft);
    if (where == Where::BottomRight) base = gate.PlaceCentre(GateCorner::BottomRight);
    return {base.x + dxMm * gate.PixelsPerMm(), base.y + dyMm * gate.PixelsPerMm(), diameterMm};
}

// Runs the events; whether it armed, and what was asked on the way.
struct Outcome {
    bool armed = false;
    int kept = 0, takenBack = 0;
};

Outcome Play(WayOutGate& gate, const std::vector<Ev>& events)
{
    Outcome run;
    for (const Ev& e : events) {
        const GatePoint p = At(gate, e.where, e.dxMm, e.dyMm, e.diameterMm);
        GateStep step;
        switch (e.kind) {
        case Ev::Down: step = gate.Down(e.id, p, e.t); break;
        case Ev::Move: step = gate.Move(e.id, p, e.t); break;
        case Ev::Up: step = gate.Up(e.id, e.t); break;
        case Ev::Cancel: step = gate.Cancel(e.t); break;
        case Ev::Tick: step = gate.Tick(e.t); break;
        }
        run.kept += step.keepPicture;
        run.takenBack += step.takeBack;
        run.armed = run.armed || gate.PanelShown();
    }
    return run;
}

class WayOutGateCaseTest : public ::testing::TestWithParam<Case> {};

TEST_P(WayOutGateCaseTest, ArmsOnlyForTwoStillThumbsInTheCorners)
{
    WayOutGate gate(kLaptop, 7);
    const Outcome run = Play(gate, GetParam().events);
    EXPECT_EQ(run.armed, GetParam().arms);
    // A try that armed takes back its fingers' marks, once; one that did not takes nothing back.
    EXPECT_EQ(run.takenBack, GetParam().arms ? 1 : 0);
    if (GetParam().arms) {
        EXPECT_GE(run.kept, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WayOutGateCaseTest, ::testing::ValuesIn(test::kWayOutCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// The places are fingertips in millimetres on every screen, in from both edges, and a screen that gives no
// size of its own (or one that cannot be) is taken at the standard density.
TEST(WayOutGateTest, ThePlacesAreSizedInMillimetres)
{
    struct Screen {
        GateScreen screen;
        double pxPerMm;
    };
    for (const Screen& s : {Screen{kLaptop, 1920 / 344.0 / 2 + 1080 / 194.0 / 2},
                            Screen{{3840, 2160, 344, 194}, 3840 / 344.0 / 2 + 2160 / 194.0 / 2},
                            Screen{{1920, 1080, 0, 0}, 96 / 25.4}, Screen{{1920, 1080, 160, 90}, 12.0},
                            Screen{{1920, 1080, 1600, 900}, 96 / 25.4},  // made-up millimetres: 1.2 px/mm
                            Screen{{1280, 800, 10, 10}, 96 / 25.4}}) {   // pixels far from square
        const WayOutGate gate(s.screen, 1);
        EXPECT_NEAR(gate.PixelsPerMm(), s.pxPerMm, 1e-9) << s.screen.width << "x" << s.screen.height;
        const GatePoint tl = gate.PlaceCentre(GateCorner::TopLeft), br = gate.PlaceCentre(GateCorner::BottomRight);
        EXPECT_NEAR(tl.x, 20 * s.pxPerMm, 1e-9);
        EXPECT_NEAR(tl.y, 20 * s.pxPerMm, 1e-9);
        EXPECT_NEAR(s.screen.width - br.x, 20 * s.pxPerMm, 1e-9);
        EXPECT_NEAR(s.screen.height - br.y, 20 * s.pxPerMm, 1e-9);
        EXPECT_NEAR(gate.PlaceRadius(), 7.5 * s.pxPerMm, 1e-9);
        EXPECT_GE(gate.TileSide(), 12 * s.pxPerMm);
    }
}

// The rings are shown from the second landing only, and fill over the hold.
TEST(WayOutGateTest, TheRingsFillFromTheSecondLanding)
{
    WayOutGate gate(kLaptop, 1);
    EXPECT_TRUE(gate.Down(1, gate.PlaceCentre(GateCorner::TopLeft), 0).keepPicture);
    EXPECT_EQ(gate.Stage(), GateStage::Landing);
    EXPECT_EQ(gate.HoldProgress(400), 0);
    EXPECT_TRUE(gate.Down(2, gate.PlaceCentre(GateCorner::BottomRight), 500).show);
    EXPECT_EQ(gate.Stage(), GateStage::Holding);
    EXPECT_DOUBLE_EQ(gate.HoldProgress(2000), 0.5);
    EXPECT_EQ(gate.NextTick(), 3500);
    const GateStep reset = gate.Up(1, 2000);
    EXPECT_TRUE(reset.show);  // the rings go
    EXPECT_FALSE(reset.takeBack);
    EXPECT_EQ(gate.Stage(), GateStage::Spent);
    EXPECT_EQ(gate.NextTick(), std::nullopt);
    gate.Up(2, 2100);
    EXPECT_EQ(gate.Stage(), GateStage::Idle);
}

// Arms the gate at `now` with two thumbs (and lifts them): the panel is open 3 s later.
std::int64_t Arm(WayOutGate& gate, std::int64_t now)
{
    gate.Down(1, gate.PlaceCentre(GateCorner::TopLeft), now);
    gate.Down(2, gate.PlaceCentre(GateCorner::BottomRight), now + 200);
    const GateStep step = gate.Tick(now + 3200);
    EXPECT_TRUE(step.takeBack);
    gate.Up(1, now + 3300);
    gate.Up(2, now + 3300);
    return now + 3300;
}

int TileOf(const WayOutGate& gate, char letter)
{
    for (int i = 0; i < WayOutGate::kTileCount; ++i)
        if (gate.Tiles()[static_cast<std::size_t>(i)] == letter) return i;
    return -1;
}

// A tile that is none of the word's next letter.
int WrongTile(const WayOutGate& gate)
{
    for (int i = 0; i < WayOutGate::kTileCount; ++i)
        if (gate.Tiles()[static_cast<std::size_t>(i)] != WayOutGate::kWord[static_cast<std::size_t>(gate.Typed())])
            return i;
    return -1;
}

TEST(WayOutGateTest, TheWordTappedLeaves)
{
    WayOutGate gate(kLaptop, 3);
    std::int64_t now = Arm(gate, 0);
    ASSERT_EQ(gate.Stage(), GateStage::Panel);
    // Twelve different letters, the word's among them.
    std::array<char, 12> sorted = gate.Tiles();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    for (const char letter : WayOutGate::kWord) EXPECT_GE(TileOf(gate, letter), 0) << letter;
    EXPECT_EQ(gate.PanelMsLeft(now), 20000 - 100);
    for (const char letter : {'Q', 'U', 'I'}) {
        const GateStep step = gate.Tap(TileOf(gate, letter), now += 800);
        EXPECT_TRUE(step.show);
        EXPECT_FALSE(step.leave);
    }
    EXPECT_EQ(gate.Typed(), 3);
    EXPECT_FALSE(gate.Tap(-1, now).leave);  // beside the tiles: nothing
    EXPECT_TRUE(gate.Tap(TileOf(gate, 'T'), now + 500).leave);
    EXPECT_FALSE(gate.PanelShown());
}

TEST(WayOutGateTest, AWrongTileOrTheTimeClosesThePanel)
{
    WayOutGate gate(kLaptop, 3);
    std::int64_t now = Arm(gate, 0);
    gate.Tap(TileOf(gate, 'Q'), now + 100);
    const GateStep wrong = gate.Tap(WrongTile(gate), now + 200);
    EXPECT_TRUE(wrong.show);
    EXPECT_FALSE(wrong.leave);
    EXPECT_EQ(gate.Stage(), GateStage::Idle);

    now = Arm(gate, now + 1000);
    ASSERT_EQ(gate.Stage(), GateStage::Panel);
    EXPECT_EQ(gate.NextTick(), now - 100 + 20000);  // opened 100 ms before the thumbs lifted
    gate.Tap(TileOf(gate, 'Q'), now + 19000);
    EXPECT_FALSE(gate.Tick(now + 19899).show);
    EXPECT_TRUE(gate.Tick(now + 19900).show);
    EXPECT_FALSE(gate.PanelShown());
    EXPECT_FALSE(gate.Tap(TileOf(gate, 'U'), now + 19950).leave);  // too late: closed
}

// Three failed panels within five minutes: the next arming is refused for a minute after the third, and
// the panel says so instead; then the word works again. Failures spread wider refuse nothing.
TEST(WayOutGateTest, ThreeFailuresWithinFiveMinutesRefuseArmingForAMinute)
{
    WayOutGate gate(kLaptop, 5);
    std::int64_t now = 0;
    for (int i = 0; i < 3; ++i) {
        now = Arm(gate, now + 60000);  // the first failure at 1:03, the third at 3:03 + 20 s
        ASSERT_EQ(gate.Stage(), GateStage::Panel) << i;
        if (i < 2)
            gate.Tap(WrongTile(gate), now);
        else
            gate.Tick(now += 20000);  // the time, the third time
    }
    const std::int64_t third = now;
    now = Arm(gate, now + 1000);
    EXPECT_EQ(gate.Stage(), GateStage::Refused);
    EXPECT_TRUE(gate.PanelShown());
    EXPECT_EQ(gate.RefusedMsLeft(now), third + 60000 - now);
    EXPECT_FALSE(gate.Tap(TileOf(gate, 'Q'), now).leave);  // any tap closes the refusal
    EXPECT_EQ(gate.Stage(), GateStage::Idle);
    now = Arm(gate, third + 60000 - 3300 - 1);  // armed 1 ms before the minute is out
    EXPECT_EQ(gate.Stage(), GateStage::Refused);
    gate.Tick(now + WayOutGate::kRefusedNoticeMs);  // the refusal goes by itself
    EXPECT_EQ(gate.Stage(), GateStage::Idle);
    now = Arm(gate, third + 60000);
    ASSERT_EQ(gate.Stage(), GateStage::Panel);
    for (const char letter : WayOutGate::kWord) now += 300, gate.Tap(TileOf(gate, letter), now);
    EXPECT_EQ(gate.Stage(), GateStage::Idle);

    WayOutGate spread(kLaptop, 5);
    now = 0;
    for (int i = 0; i < 6; ++i) {  // one every 2:40: never three within five minutes
        now = Arm(spread, now + 160000);
        ASSERT_EQ(spread.Stage(), GateStage::Panel) << i;
        spread.Tap(WrongTile(spread), now);
    }
}

// 10^5 frames of a toddler's touches, half their landings drawn to the places: the gate never arms. What
// the storm got to is counted, so that a storm that stopped trying would show.
TEST(WayOutGateStormTest, AToddlersStormNeverArms)
{
    WayOutGate gate(kLaptop, 11);
    const GatePoint tl = gate.PlaceCentre(GateCorner::TopLeft), br = gate.PlaceCentre(GateCorner::BottomRight);
    test::ToddlerStorm storm(2027, kLaptop.width, kLaptop.height, gate.PixelsPerMm(), {{tl.x, tl.y}, {br.x, br.y}});
    int tries = 0, holds = 0, armed = 0;
    double closest = 0;
    for (int f = 0; f < 100000; ++f) {
        const test::StormFrame frame = storm.Next();
        if (frame.cancel) gate.Cancel(frame.at);
        for (const test::StormPoint& p : frame.points) {
            const GatePoint at{p.x, p.y, p.diameterMm};
            const GateStage before = gate.Stage();
            if (p.action == test::StormPoint::Action::Down) gate.Down(p.id, at, frame.at);
            if (p.action == test::StormPoint::Action::Move) gate.Move(p.id, at, frame.at);
            if (p.action == test::StormPoint::Action::Up) gate.Up(p.id, frame.at);
            tries += before != GateStage::Landing && gate.Stage() == GateStage::Landing;
            holds += before != GateStage::Holding && gate.Stage() == GateStage::Holding;
        }
        gate.Tick(frame.at);
        closest = std::max(closest, gate.HoldProgress(frame.at));
        if (gate.PanelShown()) {
            ++armed;
            gate.Dismiss(frame.at);
            gate.Tick(frame.at + WayOutGate::kPanelMs);
        }
    }
    EXPECT_EQ(armed, 0);
    std::printf(
        "storm: %d landings (%d drawn to the places, %d palms, up to %d at once, %d cancels); %d tries "
        "began, %d reached both places, the longest hold %.0f%% of the time\n",
        storm.Landings(), storm.LandingsOnPlaces(), storm.Palms(), storm.MostAtOnce(), storm.Cancels(), tries, holds,
        closest * 100);
    EXPECT_GT(storm.LandingsOnPlaces(), 1000);
    EXPECT_EQ(storm.MostAtOnce(), test::ToddlerStorm::kMaxContacts);
    EXPECT_GT(tries, 10);  // it got as far as a try now and then
}

// Random taps on the panel, a toddler's (1 to 5 tiles at once, 2 to 10 taps a second), on 1000 panels the
// gate opened as an adult arms it: none is passed, and the cool-down lets at most three a five minutes.
TEST(WayOutGateStormTest, RandomTapsNeverPassThePanel)
{
    WayOutGate gate(kLaptop, 13);
    std::mt19937 random(99);
    std::int64_t now = 0;
    int panels = 0, refused = 0, taps = 0;
    std::vector<std::int64_t> opened;
    while (panels < 1000) {
        now = Arm(gate, now + std::uniform_int_distribution<int>(0, 10000)(random));
        if (gate.Stage() == GateStage::Refused) {
            ++refused;
            gate.Dismiss(now);
            continue;
        }
        ASSERT_EQ(gate.Stage(), GateStage::Panel);
        ++panels;
        opened.push_back(now);
        while (gate.Stage() == GateStage::Panel) {
            now += std::uniform_int_distribution<int>(100, 500)(random);
            const int together = std::uniform_int_distribution<int>(1, 5)(random);
            for (int i = 0; i < together && gate.Stage() == GateStage::Panel; ++i, ++taps)
                ASSERT_FALSE(gate.Tap(std::uniform_int_distribution<int>(0, 11)(random), now).leave);
            gate.Tick(now);
        }
    }
    for (std::size_t i = 3; i < opened.size(); ++i) EXPECT_GT(opened[i] - opened[i - 3], WayOutGate::kRefusedMs) << i;
    std::printf("tiles: %d panels, %d taps, %d armings refused, %.1f simulated hours\n", panels, taps, refused,
                now / 3.6e6);
}

}  // namespace
}  // namespace kapu

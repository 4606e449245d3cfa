/*
 * Runs the touch way out as a state machine: touch, tap and time events go in, and each hands back
 * a step for the caller to carry out. The events call Tick first, so a deadline already past
 * changes the stage before the event itself is judged. A good try passes from Idle through Landing
 * and Holding to Arm, which opens the panel where Tap checks the letters. Reset ends tries and
 * panels alike, and uses m_down to tell whether a new try may start. Failures and the refusal
 * outlast a reset.
 */
#include "lock/way_out_gate.h"

#include <algorithm>
#include <cmath>

namespace kapu {
namespace {

// A screen that gives no size of its own, or one that cannot be (a projector's, a virtual one's), is taken
// at the standard density of 96 pixels to the inch.
constexpr double kStandardPxPerMm = 96 / 25.4;
constexpr double kPlausiblePxPerMm[] = {1.5, 40};  // 38 to 1000 pixels to the inch
// Pixels that are not square by more than this say the millimetres are made up.
constexpr double kSquareEnough = 1.25;

// Pixels per millimetre, averaged over both axes. 1920 x 1080 pixels on 480 x 270 mm give 4 on
// each axis, so 4; on 640 x 270 mm they give 3 and 4, a ratio of 1.33, and the standard 3.78 is
// taken.
double DensityOf(const GateScreen& s)
{
    // Checked first, so that nothing below divides by zero.
    if (s.width <= 0 || s.height <= 0 || s.widthMm <= 0 || s.heightMm <= 0) return kStandardPxPerMm;
    const double x = s.width / s.widthMm, y = s.height / s.heightMm;
    const double ratio = std::max(x, y) / std::min(x, y);
    const double mean = (x + y) / 2;
    if (ratio > kSquareEnough || mean < kPlausiblePxPerMm[0] || mean > kPlausiblePxPerMm[1]) return kStandardPxPerMm;
    return mean;
}

// The letters the word is hidden among: none that reads as one of its own in another shape.
constexpr char kOthers[] = "ABCDEFGHJKLMNPRSVWXYZ";

}  // namespace

// Xorshift never leaves a state of zero, so a seed of 0 becomes 1.
WayOutGate::WayOutGate(const GateScreen& screen, std::uint32_t seed) : m_random(seed ? seed : 1) { SetScreen(screen); }

void WayOutGate::SetScreen(const GateScreen& screen)
{
    m_screen = screen;
    m_pxPerMm = DensityOf(screen);
    // The landing points are in the old screen's pixels and cannot be measured against the new
    // one. An open panel or refusal does not depend on them and goes on.
    if (m_stage == GateStage::Landing || m_stage == GateStage::Holding) Reset();
}

GatePoint WayOutGate::PlaceCentre(GateCorner corner) const
{
    // At 4 pixels to the millimetre the inset is 80 pixels: on 1920 x 1080 the centres are (80,
    // 80) and (1840, 1000).
    const double inset = kPlaceInsetMm * m_pxPerMm;
    if (corner == GateCorner::TopLeft) return {inset, inset};
    return {m_screen.width - inset, m_screen.height - inset};
}

double WayOutGate::Mm(const GatePoint& a, const GatePoint& b) const
{
    return std::hypot(a.x - b.x, a.y - b.y) / m_pxPerMm;
}

std::optional<GateCorner> WayOutGate::PlaceOf(const GatePoint& p) const
{
    // The rim counts as inside. On a screen so small that the places overlap, top left wins.
    for (const GateCorner corner : {GateCorner::TopLeft, GateCorner::BottomRight})
        if (Mm(p, PlaceCentre(corner)) <= kPlaceMm / 2.0) return corner;
    return std::nullopt;
}

WayOutGate::Finger* WayOutGate::Find(int id)
{
    const auto it = std::find_if(m_down.begin(), m_down.end(), [id](const Finger& f) { return f.id == id; });
    return it == m_down.end() ? nullptr : &*it;
}

GateStep WayOutGate::Reset()
{
    // Nothing taken back: what the fingers drew stays, as any finger's does.
    const bool shown = m_stage == GateStage::Holding;
    // Fingers may still be down here, for example those that armed a panel which has just closed;
    // Up then turns Spent into Idle with the last lift.
    m_stage = m_down.empty() ? GateStage::Idle : GateStage::Spent;
    m_firstPlace.reset();
    GateStep step;
    step.show = shown;
    return step;
}

GateStep WayOutGate::Down(int id, const GatePoint& p, std::int64_t now)
{
    Tick(now);
    // Replaced in place, so that one id never counts as two fingers in the size checks below.
    if (Finger* again = Find(id)) {  // its lift went missing: it lands anew
        *again = {id, p, now};
    } else {
        m_down.push_back({id, p, now});
    }
    const bool palm = p.diameterMm >= kPalmMm;
    switch (m_stage) {
    case GateStage::Idle:
        // A touch that landed while the panel was open may still be listed, so the stage alone
        // does not prove that this finger is the first. An unknown diameter is 0 and passes as a
        // finger.
        if (m_down.size() != 1 || palm) {
            m_stage = GateStage::Spent;
            return {};
        }
        m_firstPlace = PlaceOf(p);
        if (!m_firstPlace) {
            m_stage = GateStage::Spent;  // a finger elsewhere: whatever comes while it is down is not a try
            return {};
        }
        m_stage = GateStage::Landing;
        m_landed = now;
        return GateStep{.keepPicture = true};
    case GateStage::Landing: {
        const std::optional<GateCorner> place = PlaceOf(p);
        // The size check also catches the first finger landing again under its own id, which
        // leaves one entry.
        if (m_down.size() != 2 || palm || !place || *place == *m_firstPlace || now - m_landed > kLandingMs)
            return Reset();
        m_stage = GateStage::Holding;
        // The hold counts from the second landing: fingers down at 0 and 800 ms arm at 3800.
        m_landed = now;
        return GateStep{.show = true};
    }
    case GateStage::Holding: return Reset();  // a third touch
    case GateStage::Spent:
    case GateStage::Panel:
    case GateStage::Refused: break;
    }
    return {};
}

GateStep WayOutGate::Move(int id, const GatePoint& p, std::int64_t now)
{
    // The hold may complete on this very event, so Tick's step is kept and returned once the stage
    // is no longer Landing or Holding.
    GateStep step = Tick(now);
    Finger* finger = Find(id);
    if (!finger) return step;
    if (m_stage != GateStage::Landing && m_stage != GateStage::Holding) return step;
    // Measured from the landing point, which no move updates, so a slow creep adds up to a drift
    // too.
    if (Mm(p, finger->landed) > kDriftMm || p.diameterMm >= kPalmMm) return Reset();
    return step;
}

GateStep WayOutGate::Up(int id, std::int64_t now)
{
    GateStep step = Tick(now);
    const auto it = std::find_if(m_down.begin(), m_down.end(), [id](const Finger& f) { return f.id == id; });
    if (it == m_down.end()) return step;
    // Erased before Reset, which looks at what is left in m_down.
    m_down.erase(it);
    if (m_stage == GateStage::Landing || m_stage == GateStage::Holding) return Reset();
    if (m_stage == GateStage::Spent && m_down.empty()) m_stage = GateStage::Idle;
    return step;
}

GateStep WayOutGate::Cancel(std::int64_t now)
{
    Tick(now);
    // Emptied first, so that Reset goes straight to Idle. An open panel or refusal outlives the
    // cancel.
    m_down.clear();
    if (m_stage == GateStage::Landing || m_stage == GateStage::Holding || m_stage == GateStage::Spent) return Reset();
    return {};
}

GateStep WayOutGate::Tick(std::int64_t now)
{
    switch (m_stage) {
    case GateStage::Landing:
        if (now - m_landed > kLandingMs) return Reset();
        break;
    case GateStage::Holding:
        if (now - m_landed >= kHoldMs) return Arm(now);
        break;
    case GateStage::Panel:
        if (now >= m_panelEnds) return Fail(now);
        break;
    case GateStage::Refused:
        if (now >= m_panelEnds) return Reset();
        break;
    case GateStage::Idle:
    case GateStage::Spent: break;
    }
    return {};
}

GateStep WayOutGate::Arm(std::int64_t now)
{
    GateStep step{.takeBack = true, .show = true};
    std::erase_if(m_failures, [now](std::int64_t t) { return now - t >= kFailureWindowMs; });
    // The refusal is met after the full hold, and trying again does not lengthen it.
    if (now < m_refusedUntil) {
        m_stage = GateStage::Refused;
        m_panelEnds = now + kRefusedNoticeMs;
        return step;
    }
    m_stage = GateStage::Panel;
    m_typed = 0;
    m_panelEnds = now + kPanelMs;
    Shuffle();
    return step;
}

GateStep WayOutGate::Fail(std::int64_t now)
{
    // Old failures go before the new one is counted. Failures at 0, 2 and 4 minutes make three and
    // refuse arming until minute 5; at 0, 2 and 5 minutes the first has just expired and two
    // remain.
    std::erase_if(m_failures, [now](std::int64_t t) { return now - t >= kFailureWindowMs; });
    m_failures.push_back(now);
    if (static_cast<int>(m_failures.size()) >= kFailuresToRefuse) {
        m_refusedUntil = now + kRefusedMs;
        m_failures.clear();  // the refusal is their whole consequence
    }
    // Reset reports a change for a hold alone, so the panel's closing is set here.
    GateStep step = Reset();
    step.show = true;
    return step;
}

GateStep WayOutGate::Tap(int index, std::int64_t now)
{
    GateStep step = Tick(now);
    if (m_stage == GateStage::Refused) return Dismiss(now);
    // A tap outside the tiles is ignored rather than counted as a failure. One that comes at the
    // deadline finds the panel already failed by Tick, and is not counted twice.
    if (m_stage != GateStage::Panel || index < 0 || index >= kTileCount) return step;
    // m_typed stays below the word's length here: Arm zeroes it, and the last letter leaves the
    // Panel stage.
    if (m_tiles[static_cast<std::size_t>(index)] != kWord[static_cast<std::size_t>(m_typed)]) return Fail(now);
    if (++m_typed < static_cast<int>(kWord.size())) return GateStep{.show = true};
    GateStep leave = Reset();
    leave.show = true;
    leave.leave = true;
    return leave;
}

GateStep WayOutGate::Dismiss(std::int64_t now)
{
    Tick(now);
    if (m_stage != GateStage::Refused) return {};
    GateStep step = Reset();
    step.show = true;
    return step;
}

double WayOutGate::HoldProgress(std::int64_t now) const
{
    if (m_stage != GateStage::Holding) return 0;
    // Clamped because the time asked about may lie past the hold's end before Tick has run.
    return std::clamp(static_cast<double>(now - m_landed) / kHoldMs, 0.0, 1.0);
}

std::int64_t WayOutGate::PanelMsLeft(std::int64_t now) const
{
    return m_stage == GateStage::Panel ? std::max<std::int64_t>(m_panelEnds - now, 0) : 0;
}

std::int64_t WayOutGate::RefusedMsLeft(std::int64_t now) const
{
    return std::max<std::int64_t>(m_refusedUntil - now, 0);
}

std::optional<std::int64_t> WayOutGate::NextTick() const
{
    switch (m_stage) {
    // Landing ends after its limit and the other stages on theirs, hence the extra millisecond: a
    // Tick at exactly m_landed + kLandingMs would change nothing.
    case GateStage::Landing: return m_landed + kLandingMs + 1;
    case GateStage::Holding: return m_landed + kHoldMs;
    case GateStage::Panel:
    case GateStage::Refused: return m_panelEnds;
    case GateStage::Idle:
    case GateStage::Spent: break;
    }
    return std::nullopt;
}

void WayOutGate::Shuffle()
{
    // The word's letters and eight others, each once, in an order a child cannot learn by heart.
    const auto next = [this] {
        m_random ^= m_random << 13;  // xorshift32: enough to shuffle twelve tiles
        m_random ^= m_random >> 17;
        m_random ^= m_random << 5;
        return m_random;
    };
    // The - 1 drops the string's closing zero, which would otherwise become a blank tile.
    std::vector<char> others(std::begin(kOthers), std::end(kOthers) - 1);
    std::size_t i = 0;
    for (const char letter : kWord) m_tiles[i++] = letter;
    while (i < m_tiles.size()) {
        const std::size_t pick = next() % others.size();
        m_tiles[i++] = others[pick];
        // Taken out once used, so that no letter comes twice.
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // Fisher-Yates from the last tile down: each swaps with itself or one before it, which spreads
    // the word's letters from the first four tiles over the panel.
    for (std::size_t k = m_tiles.size() - 1; k > 0; --k) std::swap(m_tiles[k], m_tiles[next() % (k + 1)]);
}

}  // namespace kapu

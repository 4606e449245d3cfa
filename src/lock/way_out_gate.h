// The child lock's way out by touch, for a device with no keyboard at hand: an adult's two hands pass it,
// a child's do not. Two stages, both needed:
//  1. Arm: two fingers held still on the two places in opposite corners (top left, bottom right), landing
//     within a second of each other, held three seconds, with nothing else on the screen. A third touch
//     anywhere, a lift, a drift, a cancel, a touch the size of a palm resets it, and the next try starts
//     when every finger is up. When it arms, the marks the two fingers drew are taken back.
//  2. Prove: a panel asks for the word, Q U I T, tapped among twelve shuffled letter tiles within 20 s. A
//     wrong tile or the time closes it; after three failed panels within five minutes arming is refused for
//     a minute (the panel says so instead).
// A hold alone is beaten by a determined older child, a reading task alone is found by a palm; together
// they are what adults pass and toddlers do not.
//
// Plain state: the caller feeds it the touch points by id, in physical pixels of the screen the lock
// fills, with the time in milliseconds of a steady clock, and does what each step asks. Geometry is in
// millimetres from the screen's physical size, so that the places are the size of a fingertip everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kapu {

// The screen the lock fills: its size in physical pixels and in millimetres (zero or implausible when the
// screen does not say: a standard density is taken then).
struct GateScreen {
    int width = 0, height = 0;
    double widthMm = 0, heightMm = 0;
};

struct GatePoint {
    double x = 0, y = 0;
    // The contact's larger diameter in millimetres, where the touchscreen tells it; 0 when not.
    double diameterMm = 0;
};

enum class GateStage {
    Idle,     // nothing under way: a finger that lands alone on a place starts a try
    Landing,  // one finger on a place, the other awaited
    Holding,  // both fingers on their places: the rings fill
    Spent,    // the try was reset: nothing starts until every finger is up
    Panel,    // armed: the panel asks for the word
    Refused,  // armed during the cool-down: the panel says to wait
};

enum class GateCorner { TopLeft, BottomRight };

// What the caller is to do after an event.
struct GateStep {
    bool keepPicture = false;  // a try began: keep the picture as it is, to take the fingers' marks back
    bool takeBack = false;     // armed: the two fingers' strokes end, and the kept picture comes back
    bool show = false;         // what shows changed (the rings, the panel's letters, its opening or closing)
    bool leave = false;        // the word was tapped: leave the lock as the typed word does
};

class WayOutGate {
public:
    static constexpr int kPlaceMm = 15;          // a place's diameter
    static constexpr int kPlaceInsetMm = 20;     // its centre from both edges: clear of the edge bands
    static constexpr int kLandingMs = 1000;      // the second finger lands within this of the first
    static constexpr int kHoldMs = 3000;         // both held this long
    static constexpr double kDriftMm = 5;        // each may move this far from where it landed
    static constexpr double kPalmMm = 25;        // a contact at least this wide is a palm, not a finger
    static constexpr int kTileCount = 12;        // the panel's letter tiles
    static constexpr int kTileMm = 14;           // each tile's side
    static constexpr int kPanelMs = 20000;       // the panel's time for the word
    static constexpr int kFailuresToRefuse = 3;  // failed panels within kFailureWindowMs ...
    static constexpr std::int64_t kFailureWindowMs = 5 * 60 * 1000;
    static constexpr int kRefusedMs = 60000;       // ... refuse arming this long after the last
    static constexpr int kRefusedNoticeMs = 5000;  // how long the refusal shows
    static constexpr std::array<char, 4> kWord = {'Q', 'U', 'I', 'T'};

    // `seed` shuffles the tiles.
    explicit WayOutGate(const GateScreen& screen, std::uint32_t seed);
    // The lock's screen changed (its size or density): a try under way is reset.
    void SetScreen(const GateScreen& screen);

    GateStep Down(int id, const GatePoint& p, std::int64_t now);
    GateStep Move(int id, const GatePoint& p, std::int64_t now);
    GateStep Up(int id, std::int64_t now);
    // The desktop took every touch for a gesture of its own.
    GateStep Cancel(std::int64_t now);
    // Time passes: the hold's end, the panel's time, the refusal's.
    GateStep Tick(std::int64_t now);
    // A tap on the panel's tile `index` (0..kTileCount-1); on the refusal, any tap closes it.
    GateStep Tap(int index, std::int64_t now);
    // A tap on the panel's refusal (or anywhere on it outside the tiles while refused): it closes.
    GateStep Dismiss(std::int64_t now);

    GateStage Stage() const { return m_stage; }
    bool PanelShown() const { return m_stage == GateStage::Panel || m_stage == GateStage::Refused; }
    // The hold's progress, 0..1, while both fingers are down.
    double HoldProgress(std::int64_t now) const;
    // The panel's letters, in their shuffled order; how many of the word are tapped; its time left.
    const std::array<char, kTileCount>& Tiles() const { return m_tiles; }
    int Typed() const { return m_typed; }
    std::int64_t PanelMsLeft(std::int64_t now) const;
    // While refused: how long until arming is taken again (0 when it is).
    std::int64_t RefusedMsLeft(std::int64_t now) const;
    // When Tick next has something to do (none: nothing is timed).
    std::optional<std::int64_t> NextTick() const;

    // The geometry, in physical pixels.
    double PixelsPerMm() const { return m_pxPerMm; }
    GatePoint PlaceCentre(GateCorner corner) const;
    double PlaceRadius() const { return kPlaceMm * m_pxPerMm / 2; }
    double TileSide() const { return kTileMm * m_pxPerMm; }

private:
    struct Finger {
        int id = 0;
        GatePoint landed;
        std::int64_t at = 0;
    };
    Finger* Find(int id);
    std::optional<GateCorner> PlaceOf(const GatePoint& p) const;
    double Mm(const GatePoint& a, const GatePoint& b) const;
    GateStep Reset();
    GateStep Arm(std::int64_t now);
    GateStep Fail(std::int64_t now);
    void Shuffle();

    GateScreen m_screen;
    double m_pxPerMm = 1;
    std::uint32_t m_random;
    GateStage m_stage = GateStage::Idle;
    std::vector<Finger> m_down;              // every touch on the screen, by landing
    std::optional<GateCorner> m_firstPlace;  // Landing: where the first finger is
    std::int64_t m_landed = 0;               // Landing: the first landing; Holding: the second
    std::array<char, kTileCount> m_tiles{};
    int m_typed = 0;
    std::int64_t m_panelEnds = 0;          // Panel: its deadline; Refused: when the notice goes
    std::vector<std::int64_t> m_failures;  // the failed panels' times, within the window
    std::int64_t m_refusedUntil = 0;
};

}  // namespace kapu

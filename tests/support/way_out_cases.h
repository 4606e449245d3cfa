// The way out by touch's table of cases, event by event: the gate's own test plays it on the plain gate,
// the lock's on the real window through Qt's test touchscreen.
#pragma once

#include <ostream>
#include <vector>

namespace kapu::test {

enum class Where { TopLeft, BottomRight, Middle };

// One event of a case, with its time in ms and its place in mm from the named place's centre.
struct Ev {
    int t;
    enum Kind { Down, Move, Up, Cancel, Tick } kind;
    int id = 0;
    Where where = Where::Middle;
    double dxMm = 0, dyMm = 0, diameterMm = 0;
};

struct WayOutCase {
    const char* name;
    std::vector<Ev> events;
    bool arms;
};

inline void PrintTo(const WayOutCase& c, std::ostream* out) { *out << c.name; }

// Two thumbs: on the top left at 0, the bottom right at `second`, and then the events that follow.
inline std::vector<Ev> Thumbs(int second, std::vector<Ev> then)
{
    std::vector<Ev> events{{0, Ev::Down, 1, Where::TopLeft}, {second, Ev::Down, 2, Where::BottomRight}};
    events.insert(events.end(), then.begin(), then.end());
    return events;
}

inline const WayOutCase kWayOutCases[] = {
    {"Held2900ms", Thumbs(300, {{3199, Ev::Tick}}), false},
    {"Held3000ms", Thumbs(300, {{3300, Ev::Tick}}), true},
    {"TheHoldCountsFromTheSecondLanding", Thumbs(900, {{3000, Ev::Tick}, {3899, Ev::Tick}}), false},
    {"BottomRightFirst",
     {{0, Ev::Down, 1, Where::BottomRight}, {500, Ev::Down, 2, Where::TopLeft}, {3500, Ev::Tick}},
     true},
    {"LandingsOneSecondApart", Thumbs(1000, {{4000, Ev::Tick}}), true},
    {"Landings1100msApart", Thumbs(1100, {{4100, Ev::Tick}, {9000, Ev::Tick}}), false},
    {"AThirdTouchAt2s", Thumbs(0, {{2000, Ev::Down, 3}, {2100, Ev::Up, 3}, {3000, Ev::Tick}, {9000, Ev::Tick}}), false},
    {"AThirdTouchOnAPlace", Thumbs(0, {{1000, Ev::Down, 3, Where::TopLeft, 3, 0}, {3000, Ev::Tick}}), false},
    {"ALiftAt2s", Thumbs(0, {{2000, Ev::Up, 2}, {3000, Ev::Tick}}), false},
    {"ALiftAndALandingAgainDoNotCarryOn",
     Thumbs(0, {{2000, Ev::Up, 2}, {2100, Ev::Down, 2, Where::BottomRight}, {5200, Ev::Tick}}), false},
    {"ACancel", Thumbs(0, {{2000, Ev::Cancel}, {3000, Ev::Tick}}), false},
    {"ADriftOf6mm", Thumbs(0, {{1000, Ev::Move, 1, Where::TopLeft, 6, 0}, {3000, Ev::Tick}}), false},
    {"ADriftOf4mmAndBack",
     Thumbs(0, {{1000, Ev::Move, 1, Where::TopLeft, 0, 4},
                {2000, Ev::Move, 2, Where::BottomRight, -3, 2.5},
                {2500, Ev::Move, 1, Where::TopLeft},
                {3000, Ev::Tick}}),
     true},
    {"ADriftOf6mmBeforeTheSecondLands",
     {{0, Ev::Down, 1, Where::TopLeft},
      {200, Ev::Move, 1, Where::TopLeft, 0, 6},
      {400, Ev::Down, 2, Where::BottomRight},
      {3500, Ev::Tick}},
     false},
    {"BothOnOnePlace",
     {{0, Ev::Down, 1, Where::TopLeft}, {100, Ev::Down, 2, Where::TopLeft, 2, 2}, {3200, Ev::Tick}},
     false},
    {"JustOutsideAPlace",
     {{0, Ev::Down, 1, Where::TopLeft, 8, 0}, {100, Ev::Down, 2, Where::BottomRight}, {3200, Ev::Tick}},
     false},
    {"JustInsideAPlace",
     {{0, Ev::Down, 1, Where::TopLeft, 5, -5}, {100, Ev::Down, 2, Where::BottomRight, -7, 0}, {3200, Ev::Tick}},
     true},
    {"AFingerElsewhereFirst",
     {{0, Ev::Down, 3},
      {100, Ev::Down, 1, Where::TopLeft},
      {200, Ev::Down, 2, Where::BottomRight},
      {300, Ev::Up, 3},
      {3500, Ev::Tick}},
     false},
    {"ThumbsAgainOnceEveryFingerIsUp",
     {{0, Ev::Down, 3},
      {100, Ev::Down, 1, Where::TopLeft},
      {200, Ev::Up, 3},
      {300, Ev::Up, 1},
      {1000, Ev::Down, 1, Where::TopLeft},
      {1400, Ev::Down, 2, Where::BottomRight},
      {4400, Ev::Tick}},
     true},
    // A palm over both places: its several points land together, a few of them on each place.
    {"APalmOverBothPlaces",
     {{0, Ev::Down, 1, Where::TopLeft},
      {5, Ev::Down, 2, Where::BottomRight},
      {10, Ev::Down, 3, Where::TopLeft, 10, 4},
      {15, Ev::Down, 4, Where::BottomRight, -9, -6},
      {20, Ev::Down, 5, Where::Middle},
      {60, Ev::Up, 3},
      {60, Ev::Up, 4},
      {60, Ev::Up, 5},
      {4000, Ev::Tick}},
     false},
    // A palm the touchscreen reports as one wide contact on each place.
    {"TwoWideContacts",
     {{0, Ev::Down, 1, Where::TopLeft, 0, 0, 30}, {100, Ev::Down, 2, Where::BottomRight, 0, 0, 32}, {3500, Ev::Tick}},
     false},
    {"AContactThatWidensWhileHeld", Thumbs(0, {{1500, Ev::Move, 2, Where::BottomRight, 1, 1, 28}, {3500, Ev::Tick}}),
     false},
    {"FingertipsOfAThumbsWidth",
     {{0, Ev::Down, 1, Where::TopLeft, 0, 0, 18}, {100, Ev::Down, 2, Where::BottomRight, 0, 0, 20}, {3200, Ev::Tick}},
     true},
};

}  // namespace kapu::test

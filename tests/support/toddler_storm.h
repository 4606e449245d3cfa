// A toddler's hands on a touchscreen, made up from a seed: 1 to 10 contacts at once, landing, moving and
// lifting at a hand's pace (a report every 10 ms): taps, drags, rests that never stay quite still, palms
// (a cluster of points landing together, some of them wide), in busy moments and calm ones, half of them
// drawn to the screen's corners where the way out's places are. Plain C++: the gate's test and the real widget's take
// the same frames.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace kapu::test {

struct StormPoint {
    enum class Action { Down, Move, Up } action;
    int id;
    double x, y;            // physical pixels of the screen
    double diameterMm = 0;  // 0: a fingertip, which touchscreens often do not measure
};

struct StormFrame {
    std::int64_t at;  // milliseconds
    std::vector<StormPoint> points;
    bool cancel = false;  // the desktop took the touches (once in a long while)
};

class ToddlerStorm {
public:
    static constexpr int kFrameMs = 10;
    static constexpr int kMaxContacts = 10;

    // `corners`: the centres of the places a toddler's hand is drawn to (as often as to anywhere else).
    ToddlerStorm(std::uint32_t seed, int width, int height, double pxPerMm,
                 std::vector<std::pair<double, double>> corners)
        : m_random(seed), m_width(width), m_height(height), m_pxPerMm(pxPerMm), m_corners(std::move(corners))
    {
    }

    StormFrame Next()
    {
        StormFrame frame{m_at, {}};
        m_at += kFrameMs;
        if (Chance(0.0002) && !m_contacts.empty()) {
            m_contacts.clear();
            frame.cancel = true;
            ++m_cancels;
            return frame;
        }
        for (auto it = m_contacts.begin(); it != m_contacts.end();) {
            if (--it->life <= 0) {
                frame.points.push_back({StormPoint::Action::Up, it->id, it->x, it->y});
                it = m_contacts.erase(it);
                continue;
            }
            if (it->kind == Kind::Drag) {
                it->vx += Normal(0, 1.5);
                it->vy += Normal(0, 1.5);
            }
            if (it->kind != Kind::Tap || Chance(0.3)) {  // even a tap wobbles now and then
                it->x = std::clamp(it->x + it->vx + Normal(0, it->jitter), 0.0, m_width - 1.0);
                it->y = std::clamp(it->y + it->vy + Normal(0, it->jitter), 0.0, m_height - 1.0);
                frame.points.push_back({StormPoint::Action::Move, it->id, it->x, it->y, it->diameterMm});
            }
            ++it;
        }
        // Busy moments and calm ones: a hand comes and goes, now and then the screen is left alone.
        if (--m_phaseLeft <= 0) {
            constexpr double kPace[] = {0.002, 0.008, 0.03, 0.1};
            m_landRate = kPace[Between(0, 3)];
            m_phaseLeft = Between(100, 500);
        }
        if (Chance(m_landRate)) Land(frame);
        return frame;
    }

    int Landings() const { return m_landings; }
    int LandingsOnPlaces() const { return m_onPlaces; }
    int Palms() const { return m_palms; }
    int Cancels() const { return m_cancels; }
    int MostAtOnce() const { return m_most; }

private:
    enum class Kind { Tap, Drag, Rest, Palm, TwoHands };
    struct Contact {
        int id;
        Kind kind;
        double x, y, vx = 0, vy = 0, jitter, diameterMm = 0;
        int life;  // frames
    };

    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    double Normal(double mean, double spread) { return std::normal_distribution<double>(mean, spread)(m_random); }

    // Where a hand lands: anywhere, or (half the time) within a finger or two of a corner's place.
    std::pair<double, double> Spot()
    {
        if (!Chance(0.5)) return {Between(0, m_width - 1), Between(0, m_height - 1)};
        ++m_onPlaces;
        const auto& [cx, cy] = m_corners[static_cast<std::size_t>(Between(0, static_cast<int>(m_corners.size()) - 1))];
        return {std::clamp(cx + Normal(0, 6 * m_pxPerMm), 0.0, m_width - 1.0),
                std::clamp(cy + Normal(0, 6 * m_pxPerMm), 0.0, m_height - 1.0)};
    }

    void Land(StormFrame& frame)
    {
        const int pick = Between(0, 11);
        const Kind kind = pick < 4    ? Kind::Tap
                          : pick < 6  ? Kind::Drag
                          : pick < 8  ? Kind::Rest
                          : pick < 10 ? Kind::Palm
                                      : Kind::TwoHands;
        if (kind == Kind::Palm) ++m_palms;
        // Both hands at once, each a pointing finger or a few fingers, resting a while: a slap, a lean.
        const int hands = kind == Kind::TwoHands ? 2 : 1;
        for (int h = 0; h < hands; ++h) {
            const auto [x, y] = Spot();
            const int points = kind == Kind::Palm                      ? Between(2, 6)
                               : kind == Kind::TwoHands && Chance(0.6) ? Between(2, 4)
                                                                       : 1;
            const int life = kind == Kind::TwoHands ? Between(50, 500) : 0;
            for (int i = 0; i < points && static_cast<int>(m_contacts.size()) < kMaxContacts; ++i) {
                Contact c{m_nextId++, kind, x, y, 0, 0, 0.2 * m_pxPerMm, 0, life};
                switch (kind) {
                case Kind::Tap: c.life = Between(4, 30); break;
                case Kind::Drag:
                    c.life = Between(20, 300);
                    c.vx = Normal(0, 8);
                    c.vy = Normal(0, 8);
                    break;
                case Kind::Rest: c.life = Between(50, 500); break;  // up to 5 s
                case Kind::Palm:
                case Kind::TwoHands:
                    if (kind == Kind::Palm) c.life = Between(20, 250);
                    if (points > 1) {  // a hand's several fingers, some of them wide
                        c.x = std::clamp(x + Normal(0, 12 * m_pxPerMm), 0.0, m_width - 1.0);
                        c.y = std::clamp(y + Normal(0, 12 * m_pxPerMm), 0.0, m_height - 1.0);
                        c.diameterMm = Chance(0.5) ? Between(15, 45) : 0;
                    }
                    break;
                }
                // A resting hand slides a little, a few millimetres a second.
                if (kind == Kind::Rest || kind == Kind::TwoHands) {
                    c.vx = Normal(0, 0.03 * m_pxPerMm);
                    c.vy = Normal(0, 0.03 * m_pxPerMm);
                }
                m_contacts.push_back(c);
                frame.points.push_back({StormPoint::Action::Down, c.id, c.x, c.y, c.diameterMm});
                ++m_landings;
            }
        }
        m_most = std::max(m_most, static_cast<int>(m_contacts.size()));
    }

    std::mt19937 m_random;
    int m_width, m_height;
    double m_pxPerMm;
    std::vector<std::pair<double, double>> m_corners;
    std::vector<Contact> m_contacts;
    std::int64_t m_at = 1000;
    double m_landRate = 0.03;  // landings a frame, this moment
    int m_phaseLeft = 0;       // frames until the pace changes
    int m_nextId = 1;
    int m_landings = 0, m_onPlaces = 0, m_palms = 0, m_cancels = 0, m_most = 0;
};

}  // namespace kapu::test

// kapu_latency_observer: how long a child waits to see what a key or the mouse did. On the X display of
// $DISPLAY it starts each program in turn, sends it real input through XTEST and watches a few screen
// pixels with tiny grabs until the change shows, timing four things:
//   key to stamp     a note key's press to the first pixel of its shape in its cell;
//   pointer to pen   a move with the left button held to the pen's pixels at the new place;
//   rubber-band step a move with the right button held to the far end of the new line;
//   clear            Space to the canvas's far corner wiped;
//   stamp after save a note key's press right after a Shift+F1 (the moment the slot's file is there whole,
//                    while the picture is being kept as a PNG) to its shape, against the same program's
//                    key to stamp (not for the floor, which saves nothing).
// The programs take turns round by round, each round a fresh start; the last program named is the floor
// the others are compared with (p50, p90 and p99 and their ratios).
//
// Usage: kapu_latency_observer [options] LABEL=PROGRAM[ ARG...] ... LABEL=FLOOR[ ARG...]
//   --samples N      samples of each kind for each program (200)
//   --rounds N       starts of each program the samples are spread over (10)
//   --canvas WxH     the canvas size both show (1800x1200)
//   --bar PX         height of the menu bar and of the status bar (19)
//   --lower PX       the canvas lies that much below the screen's middle (0; Wine's caption)
//   --colour RRGGBB  the fresh canvas's colour (202020)
//   --interval US    pause between two looks at the screen (200)
//   --timeout MS     a change not shown by then is a failed sample (3000)
//   --after-save US  how long after the slot's file is whole the stamp after a save is sent (0)
//   --verbose        every sample as it is taken
//   --asleep-samples N  key-to-stamp samples more, each after a quiet of --asleep-pause (0)
//   --asleep-pause MS   long enough for the program's sound to have gone to sleep (4500)
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fake_input.h"
#include "startup/observer/child.h"
#include "startup/observer/command_line.h"
#include "startup/observer/measure.h"
#include "startup/observer/probe.h"
#include "watch.h"

namespace {

using Clock = std::chrono::steady_clock;
using kapu::latency::Spot;
using kapu::startup::Point;
using kapu::startup::Program;

enum class Kind { KeyToStamp, PointerToPen, RubberBandStep, Clear, StampAfterSave };
constexpr Kind kKinds[] = {Kind::KeyToStamp, Kind::PointerToPen, Kind::RubberBandStep, Kind::Clear,
                           Kind::StampAfterSave};

const char* NameOf(Kind kind)
{
    switch (kind) {
    case Kind::KeyToStamp: return "key to stamp";
    case Kind::PointerToPen: return "pointer to pen";
    case Kind::RubberBandStep: return "rubber-band step";
    case Kind::Clear: return "clear";
    case Kind::StampAfterSave: return "stamp after save";
    }
    return "";
}

constexpr std::uint8_t kSpaceKeycode = 65;
constexpr std::uint8_t kShiftKeycode = 50, kF1Keycode = 67;
constexpr std::uint8_t kLeftButton = 1, kRightButton = 3;
// The note keys' X keycodes: the digit, Q, A and Z rows, ten each.
constexpr std::uint8_t kFirstKeycodes[] = {10, 24, 38, 52};

struct Options {
    int samples = 200;
    int rounds = 10;
    int canvasWidth = 1800, canvasHeight = 1200;
    int bar = 19;
    int lower = 0;
    std::uint32_t colour = 0x202020;
    std::chrono::microseconds interval{200};
    std::chrono::milliseconds timeout{3000};
    std::chrono::microseconds afterSave{0};
    bool verbose = false;
    std::vector<Program> programs;
    // Key to stamp when the sound has gone to sleep: a key after a long quiet.
    int asleepSamples = 0;
    std::chrono::milliseconds asleepPause{4500};
};

[[noreturn]] void Usage(const std::string& why)
{
    std::cerr << "kapu_latency_observer: " << why
              << "\nusage: kapu_latency_observer [--samples N] [--rounds N] [--canvas WxH] [--bar PX] [--lower PX]"
                 " [--colour RRGGBB] [--interval US] [--timeout MS] [--after-save US] [--verbose] [--asleep-samples N]"
                 " [--asleep-pause MS] LABEL=PROGRAM[ ARG...] ... "
                 "LABEL=FLOOR[ ARG...]\n";
    std::exit(2);
}

long Number(const std::string& text, int base = 10) { return kapu::startup::Number(text, Usage, base); }

Options Parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            o.programs.push_back(kapu::startup::ParseProgram(arg, Usage));
            continue;
        }
        if (arg == "--verbose") {
            o.verbose = true;
            continue;
        }
        if (i + 1 >= argc) Usage(arg + " needs a value");
        const std::string value = argv[++i];
        if (arg == "--samples") {
            o.samples = static_cast<int>(Number(value));
        } else if (arg == "--rounds") {
            o.rounds = std::max(1, static_cast<int>(Number(value)));
        } else if (arg == "--canvas") {
            const std::size_t x = value.find('x');
            if (x == std::string::npos) Usage("expected WxH, got: " + value);
            o.canvasWidth = static_cast<int>(Number(value.substr(0, x)));
            o.canvasHeight = static_cast<int>(Number(value.substr(x + 1)));
        } else if (arg == "--bar") {
            o.bar = static_cast<int>(Number(value));
        } else if (arg == "--lower") {
            o.lower = static_cast<int>(Number(value));
        } else if (arg == "--colour") {
            o.colour = static_cast<std::uint32_t>(Number(value, 16));
        } else if (arg == "--interval") {
            o.interval = std::chrono::microseconds(Number(value));
        } else if (arg == "--after-save") {
            o.afterSave = std::chrono::microseconds(Number(value));
        } else if (arg == "--timeout") {
            o.timeout = std::chrono::milliseconds(Number(value));
        } else if (arg == "--asleep-samples") {
            o.asleepSamples = static_cast<int>(Number(value));
        } else if (arg == "--asleep-pause") {
            o.asleepPause = std::chrono::milliseconds(Number(value));
        } else {
            Usage("unknown option " + arg);
        }
    }
    if (o.programs.size() < 2) Usage("name at least two programs: the measured ones and the floor");
    return o;
}

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five;
    in >> one >> five;
    return one + " (1 min), " + five + " (5 min)";
}

double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One started program under input: the samples of a round.
class Session {
public:
    // `saves`: the program writes KAPU1.BMP into the current folder on Shift+F1 (the floor does not).
    Session(const Options& o, const kapu::startup::ScreenProbe& probe, kapu::latency::FakeInput& input, bool saves)
        : m_o(o),
          m_saves(saves),
          m_probe(probe),
          m_input(input),
          m_left((probe.ScreenWidth() - o.canvasWidth) / 2),
          m_top((probe.ScreenHeight() - o.canvasHeight - 2 * o.bar) / 2 + o.bar + o.lower)
    {
    }

    // Takes `count` samples of each kind into `out`; false when the program stopped answering.
    bool Run(int count, int firstIndex, std::map<Kind, std::vector<double>>& out, int& failures)
    {
        for (int i = 0; i < count; ++i) {
            const int index = firstIndex + i;
            for (const Kind kind : kKinds) {
                if (kind == Kind::StampAfterSave && !m_saves) continue;
                const std::optional<double> ms = Sample(kind, index);
                if (ms) {
                    if (m_o.verbose) std::cout << "  " << NameOf(kind) << " #" << index << ": " << *ms << " ms\n";
                    out[kind].push_back(*ms);
                    continue;
                }
                std::cout << "  " << NameOf(kind) << ": no change seen within " << m_o.timeout.count() << " ms\n"
                          << std::flush;
                if (++failures > 20) return false;
            }
        }
        return true;
    }

    // Takes `count` key-to-stamp samples, each after the long quiet, into `out`.
    bool RunAsleep(int count, int firstIndex, std::vector<double>& out, int& failures)
    {
        for (int i = 0; i < count; ++i) {
            std::this_thread::sleep_for(m_o.asleepPause);
            const std::optional<double> ms = Sample(Kind::KeyToStamp, firstIndex + i);
            if (ms) {
                out.push_back(*ms);
                continue;
            }
            std::cout << "  key to stamp, asleep: no change seen within " << m_o.timeout.count() << " ms\n";
            if (++failures > 20) return false;
        }
        return true;
    }

private:
    Point Screen(Spot s) const { return {m_left + s.x, m_top + s.y}; }
    std::vector<Point> Screen(const std::vector<Spot>& spots) const
    {
        std::vector<Point> points;
        for (const Spot& s : spots) points.push_back(Screen(s));
        return points;
    }
    void MoveTo(Spot s) { m_input.MoveTo(m_left + s.x, m_top + s.y); }

    // Looks until the spots show a change (or, `clear`, show the background everywhere); the time from
    // `start`, or nothing when it did not come in time.
    std::optional<double> WaitFor(const std::vector<Spot>& spots, bool clear, Clock::time_point start) const
    {
        const std::vector<Point> points = Screen(spots);
        for (;;) {
            const std::vector<std::uint32_t> words = m_probe.Grab(points);
            if (clear ? kapu::latency::AllPixelsAre(words, m_o.colour)
                      : kapu::latency::AnyPixelDiffers(words, m_o.colour))
                return MsSince(start);
            if (Clock::now() - start > m_o.timeout) return std::nullopt;
            std::this_thread::sleep_for(m_o.interval);
        }
    }
    std::optional<double> Timed(const std::function<void()>& send, const std::vector<Spot>& spots, bool clear)
    {
        Pause();
        const Clock::time_point start = Clock::now();
        send();
        return WaitFor(spots, clear, start);
    }
    bool Untimed(const std::function<void()>& send, const std::vector<Spot>& spots, bool clear)
    {
        if (send) send();
        return WaitFor(spots, clear, Clock::now()).has_value();
    }
    // A short idle moment of varying length: the program is idle again and the input does not fall in
    // step with anything periodic.
    void Pause() { std::this_thread::sleep_for(std::chrono::microseconds(15000 + m_jitter(m_random))); }

    // The slot file as it is now: its inode and change time, 0 when there is none.
    static std::pair<ino_t, long long> SlotStamp()
    {
        struct stat st = {};
        if (::stat("KAPU1.BMP", &st) != 0) return {0, 0};
        return {st.st_ino, static_cast<long long>(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec};
    }
    // Waits until Shift+F1's file has replaced `before`, whole.
    bool WaitForSave(std::pair<ino_t, long long> before, std::size_t bytes) const
    {
        const Clock::time_point start = Clock::now();
        for (;;) {
            struct stat st = {};
            if (SlotStamp() != before && ::stat("KAPU1.BMP", &st) == 0 && static_cast<std::size_t>(st.st_size) == bytes)
                return true;
            if (Clock::now() - start > m_o.timeout) return false;
            std::this_thread::sleep_for(m_o.interval);
        }
    }

    // The note key of a sample: the four bands' keys in turn, ten of each.
    static std::uint8_t NoteKeycode(int index)
    {
        return static_cast<std::uint8_t>(kFirstKeycodes[(index / 10) % 4] + index % 10);
    }
    // Where a note key's stamp shows.
    std::vector<Spot> SpotsOf(std::uint8_t keycode) const
    {
        return kapu::latency::StampWatchSpots(m_o.canvasWidth, m_o.canvasHeight,
                                              *kapu::latency::CellOfKeycode(keycode));
    }
    // The timed key let go, then Space until its stamp is cleared away.
    void ReleaseAndClear(std::uint8_t keycode, const std::vector<Spot>& spots)
    {
        m_input.Key(keycode, false);
        Pause();
        Untimed(
            [&] {
                m_input.Key(kSpaceKeycode, true);
                m_input.Key(kSpaceKeycode, false);
            },
            spots, true);
    }

    std::optional<double> Sample(Kind kind, int index)
    {
        const int w = m_o.canvasWidth, h = m_o.canvasHeight;
        switch (kind) {
        case Kind::KeyToStamp: {
            const std::uint8_t keycode = NoteKeycode(index);
            const std::vector<Spot> spots = SpotsOf(keycode);
            if (!Untimed({}, spots, true)) return std::nullopt;
            const std::optional<double> ms = Timed([&] { m_input.Key(keycode, true); }, spots, false);
            ReleaseAndClear(keycode, spots);
            return ms;
        }
        case Kind::PointerToPen: {
            const Spot from{w / 10 + (index % 8) * 20, h / 3}, to{from.x + 40, from.y + 10};
            MoveTo(from);
            Pause();
            m_input.Button(kLeftButton, true);
            const std::optional<double> ms = Timed([&] { MoveTo(to); }, {to}, false);
            m_input.Button(kLeftButton, false);
            return ms;
        }
        case Kind::RubberBandStep: {
            const Spot anchor{w / 10, h * 2 / 3 + (index % 8) * 10}, first{w / 2, h * 2 / 3 - 50},
                second{w / 2, h * 2 / 3 + 50};
            MoveTo(anchor);
            Pause();
            m_input.Button(kRightButton, true);
            Pause();
            if (!Untimed([&] { MoveTo(first); }, {first}, false)) return std::nullopt;
            const std::optional<double> ms = Timed([&] { MoveTo(second); }, {second}, false);
            m_input.Button(kRightButton, false);
            return ms;
        }
        case Kind::Clear: {
            // A mark in the far corner first, then Space until that corner shows the background again.
            const Spot near{w - 40, h - 4}, corner{w - kapu::startup::kPatchSize, h - kapu::startup::kPatchSize};
            MoveTo(near);
            Pause();
            m_input.Button(kLeftButton, true);
            Pause();
            const bool marked = Untimed([&] { MoveTo(corner); }, {corner}, false);
            m_input.Button(kLeftButton, false);
            if (!marked) return std::nullopt;
            const std::optional<double> ms = Timed([&] { m_input.Key(kSpaceKeycode, true); }, {corner}, true);
            m_input.Key(kSpaceKeycode, false);
            return ms;
        }
        case Kind::StampAfterSave: {
            // A stamp in another band first, so that every save is a picture of its own, then Shift+F1, and
            // the timed key as soon as the slot's file is there: the PNG is still being made then.
            const std::uint8_t keycode = NoteKeycode(index);
            const std::uint8_t other =
                static_cast<std::uint8_t>(kFirstKeycodes[(index / 10 + 2) % 4] + (index + 5) % 10);
            const std::vector<Spot> spots = SpotsOf(keycode);
            const std::vector<Spot> otherSpots = SpotsOf(other);
            if (!Untimed({}, spots, true)) return std::nullopt;
            Pause();
            if (!Untimed(
                    [&] {
                        m_input.Key(other, true);
                        m_input.Key(other, false);
                    },
                    otherSpots, false))
                return std::nullopt;
            Pause();
            const auto before = SlotStamp();
            m_input.Key(kShiftKeycode, true);
            m_input.Key(kF1Keycode, true);
            m_input.Key(kF1Keycode, false);
            m_input.Key(kShiftKeycode, false);
            if (!WaitForSave(before, 54 + static_cast<std::size_t>(w) * h * 3)) return std::nullopt;
            if (m_o.afterSave.count() > 0) std::this_thread::sleep_for(m_o.afterSave);
            const Clock::time_point start = Clock::now();
            m_input.Key(keycode, true);
            const std::optional<double> ms = WaitFor(spots, false, start);
            ReleaseAndClear(keycode, spots);
            return ms;
        }
        }
        return std::nullopt;
    }

    const Options& m_o;
    bool m_saves;
    const kapu::startup::ScreenProbe& m_probe;
    kapu::latency::FakeInput& m_input;
    int m_left, m_top;
    std::mt19937 m_random{12345};
    std::uniform_int_distribution<int> m_jitter{0, 15000};
};

// Starts the program and waits for its fresh canvas; runs the session's samples; stops it.
bool Round(const Options& o, const Program& program, const kapu::startup::ScreenProbe& probe,
           kapu::latency::FakeInput& input, int count, int firstIndex, std::map<Kind, std::vector<double>>& out,
           int& failures, int asleepCount, int asleepFirst, std::vector<double>& asleep)
{
    const kapu::startup::Target target = kapu::startup::CanvasTarget(
        probe.ScreenWidth(), probe.ScreenHeight(), o.canvasWidth, o.canvasHeight, o.bar, o.colour, o.lower);
    const Clock::time_point start = Clock::now();
    while (!probe.NoneShows(target.inside, target.rgb)) {
        if (Clock::now() - start > std::chrono::seconds(10)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::optional<kapu::startup::Child> child = kapu::startup::Child::Spawn(program.argv, {}, program.label + ".err");
    if (!child) return false;
    while (!probe.AllShow(target.inside, target.rgb)) {
        if (child->Exited() || Clock::now() - start > std::chrono::seconds(10)) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // What a start leaves to do after its first picture (the sound device's opening) is done by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Session session(o, probe, input, &program != &o.programs.back());
    const bool ok = session.Run(count, firstIndex, out, failures) &&
                    session.RunAsleep(asleepCount, asleepFirst, asleep, failures) && !child->Exited();
    child->Stop();
    return ok;
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = Parse(argc, argv);
    const char* display = std::getenv("DISPLAY");
    const kapu::startup::ScreenProbe probe(display ? display : "");
    kapu::latency::FakeInput input(display ? display : "");
    if (!probe.Connected() || !input.Usable()) Usage("cannot open the display of $DISPLAY with its XTEST extension");
    std::cout << "screen " << probe.ScreenWidth() << "x" << probe.ScreenHeight() << ", canvas " << o.canvasWidth << "x"
              << o.canvasHeight << ", " << o.samples << " samples of each kind in " << o.rounds
              << " rounds\nload average before: " << LoadAverage() << "\n"
              << std::flush;

    std::vector<std::map<Kind, std::vector<double>>> samples(o.programs.size());
    std::vector<int> failures(o.programs.size(), 0);
    std::vector<std::vector<double>> asleep(o.programs.size());
    bool allGood = true;
    for (int round = 0; round < o.rounds; ++round) {
        const int first = o.samples * round / o.rounds, count = o.samples * (round + 1) / o.rounds - first;
        const int asleepFirst = o.asleepSamples * round / o.rounds,
                  asleepCount = o.asleepSamples * (round + 1) / o.rounds - asleepFirst;
        for (std::size_t k = 0; k < o.programs.size(); ++k) {
            // Who goes first alternates, so neither always meets the machine just after the other.
            const std::size_t i = round % 2 ? o.programs.size() - 1 - k : k;
            if (!Round(o, o.programs[i], probe, input, count, first, samples[i], failures[i], asleepCount, asleepFirst,
                       asleep[i])) {
                std::cout << "round " << round + 1 << "  " << o.programs[i].label << ": FAILED\n";
                allGood = false;
            }
        }
        std::cout << "round " << round + 1 << " of " << o.rounds << " done\n" << std::flush;
    }
    // Nothing stays held on the server after us, whatever failed.
    for (const std::uint8_t button : {kLeftButton, kRightButton}) input.Button(button, false);
    std::cout << "load average after: " << LoadAverage() << "\n\n";

    const std::size_t floor = o.programs.size() - 1;
    std::vector<std::map<Kind, kapu::latency::Percentiles>> table(o.programs.size());
    for (std::size_t i = 0; i < o.programs.size(); ++i)
        for (const Kind kind : kKinds) table[i][kind] = kapu::latency::PercentilesOf(samples[i][kind]);
    std::printf("%-18s %-8s %5s %8s %8s %8s\n", "", "program", "n", "p50 ms", "p90 ms", "p99 ms");
    for (const Kind kind : kKinds) {
        for (std::size_t i = 0; i < o.programs.size(); ++i) {
            const kapu::latency::Percentiles& p = table[i][kind];
            std::printf("%-18s %-8s %5zu %8s %8s %8s\n", i == 0 ? NameOf(kind) : "", o.programs[i].label.c_str(),
                        p.count, Fixed(p.p50, 2).c_str(), Fixed(p.p90, 2).c_str(), Fixed(p.p99, 2).c_str());
        }
        for (std::size_t i = 0; i < floor; ++i) {
            const kapu::latency::Percentiles &p = table[i][kind], &f = table[floor][kind];
            const auto ratio = [](double a, double b) { return b > 0 ? Fixed(a / b, 2) : std::string("-"); };
            std::printf("%-18s %-8s %5s %8s %8s %8s\n", "", ("/" + o.programs[floor].label).c_str(), "",
                        ratio(p.p50, f.p50).c_str(), ratio(p.p90, f.p90).c_str(), ratio(p.p99, f.p99).c_str());
        }
    }
    // A stamp right after a save against the same program's stamp without one.
    for (std::size_t i = 0; i < floor; ++i) {
        const kapu::latency::Percentiles &after = table[i][Kind::StampAfterSave], &plain = table[i][Kind::KeyToStamp];
        const auto ratio = [](double a, double b) { return b > 0 ? Fixed(a / b, 2) : std::string("-"); };
        std::printf("%-18s %-8s %5s %8s %8s %8s\n", "after save", (o.programs[i].label + "/stamp").c_str(), "",
                    ratio(after.p50, plain.p50).c_str(), ratio(after.p90, plain.p90).c_str(),
                    ratio(after.p99, plain.p99).c_str());
    }
    if (o.asleepSamples > 0) {
        const std::string name = "key, " + std::to_string(o.asleepPause.count()) + " ms quiet";
        std::vector<kapu::latency::Percentiles> quiet;
        for (std::size_t i = 0; i < o.programs.size(); ++i) quiet.push_back(kapu::latency::PercentilesOf(asleep[i]));
        for (std::size_t i = 0; i < o.programs.size(); ++i)
            std::printf("%-18s %-8s %5zu %8s %8s %8s\n", i == 0 ? name.c_str() : "", o.programs[i].label.c_str(),
                        quiet[i].count, Fixed(quiet[i].p50, 2).c_str(), Fixed(quiet[i].p90, 2).c_str(),
                        Fixed(quiet[i].p99, 2).c_str());
        for (std::size_t i = 0; i < floor; ++i) {
            const auto ratio = [](double a, double b) { return b > 0 ? Fixed(a / b, 2) : std::string("-"); };
            std::printf("%-18s %-8s %5s %8s %8s %8s\n", "", ("/" + o.programs[floor].label).c_str(), "",
                        ratio(quiet[i].p50, quiet[floor].p50).c_str(), ratio(quiet[i].p90, quiet[floor].p90).c_str(),
                        ratio(quiet[i].p99, quiet[floor].p99).c_str());
        }
    }
    for (std::size_t i = 0; i < o.programs.size(); ++i)
        if (failures[i]) std::printf("%s: %d samples failed\n", o.programs[i].label.c_str(), failures[i]);
    return allGood ? 0 : 1;
}

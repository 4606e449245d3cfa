// The compositors of GNOME and KDE for tests: mutter, gnome-shell or kwin_wayland, headless on a virtual
// monitor, as root with a session bus of their own. Keys are typed through the compositor itself (GNOME's
// remote-desktop session, KWin's fake input), so that it handles them as real keys, shortcuts included.
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

#include "support/compositor.h"

// The desktops are installed by the project's set-up on every release: required in CI, skipped on a
// developer machine without them.
#define KAPU_REQUIRE_DESKTOP(...) KAPU_REQUIRE_TOOLS(__VA_ARGS__)

namespace kapu::test {

// Linux input event codes, as the remote-desktop session takes them.
namespace evdev {
inline constexpr int kEscape = 1, kQ = 16, kT = 20, kU = 22, kI = 23, kTab = 15, kEnter = 28, kCtrl = 29, kH = 35,
                     kShift = 42, kZ = 44, kAlt = 56, kF1 = 59, kF4 = 62, kPageDown = 109, kSuper = 125;
}  // namespace evdev

class FakeInput;

class DesktopSession {
public:
    enum class Shell { Mutter, GnomeShell, KWin };
    struct Options {
        Shell shell = Shell::Mutter;
        bool xwayland = false;        // an X server too, for X11 programs
        bool installedEntry = false;  // the program's desktop entry in the user's applications
        // Touch through the compositor: GNOME's needs a screen cast (PipeWire runs for it); KWin's screen
        // gets a size in millimetres, as a real touchscreen reports (its swipes move by it), and a second
        // desktop to swipe to.
        bool touch = false;
        QSize screen{1280, 800};            // KWin's screen, in pixels (its millimetres stay those of a 12.6" screen)
        const char* windowRules = nullptr;  // KWin: its window rules (kwinrulesrc), to place a window just so
    };
    enum class TouchAction { Down, Move, Up };
    struct TouchPoint {
        TouchAction action;
        int finger;  // KWin: any id unique among the fingers down; GNOME: a slot of 0..4
        QPointF at;  // global logical coordinates (none needed for Up)
    };
    explicit DesktopSession(Options options);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Up, with its remote-desktop session started; why not, when not.
    bool Running() const { return m_failure.isEmpty(); }
    const QString& Failure() const { return m_failure; }
    // A Wayland client's environment on this desktop (with DISPLAY when it has an X server).
    QProcessEnvironment Environment() const;

    bool Press(int code) const { return Notify(code, true); }
    bool Release(int code) const { return Notify(code, false); }
    // Each key of `keys` pressed in turn and then all released in reverse: a chord such as Alt+Tab.
    bool Chord(std::span<const int> keys) const;
    bool Chord(std::initializer_list<int> keys) const { return Chord(std::span<const int>(keys.begin(), keys.size())); }
    // Touch: each call one report of the touchscreen (several fingers at once). Sessions started with `touch`.
    bool Touch(std::span<const TouchPoint> points) const;
    bool Touch(std::initializer_list<TouchPoint> points) const
    {
        return Touch(std::span<const TouchPoint>(points.begin(), points.size()));
    }
    // KWin: the touchscreen unplugged (its fake input gone), and plugged in again: what starts in between
    // finds it come later, as a touchscreen plugged in after the start.
    void UnplugTouchscreen();
    bool PlugInTouchscreen();
    // KWin: the touchscreen cancels every finger down, as the desktop does when it takes a gesture.
    bool CancelTouch() const;
    // KWin: the mouse, moved to `at` and its left button pressed or released.
    bool Pointer(QPointF at, std::optional<bool> leftPressed = std::nullopt) const;
    // The whole screen (gnome-shell, kwin); null elsewhere or when it fails.
    QImage Screenshot() const;
    // The session bus, for what a test asks the desktop itself (KWin's desktops).
    const QDBusConnection& Bus() const { return m_connection; }
    // The compositor's log so far.
    QString Log() const;

private:
    bool Start(const Options& options);
    bool StartGnome(const Options& options, const QProcessEnvironment& base);
    bool StartKWin(const Options& options, const QProcessEnvironment& base);
    // The compositor, its output into the log.
    bool StartCompositor(const QString& program, const QStringList& args, const QProcessEnvironment& env);
    // A call of GNOME's remote-desktop session.
    QDBusMessage SessionCall(const char* method) const;
    bool Notify(int code, bool pressed) const;
    // GNOME with touch: the screen cast of the monitor, linked to the remote-desktop session.
    bool StartScreenCast();
    QImage KWinScreenshot() const;
    bool Fail(const QString& why)
    {
        m_failure = why;
        return false;
    }
    void Stop();

    QTemporaryDir m_runtime;
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_compositor;
    QString m_busAddress;
    QString m_display;     // the X server's, with xwayland
    QString m_xauthority;  // the X server's cookie file, with xwayland
    QString m_session;     // the remote-desktop session's object path
    QString m_stream;      // GNOME with touch: the screen cast's stream that touch coordinates refer to
    QProcess m_pipewire;   // GNOME with touch: what the screen cast streams through
    QString m_failure;
    Shell m_shell = Shell::Mutter;
    QDBusConnection m_connection{QString()};
    std::unique_ptr<FakeInput> m_input;  // KWin's
    QTemporaryDir m_programs;            // KWin: its copy, and what it starts
};

}  // namespace kapu::test

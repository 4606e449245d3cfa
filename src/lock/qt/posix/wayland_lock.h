// What a Wayland compositor can do for the child lock, asked through its protocols: pass every key to a
// window instead of acting on its own shortcuts (keyboard-shortcuts-inhibit), and keep the screen from
// blanking while a window is shown (idle-inhibit). Qt's Wayland plugin offers neither, so they are bound
// by a module of the program's own (wayland/), which only a child lock on Wayland loads: the program on X11
// maps no Wayland library at all. On any other platform, or where the module or a protocol is missing, the
// calls do nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

class QWindow;

namespace kapu {

class WaylandLock {
public:
    // The compositor's answer to a window's request.
    using Answer = std::function<void(QWindow* window)>;

    WaylandLock() = default;
    virtual ~WaylandLock() = default;
    WaylandLock(const WaylandLock&) = delete;
    WaylandLock& operator=(const WaylandLock&) = delete;

    static bool OnWayland();
    // Loads the module on Wayland; elsewhere, or when it cannot be loaded (said on stderr), one that can do
    // nothing.
    static std::unique_ptr<WaylandLock> Make();

    // Called when every key comes to the window; and when its shortcuts act again (also when the window
    // merely lost the keyboard).
    void SetAnswers(Answer active, Answer withdrawn)
    {
        m_active = std::move(active);
        m_withdrawn = std::move(withdrawn);
    }

    // The compositor's program name, told by the process at the other end of the connection; empty when
    // it cannot be told.
    virtual std::string CompositorName() const { return {}; }
    virtual bool CanInhibitShortcuts() const { return false; }
    virtual bool CanInhibitIdle() const { return false; }

    // Asks the compositor to pass every key to the window, anew: a request made before is dropped.
    // False when it cannot ask (no protocol, no surface yet).
    virtual bool InhibitShortcuts(QWindow*) { return false; }
    // Whether the window's present surface was asked already: GNOME answers a surface's new request as it
    // answered its last one, so only a new surface gets its dialog again.
    virtual bool AskedBefore(QWindow*) const { return false; }
    // Keeps the screen on while the window is shown.
    virtual void InhibitIdle(QWindow*) {}
    // Drops what was asked for the window (before it goes away).
    virtual void Forget(QWindow*) {}

protected:
    void ShortcutsActive(QWindow* window) const
    {
        if (m_active) m_active(window);
    }
    void ShortcutsWithdrawn(QWindow* window) const
    {
        if (m_withdrawn) m_withdrawn(window);
    }

private:
    Answer m_active, m_withdrawn;
};

// The module's one entry: a new WaylandLock bound to the compositor the application is connected to.
using MakeWaylandLockFunction = WaylandLock*();
inline constexpr const char* kMakeWaylandLock = "kapu_make_wayland_lock";
// The module's file name, in the program's own folder (a build) or in its library folder (installed).
inline constexpr const char* kWaylandLockModule = "kapu-wayland-lock.so";

}  // namespace kapu

// What a Wayland compositor can do for the child lock, asked through its protocols: pass every key to a
// window instead of acting on its own shortcuts (keyboard-shortcuts-inhibit), and keep the screen from
// blanking while a window is shown (idle-inhibit). Qt's Wayland plugin offers neither, so they are bound
// here; on any other platform, or where the compositor lacks a protocol, the calls do nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

class QWindow;

namespace kapu {

class WaylandLock : public QObject {
    Q_OBJECT
public:
    WaylandLock();
    ~WaylandLock() override;

    static bool OnWayland();
    // Whether the compositor is a kiosk one that shows the program alone and has no shortcuts to stop
    // (cage, as the lock's own login session runs it): told by the process at the other end of the
    // connection.
    static bool KioskCompositor();
    bool CanInhibitShortcuts() const;
    bool CanInhibitIdle() const;

    // Asks the compositor to pass every key to the window, anew: a request made before is dropped.
    // False when it cannot ask (no protocol, no surface yet).
    bool InhibitShortcuts(QWindow* window);
    // Whether the window's present surface was asked already: GNOME answers a surface's new request as it
    // answered its last one, so only a new surface gets its dialog again.
    bool AskedBefore(QWindow* window) const;
    // Keeps the screen on while the window is shown.
    void InhibitIdle(QWindow* window);
    // Drops what was asked for the window (before it goes away).
    void Forget(QWindow* window);

signals:
    // The compositor's answers to a window's request: every key comes to the window; or its shortcuts act
    // again (also when the window merely lost the keyboard).
    void ShortcutsActive(QWindow* window);
    void ShortcutsWithdrawn(QWindow* window);

private:
    class ShortcutsManager;
    class IdleManager;
    class ShortcutsInhibitor;
    class IdleInhibitor;
    struct Requests;

    std::unique_ptr<ShortcutsManager> m_shortcuts;
    std::unique_ptr<IdleManager> m_idle;
    std::map<QWindow*, std::unique_ptr<Requests>> m_windows;
};

}  // namespace kapu

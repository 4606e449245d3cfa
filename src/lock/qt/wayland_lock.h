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
    bool CanInhibitShortcuts() const;
    bool CanInhibitIdle() const;

    // Asks the compositor to pass every key to the window; asks again when it had withdrawn or declined
    // that. Does nothing while the window's request stands.
    void InhibitShortcuts(QWindow* window);
    // Keeps the screen on while the window is shown.
    void InhibitIdle(QWindow* window);
    // Whether the compositor declined or withdrew the window's request.
    bool Withdrawn(QWindow* window) const;
    // Drops what was asked for the window (before it goes away).
    void Forget(QWindow* window);

signals:
    // The compositor declined a window's request or withdrew it: its shortcuts act again.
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

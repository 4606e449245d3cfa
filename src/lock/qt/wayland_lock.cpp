/*
 * Binds the compositor's two inhibit protocols and keeps, for each window, the inhibitor objects
 * it was asked for. The constructor binds the managers, on Wayland only. InhibitShortcuts and
 * InhibitIdle then find the window's native surface and fill its entry in m_windows. The
 * compositor's answers arrive as events on a ShortcutsInhibitor, which records them for
 * Withdrawn() and emits ShortcutsWithdrawn. Destroying an inhibitor ends its request, so Forget
 * only has to erase the entry.
 */
#include "lock/qt/wayland_lock.h"

#include <qpa/qplatformnativeinterface.h>

#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>

#include "qwayland-idle-inhibit-unstable-v1.h"
#include "qwayland-keyboard-shortcuts-inhibit-unstable-v1.h"

namespace kapu {
namespace {

// Null until the window has a platform window; a request made before that is dropped, not queued,
// and has to be made again.
wl_surface* SurfaceOf(QWindow* window)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native || !window || !window->handle()) return nullptr;
    return static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
}

wl_seat* Seat()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat")) : nullptr;
}

}  // namespace

// The globals, bound at once from the globals the platform plugin has already seen.
class WaylandLock::ShortcutsManager : public QWaylandClientExtensionTemplate<ShortcutsManager>,
                                      public QtWayland::zwp_keyboard_shortcuts_inhibit_manager_v1 {
public:
    ShortcutsManager() : QWaylandClientExtensionTemplate(1) { initialize(); }
    ~ShortcutsManager() override
    {
        // A manager whose global was not bound has no protocol object to destroy.
        if (isInitialized()) destroy();
    }
};

class WaylandLock::IdleManager : public QWaylandClientExtensionTemplate<IdleManager>,
                                 public QtWayland::zwp_idle_inhibit_manager_v1 {
public:
    IdleManager() : QWaylandClientExtensionTemplate(1) { initialize(); }
    ~IdleManager() override
    {
        if (isInitialized()) destroy();
    }
};

class WaylandLock::ShortcutsInhibitor : public QtWayland::zwp_keyboard_shortcuts_inhibitor_v1 {
public:
    ShortcutsInhibitor(::zwp_keyboard_shortcuts_inhibitor_v1* object, WaylandLock* owner, QWindow* window)
        : QtWayland::zwp_keyboard_shortcuts_inhibitor_v1(object), m_owner(owner), m_window(window)
    {
    }
    ~ShortcutsInhibitor() override { destroy(); }
    bool Withdrawn() const { return m_withdrawn; }

protected:
    void zwp_keyboard_shortcuts_inhibitor_v1_active() override { m_withdrawn = false; }
    void zwp_keyboard_shortcuts_inhibitor_v1_inactive() override
    {
        // Set before the signal, so that a slot calling InhibitShortcuts finds the request
        // withdrawn and can ask again.
        m_withdrawn = true;
        emit m_owner->ShortcutsWithdrawn(m_window);
    }

private:
    WaylandLock* m_owner;
    QWindow* m_window;
    // False before the first event too: an unanswered request counts as standing.
    bool m_withdrawn = false;
};

class WaylandLock::IdleInhibitor : public QtWayland::zwp_idle_inhibitor_v1 {
public:
    explicit IdleInhibitor(::zwp_idle_inhibitor_v1* object) : QtWayland::zwp_idle_inhibitor_v1(object) {}
    ~IdleInhibitor() override { destroy(); }
};

struct WaylandLock::Requests {
    // A window's surface is made anew when it is shown again: requests belong to the surface they were for.
    wl_surface* surface = nullptr;
    std::unique_ptr<ShortcutsInhibitor> shortcuts;
    std::unique_ptr<IdleInhibitor> idle;
};

WaylandLock::WaylandLock()
{
    // Elsewhere both managers stay null, which makes the CanInhibit checks false and stops each
    // request early.
    if (!OnWayland()) return;
    m_shortcuts = std::make_unique<ShortcutsManager>();
    m_idle = std::make_unique<IdleManager>();
}

// Members go in reverse order of declaration: the inhibitors in m_windows are destroyed before the
// managers that created them.
WaylandLock::~WaylandLock() = default;

bool WaylandLock::OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

bool WaylandLock::CanInhibitShortcuts() const { return m_shortcuts && m_shortcuts->isActive(); }

bool WaylandLock::CanInhibitIdle() const { return m_idle && m_idle->isActive(); }

void WaylandLock::InhibitShortcuts(QWindow* window)
{
    wl_surface* surface = SurfaceOf(window);
    wl_seat* seat = Seat();
    if (!CanInhibitShortcuts() || !surface || !seat) return;
    // A new key starts as a null pointer and is filled on the next line; Withdrawn relies on no
    // null entry staying in the map.
    std::unique_ptr<Requests>& requests = m_windows[window];
    // A changed surface drops both old requests, so after a window is shown again InhibitIdle has
    // to be called again as well.
    if (!requests || requests->surface != surface) requests = std::make_unique<Requests>(Requests{surface, {}, {}});
    if (requests->shortcuts && !requests->shortcuts->Withdrawn()) return;
    // One inhibitor per surface and seat: the withdrawn one goes before the new request.
    requests->shortcuts.reset();
    // Assigning without the reset would send the new request while the old inhibitor still
    // existed.
    requests->shortcuts =
        std::make_unique<ShortcutsInhibitor>(m_shortcuts->inhibit_shortcuts(surface, seat), this, window);
}

void WaylandLock::InhibitIdle(QWindow* window)
{
    wl_surface* surface = SurfaceOf(window);
    if (!CanInhibitIdle() || !surface) return;
    std::unique_ptr<Requests>& requests = m_windows[window];
    if (!requests || requests->surface != surface) requests = std::make_unique<Requests>(Requests{surface, {}, {}});
    // Idle inhibitors report no withdrawal, so one is kept as long as its surface is the same.
    if (!requests->idle) requests->idle = std::make_unique<IdleInhibitor>(m_idle->create_inhibitor(surface));
}

// Also false for a window that never asked, or that asked only for idle inhibition.
bool WaylandLock::Withdrawn(QWindow* window) const
{
    const auto found = m_windows.find(window);
    return found != m_windows.end() && found->second->shortcuts && found->second->shortcuts->Withdrawn();
}

void WaylandLock::Forget(QWindow* window) { m_windows.erase(window); }

}  // namespace kapu

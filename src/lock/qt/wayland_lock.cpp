/*
 * Binds two Wayland globals, one for passing shortcuts to a window and one for holding off idle,
 * and keeps the inhibitors made through them in a map by window. Each entry remembers the surface
 * it was made for, and a request for another surface replaces the entry. The compositor's answers
 * come back as events on the shortcuts inhibitor and leave as Qt signals that carry the window.
 * Off Wayland the managers stay null, which the Can... methods report as false and the requests
 * take as a reason to do nothing. The QGuiApplication must exist before a WaylandLock is
 * constructed, and Forget must be called before a window is deleted.
 */
#include "lock/qt/wayland_lock.h"

#include <qpa/qplatformnativeinterface.h>

#include <sys/socket.h>
#include <wayland-client-core.h>

#include <QFile>
#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>

#include "qwayland-idle-inhibit-unstable-v1.h"
#include "qwayland-keyboard-shortcuts-inhibit-unstable-v1.h"

namespace kapu {
namespace {

// Null for a window whose platform handle Qt has not made yet, so a request that comes too early
// is turned down rather than sent.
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
    // Binding in the constructor makes isActive() meaningful at once; left to itself, Qt would
    // bind from the event loop later on.
    ShortcutsManager() : QWaylandClientExtensionTemplate(1) { initialize(); }
    ~ShortcutsManager() override
    {
        // Nothing is bound where the compositor lacks the protocol, and then there is nothing to
        // destroy.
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

// Lives inside the owner's m_windows, so the owner pointer holds for its whole life. Destroying it
// sends the destroy request, which gives the shortcuts back to the compositor.
class WaylandLock::ShortcutsInhibitor : public QtWayland::zwp_keyboard_shortcuts_inhibitor_v1 {
public:
    ShortcutsInhibitor(::zwp_keyboard_shortcuts_inhibitor_v1* object, WaylandLock* owner, QWindow* window)
        : QtWayland::zwp_keyboard_shortcuts_inhibitor_v1(object), m_owner(owner), m_window(window)
    {
    }
    ~ShortcutsInhibitor() override { destroy(); }

protected:
    // Runs while Qt dispatches Wayland events, so the signals come some time after
    // InhibitShortcuts has returned.
    void zwp_keyboard_shortcuts_inhibitor_v1_active() override { emit m_owner->ShortcutsActive(m_window); }
    void zwp_keyboard_shortcuts_inhibitor_v1_inactive() override { emit m_owner->ShortcutsWithdrawn(m_window); }

private:
    WaylandLock* m_owner;
    QWindow* m_window;
};

class WaylandLock::IdleInhibitor : public QtWayland::zwp_idle_inhibitor_v1 {
public:
    explicit IdleInhibitor(::zwp_idle_inhibitor_v1* object) : QtWayland::zwp_idle_inhibitor_v1(object) {}
    ~IdleInhibitor() override { destroy(); }
};

// Defined here because the header just declares it, which keeps the generated protocol headers out
// of the files that include it.
struct WaylandLock::Requests {
    // A window's surface is made anew when it is shown again: requests belong to the surface they were for.
    wl_surface* surface = nullptr;
    std::unique_ptr<ShortcutsInhibitor> shortcuts;
    std::unique_ptr<IdleInhibitor> idle;
};

WaylandLock::WaylandLock()
{
    // On other platforms both managers stay null, and the Can... methods test for that before they
    // use them.
    if (!OnWayland()) return;
    m_shortcuts = std::make_unique<ShortcutsManager>();
    m_idle = std::make_unique<IdleManager>();
}

// Defaulted here, where the nested types are complete, as unique_ptr needs that to delete them.
// Members go in reverse order of declaration: the inhibitors in m_windows before the managers that
// made them.
WaylandLock::~WaylandLock() = default;

// A prefix test, since the platform name can carry a suffix, as in "wayland-egl".
bool WaylandLock::OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Identifies the compositor by the process name behind the connection's socket. A failure along
// the way counts as "not a kiosk", so the caller goes on as on an ordinary desktop.
bool WaylandLock::KioskCompositor()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display =
        native && OnWayland() ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return false;
    ucred peer{};
    socklen_t size = sizeof peer;
    if (getsockopt(wl_display_get_fd(display), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0)
        return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(peer.pid));
    // The kernel ends comm with a newline, so "cage" would not match untrimmed.
    return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "cage";
}

bool WaylandLock::CanInhibitShortcuts() const { return m_shortcuts && m_shortcuts->isActive(); }

bool WaylandLock::CanInhibitIdle() const { return m_idle && m_idle->isActive(); }

bool WaylandLock::InhibitShortcuts(QWindow* window)
{
    wl_surface* surface = SurfaceOf(window);
    wl_seat* seat = Seat();
    if (!CanInhibitShortcuts() || !surface || !seat) return false;
    // A reference to the map's slot, empty for a new window, so that the assignment below stores
    // the new entry in place.
    std::unique_ptr<Requests>& requests = m_windows[window];
    if (!requests || requests->surface != surface) requests = std::make_unique<Requests>(Requests{surface, {}, {}});
    // One inhibitor per surface and seat: the old one goes before the new request.
    requests->shortcuts.reset();
    // The slot is already empty here. Were the old inhibitor dropped by this assignment instead,
    // the new request would go out first and break the protocol's rule of one per surface and
    // seat.
    requests->shortcuts =
        std::make_unique<ShortcutsInhibitor>(m_shortcuts->inhibit_shortcuts(surface, seat), this, window);
    return true;
}

// True while a shortcuts inhibitor is held for the surface the window has now. After a hide and
// show that made a new surface, the comparison fails and the window counts as not asked.
bool WaylandLock::AskedBefore(QWindow* window) const
{
    const auto found = m_windows.find(window);
    return found != m_windows.end() && found->second->shortcuts && found->second->surface == SurfaceOf(window);
}

void WaylandLock::InhibitIdle(QWindow* window)
{
    wl_surface* surface = SurfaceOf(window);
    if (!CanInhibitIdle() || !surface) return;
    std::unique_ptr<Requests>& requests = m_windows[window];
    if (!requests || requests->surface != surface) requests = std::make_unique<Requests>(Requests{surface, {}, {}});
    // Made once per surface; a second call finds it and sends nothing.
    if (!requests->idle) requests->idle = std::make_unique<IdleInhibitor>(m_idle->create_inhibitor(surface));
}

// Erasing the entry destroys its inhibitors, which withdraws both requests; a window with no entry
// is simply ignored.
void WaylandLock::Forget(QWindow* window) { m_windows.erase(window); }

}  // namespace kapu

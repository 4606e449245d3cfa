// The module that binds the child lock's Wayland protocols (see lock/qt/posix/wayland_lock.h): it alone links
// Qt's Wayland client library, and only a child lock on Wayland loads it.
#include <qpa/qplatformnativeinterface.h>

#include <sys/socket.h>
#include <wayland-client-core.h>

#include <QFile>
#include <QGuiApplication>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>
#include <map>
#include <memory>

#include "lock/qt/posix/wayland_lock.h"
#include "qwayland-idle-inhibit-unstable-v1.h"
#include "qwayland-keyboard-shortcuts-inhibit-unstable-v1.h"

namespace kapu {
namespace {

// Null until Qt has made the platform window: a QWindow has no handle() before that, and asking
// for its surface would lead nowhere. Callers take null as "cannot ask yet".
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

// Owns the two protocol globals and, per window, the requests made through them. The compositor's
// answers arrive as events on the inhibitors, which hand them on to ShortcutsActive and
// ShortcutsWithdrawn of the base class.
class WaylandProtocols final : public WaylandLock {
public:
    WaylandProtocols() : m_shortcuts(std::make_unique<ShortcutsManager>()), m_idle(std::make_unique<IdleManager>()) {}

    std::string CompositorName() const override;
    bool CanInhibitShortcuts() const override { return m_shortcuts->isActive(); }
    bool CanInhibitIdle() const override { return m_idle->isActive(); }
    bool InhibitShortcuts(QWindow* window) override;
    bool AskedBefore(QWindow* window) const override;
    void InhibitIdle(QWindow* window) override;
    void Forget(QWindow* window) override { m_windows.erase(window); }

private:
    // The globals, bound at once from the globals the platform plugin has already seen.
    class ShortcutsManager : public QWaylandClientExtensionTemplate<ShortcutsManager>,
                             public QtWayland::zwp_keyboard_shortcuts_inhibit_manager_v1 {
    public:
        // The 1 is the protocol version to bind. Without initialize() in the constructor Qt would
        // bind later, from the event loop, and isActive() could still be false for a caller asking
        // straight after construction.
        ShortcutsManager() : QWaylandClientExtensionTemplate(1) { initialize(); }
        ~ShortcutsManager() override
        {
            // When the compositor does not offer the protocol nothing was bound, and there is no
            // object to send the destroy request on.
            if (isInitialized()) destroy();
        }
    };

    class IdleManager : public QWaylandClientExtensionTemplate<IdleManager>,
                        public QtWayland::zwp_idle_inhibit_manager_v1 {
    public:
        IdleManager() : QWaylandClientExtensionTemplate(1) { initialize(); }
        ~IdleManager() override
        {
            if (isInitialized()) destroy();
        }
    };

    class ShortcutsInhibitor : public QtWayland::zwp_keyboard_shortcuts_inhibitor_v1 {
    public:
        // Takes over the protocol object that the manager's request returned. The owner pointer
        // stays valid because the owner holds this object in m_windows; the window pointer is not
        // dereferenced here, just passed back with the events.
        ShortcutsInhibitor(::zwp_keyboard_shortcuts_inhibitor_v1* object, const WaylandProtocols* owner,
                           QWindow* window)
            : QtWayland::zwp_keyboard_shortcuts_inhibitor_v1(object), m_owner(owner), m_window(window)
        {
        }
        // The destroy request is what ends the inhibition, so resetting or replacing the
        // unique_ptr is enough to withdraw it.
        ~ShortcutsInhibitor() override { destroy(); }

    protected:
        void zwp_keyboard_shortcuts_inhibitor_v1_active() override { m_owner->ShortcutsActive(m_window); }
        void zwp_keyboard_shortcuts_inhibitor_v1_inactive() override { m_owner->ShortcutsWithdrawn(m_window); }

    private:
        const WaylandProtocols* m_owner;
        QWindow* m_window;
    };

    class IdleInhibitor : public QtWayland::zwp_idle_inhibitor_v1 {
    public:
        explicit IdleInhibitor(::zwp_idle_inhibitor_v1* object) : QtWayland::zwp_idle_inhibitor_v1(object) {}
        ~IdleInhibitor() override { destroy(); }
    };

    // Replacing the whole struct drops both inhibitors together, so neither outlives the surface
    // recorded beside it.
    struct Requests {
        // A window's surface is made anew when it is shown again: requests belong to the surface they were for.
        wl_surface* surface = nullptr;
        std::unique_ptr<ShortcutsInhibitor> shortcuts;
        std::unique_ptr<IdleInhibitor> idle;
    };

    // The window's requests, started afresh when its surface is another than theirs.
    Requests& RequestsFor(QWindow* window, wl_surface* surface);

    std::unique_ptr<ShortcutsManager> m_shortcuts;
    std::unique_ptr<IdleManager> m_idle;
    // Declared after the managers, so destroyed before them: the inhibitors go first. The key is a
    // bare pointer, so Forget must run before a window is deleted, or a later window at the same
    // address would find the old entry.
    std::map<QWindow*, std::unique_ptr<Requests>> m_windows;
};

// Asks the kernel which process holds the other end of the Wayland socket and reads that process's
// name: for pid 1234, /proc/1234/comm holding "cage" and a newline gives "cage". A step that fails
// gives an empty string.
std::string WaylandProtocols::CompositorName() const
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")) : nullptr;
    if (!display) return {};
    ucred peer{};
    socklen_t size = sizeof peer;
    // A pid of 0 means the kernel cannot name the peer in this pid namespace, so it counts as a
    // failure too.
    if (getsockopt(wl_display_get_fd(display), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 || peer.pid <= 0) return {};
    QFile comm(QStringLiteral("/proc/%1/comm").arg(peer.pid));
    return comm.open(QIODevice::ReadOnly) ? comm.readAll().trimmed().toStdString() : std::string();
}

// The map's operator[] adds an empty slot for a window not seen before. A slot for the same
// surface is kept, so the shortcut and idle requests can be made in either order without dropping
// each other. The surface must not be null; callers check that first.
WaylandProtocols::Requests& WaylandProtocols::RequestsFor(QWindow* window, wl_surface* surface)
{
    std::unique_ptr<Requests>& requests = m_windows[window];
    if (!requests || requests->surface != surface) requests = std::make_unique<Requests>(Requests{surface, {}, {}});
    return *requests;
}

bool WaylandProtocols::InhibitShortcuts(QWindow* window)
{
    wl_surface* surface = SurfaceOf(window);
    wl_seat* seat = Seat();
    // Checked before RequestsFor, so a call that cannot ask leaves an earlier entry as it was.
    if (!CanInhibitShortcuts() || !surface || !seat) return false;
    Requests& requests = RequestsFor(window, surface);
    // One inhibitor per surface and seat: the old one goes before the new request.
    requests.shortcuts.reset();
    // Assignment alone would not do: the right side runs first, so two inhibitors would briefly
    // exist for one surface and seat, which the protocol answers with an error that ends the
    // connection.
    requests.shortcuts =
        std::make_unique<ShortcutsInhibitor>(m_shortcuts->inhibit_shortcuts(surface, seat), this, window);
    // True says that the request was made, not that it was granted; the answer comes later as an
    // event.
    return true;
}

// An entry that holds just an idle request does not count. A window without a surface gives false
// as well, since stored surfaces are never null.
bool WaylandProtocols::AskedBefore(QWindow* window) const
{
    const auto found = m_windows.find(window);
    return found != m_windows.end() && found->second->shortcuts && found->second->surface == SurfaceOf(window);
}

void WaylandProtocols::InhibitIdle(QWindow* window)
{
    wl_surface* surface = SurfaceOf(window);
    if (!CanInhibitIdle() || !surface) return;
    Requests& requests = RequestsFor(window, surface);
    // Unlike the shortcuts request, an idle inhibitor already held for this surface is kept, so
    // repeated calls are harmless.
    if (!requests.idle) requests.idle = std::make_unique<IdleInhibitor>(m_idle->create_inhibitor(surface));
}

}  // namespace
}  // namespace kapu

// C linkage keeps the symbol's name unmangled and the visibility attribute exports it, so it can
// be looked up by name at run time. The caller owns the returned object. The QGuiApplication must
// exist by then, as the constructor binds the globals through it.
extern "C" __attribute__((visibility("default"))) kapu::WaylandLock* kapu_make_wayland_lock()
{
    return new kapu::WaylandProtocols;
}

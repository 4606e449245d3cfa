// The X11 hold: the X server's keyboard and pointer grab, its screen saver held off, and the window marked
// as one that may grab under a Wayland desktop's X server (where the grab's answer says nothing, except
// under the kiosk compositor of the lock's own login session, which holds by itself). Qt's other platforms
// that grab as X does (offscreen) take the same way without the X server's parts.
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "lock/lock_platform.h"
#include "lock/posix/compositor_name.h"
#include "lock/qt/posix/linux_hold.h"
#include "lock/qt/x11/x11_lock.h"

namespace kapu {
namespace {

// How often and how far apart a refused X grab is tried again before the desktop is taken to refuse it.
constexpr int kGrabTries = 20;
constexpr int kGrabRetry = 100;

const char* EnvironmentValue(const char* name) { return std::getenv(name); }

class X11Hold final : public LinuxHold {
public:
    X11Hold(QWidget* window, KeysHold& keys, Apply apply) : LinuxHold(window, keys, std::move(apply))
    {
        const bool underWayland = OnX11() && InWaylandSession(EnvironmentValue);
        const bool inKiosk = underWayland && WaylandCompositorName(EnvironmentValue) == kKioskCompositor;
        if (inKiosk) {
            // The kiosk compositor's X server (the lock's own login session runs the program there, where
            // touch reaches it at once): nothing but the program on the screen, and no shortcut to leave it.
            m_keys.Active();
        } else if (underWayland) {
            // The desktop's X server grants the grab whatever its compositor then does with its shortcuts.
            m_keys.Unknowable();
        }
        // An X server with no window manager (the X11 lock session) or inside the kiosk compositor takes no
        // touch gestures.
        m_takesNoGestures = inKiosk || (OnX11() && !underWayland && !WindowManagerRuns());
    }

    bool TakesNoGestures() const override { return m_takesNoGestures; }
    void BeforeShow(QWindow* window) override
    {
        if (OnX11()) AnnounceMayGrabKeyboard(window);
    }
    void TakeKeys(QWindow* window) override { GrabKeys(window); }
    void KeepScreenOn(QWindow*) override
    {
        if (OnX11()) SuspendScreenSaver();
    }

private:
    // X refuses a grab on a window that is not mapped yet, which the first activation can come before.
    bool RetriesGrab(QWindow* window) override
    {
        if (!OnX11() || m_grabTries >= kGrabTries) return false;
        ++m_grabTries;
        QTimer::singleShot(kGrabRetry, &m_context, [this, window = QPointer<QWindow>(window)] {
            if (window && window->isActive()) GrabKeys(window);
        });
        return true;
    }
    const char* NotOfferedLine() const override
    {
        return QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップの"
                                 "ショートカット（Alt+Tab、Alt+F4、Super キー）は止められません");
    }

    int m_grabTries = 0;  // grabs refused so far
    bool m_takesNoGestures = false;
};

}  // namespace

std::unique_ptr<DesktopHold> MakeX11Hold(QWidget* window, KeysHold& keys, DesktopHold::Apply apply)
{
    return std::make_unique<X11Hold>(window, keys, std::move(apply));
}

}  // namespace kapu

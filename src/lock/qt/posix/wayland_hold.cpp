// The Wayland hold: the compositor's shortcut inhibitor, asked for the window that has the keyboard and
// followed through its answers; the kiosk compositor of the lock's own login session, which holds by
// itself; a compositor with neither, where nothing holds.
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <string>

#include "lock/qt/posix/linux_hold.h"
#include "lock/qt/posix/wayland_lock.h"

namespace kapu {
namespace {

class WaylandHold final : public LinuxHold {
public:
    WaylandHold(QWidget* window, KeysHold& keys, Apply apply)
        : LinuxHold(window, keys, std::move(apply)), m_wayland(WaylandLock::Make())
    {
        const std::string compositor = m_wayland->CompositorName();
        if (m_wayland->CanInhibitShortcuts()) {
            // The hold follows the window that has the keyboard: the lock window, or a cover clicked on
            // another screen (the compositor's inhibitor is per window).
            QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &m_context,
                             [this](QWindow* focus) { FocusChanged(focus); });
            m_wayland->SetAnswers(
                [this](QWindow* window) {
                    if (window == m_asked) m_apply(m_keys.Active());
                },
                [this](QWindow* window) {
                    if (window == m_asked) m_apply(m_keys.Inactive());
                });
        } else if (compositor == kKioskCompositor) {
            // A kiosk compositor, as the lock's own login session runs it: nothing but the program on the
            // screen, and no shortcut to leave it.
            m_keys.Active();
        } else {
            m_keys.NotOffered();
        }
        // Desktops that take no touch gestures of their own: the lock's own session, sway and weston.
        m_takesNoGestures = compositor == kKioskCompositor || compositor == "sway" || compositor == "weston";
    }

    bool TakesNoGestures() const override { return m_takesNoGestures; }
    void TakeKeys(QWindow* window) override
    {
        if (!m_wayland->CanInhibitShortcuts()) GrabKeys(window);
    }
    void KeepScreenOn(QWindow* window) override { m_wayland->InhibitIdle(window); }
    void Ask() override;
    void Forget(QWindow* window) override { m_wayland->Forget(window); }

private:
    void FocusChanged(QWindow* focus);
    const char* NotOfferedLine() const override
    {
        return QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、"
                                 "デスクトップのショートカットがあれば、それは止められません");
    }

    std::unique_ptr<WaylandLock> m_wayland;
    QPointer<QWindow> m_asked;   // the window whose request the hold follows
    bool m_showingAnew = false;  // the declined window is being shown anew, for a new surface to ask for
    bool m_takesNoGestures = false;
};

void WaylandHold::FocusChanged(QWindow* focus)
{
    if (!focus) {
        m_apply(m_keys.FocusLost());
        return;
    }
    KeysHoldStep step = m_keys.FocusBack();
    // Another of the program's windows (a cover clicked on another screen, or the lock window again after
    // one): the request is made for it, and its answer is the one that counts.
    if (focus != m_asked) step.ask = true;
    m_asked = focus;
    m_apply(step);
}

void WaylandHold::Ask()
{
    if (!m_asked) return;
    if (m_keys.State() == KeysHoldState::Declined && m_asked == m_window->windowHandle() && !m_showingAnew &&
        m_wayland->AskedBefore(m_asked)) {
        // A declined surface is declined again without a word (GNOME): the window is shown anew, and its
        // new surface is asked when it has the keyboard (once: should the surface stay the same, that ask
        // is the last).
        m_showingAnew = true;
        m_window->hide();
        m_window->showFullScreen();
        return;
    }
    if (!m_wayland->InhibitShortcuts(m_asked)) return;
    m_showingAnew = false;
    m_apply(m_keys.Asked());
}

}  // namespace

std::unique_ptr<DesktopHold> MakeWaylandHold(QWidget* window, KeysHold& keys, DesktopHold::Apply apply)
{
    return std::make_unique<WaylandHold>(window, keys, std::move(apply));
}

}  // namespace kapu

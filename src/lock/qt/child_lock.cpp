#include "lock/qt/child_lock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "lock/qt/screen_covers.h"
#include "lock/qt/wayland_lock.h"
#include "lock/qt/x11_lock.h"

namespace kapu {
namespace {

// How long focus may take to settle after the compositor withdrew an inhibitor.
constexpr int kSettle = 300;
// How often and how far apart a refused X grab is tried again before the desktop is taken to refuse it.
constexpr int kGrabTries = 20;
constexpr int kGrabRetry = 100;

}  // namespace

ChildLock::ChildLock(QWidget* window, QWidget* keysTo, QColor colour)
    : m_window(window),
      m_wayland(std::make_unique<WaylandLock>()),
      m_covers(std::make_unique<ScreenCovers>(window, keysTo, colour))
{
    // A click on another screen makes its cover the active window: the compositor's inhibitor is per window.
    connect(m_covers.get(), &ScreenCovers::CoverActivated, this, [this](QWindow* cover) {
        if (m_wayland->CanInhibitShortcuts()) m_wayland->InhibitShortcuts(cover);
    });
    connect(m_covers.get(), &ScreenCovers::CoverGone, this, [this](QWindow* cover) { m_wayland->Forget(cover); });
    // Focus moving to a cover withdraws the lock window's inhibitor too; only a window that stays the
    // active one has really lost it.
    connect(m_wayland.get(), &WaylandLock::ShortcutsWithdrawn, this, [this](QWindow* window) {
        QTimer::singleShot(kSettle, this, [this, window = QPointer<QWindow>(window)] {
            if (window && window == QGuiApplication::focusWindow() && m_wayland->Withdrawn(window)) ReportWithdrawn();
        });
    });
}

void ChildLock::ReportWithdrawn()
{
    Report(QCoreApplication::translate(
        "kapu::ChildLock",
        "kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、やめたため、"
        "ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットがききます"));
}

ChildLock::~ChildLock()
{
    m_covers.reset();  // the covers tell the Wayland side they are gone
}

void ChildLock::BeforeShow()
{
    if (OnX11()) AnnounceMayGrabKeyboard(m_window->windowHandle());
}

void ChildLock::Activated()
{
    QWindow* window = m_window->windowHandle();
    if (!window) return;
    HoldKeys(window);
    if (!m_screenKeptOn) {
        m_screenKeptOn = true;
        if (OnX11()) SuspendScreenSaver();
        m_wayland->InhibitIdle(window);
        m_covers->CoverOtherScreens();
    }
}

void ChildLock::HoldKeys(QWindow* window)
{
    if (m_wayland->CanInhibitShortcuts()) {
        m_wayland->InhibitShortcuts(window);  // asks again if the compositor withdrew it
        m_keysHeld = true;
        return;
    }
    if (m_keysHeld) return;
    m_keysHeld = window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true);
    if (m_keysHeld) return;
    // X refuses a grab on a window that is not mapped yet, which the first activation can come before.
    if (OnX11() && m_grabTries < kGrabTries) {
        ++m_grabTries;
        QTimer::singleShot(kGrabRetry, this, [this, window = QPointer<QWindow>(window)] {
            if (window && window->isActive()) HoldKeys(window);
        });
        return;
    }
    if (WaylandLock::OnWayland())
        Report(QCoreApplication::translate(
            "kapu::ChildLock",
            "kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、"
            "デスクトップのショートカットがあれば、それは止められません"));
    else
        Report(QCoreApplication::translate(
            "kapu::ChildLock",
            "kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップのショートカット"
            "（Alt+Tab、Alt+F4、Super キー）は止められません"));
}

void ChildLock::Report(const QString& line)
{
    // Said once, in the desktop's language.
    if (m_reported) return;
    m_reported = true;
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

}  // namespace kapu

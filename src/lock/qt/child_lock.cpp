#include "lock/qt/child_lock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDevice>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "lock/qt/desktop_hold.h"
#include "lock/qt/screen_covers.h"

namespace kapu {
namespace {

constexpr const char* kContext = "kapu::ChildLock";

// With KAPU_LOCK_TRACE set, each change of the hold is one line on stderr, for tests and for a parent
// finding out what a desktop does.
const char* StateName(KeysHoldState state)
{
    switch (state) {
    case KeysHoldState::NotAsked: return "not asked";
    case KeysHoldState::Asking: return "asking";
    case KeysHoldState::InDialog: return "in dialog";
    case KeysHoldState::Settling: return "settling";
    case KeysHoldState::Held: return "held";
    case KeysHoldState::Lapsed: return "lapsed";
    case KeysHoldState::Declined: return "declined";
    case KeysHoldState::Withdrawn: return "withdrawn";
    case KeysHoldState::NotOffered: return "not offered";
    case KeysHoldState::Unknowable: return "unknowable";
    }
    return "?";
}

void Trace(KeysHoldState state)
{
    if (LockTracing()) std::fprintf(stderr, "kapu: lock %s\n", StateName(state));
}

bool HaveTouchscreen()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(),
                       [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::TouchScreen; });
}

void TraceHands(const char* what)
{
    if (LockTracing()) std::fprintf(stderr, "kapu: lock hands: %s\n", what);
}

}  // namespace

bool LockTracing()
{
    static const bool tracing = qEnvironmentVariableIsSet("KAPU_LOCK_TRACE");
    return tracing;
}

ChildLock::ChildLock(QWidget* window, QWidget* keysTo, QColor colour)
    : m_window(window), m_covers(std::make_unique<ScreenCovers>(window, keysTo, colour))
{
    // The front that hands took away, whatever the keys: connected first, so that it sees the hold as it was.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (!focus && KeepsFront())
            ApplyHands(m_hands.FrontLost(true), "front lost");
        else if (focus && m_hands.AwaitsFront())
            ApplyHands(m_hands.FrontBack(), "front again");
    });
    m_holdTimer.setSingleShot(true);
    connect(&m_holdTimer, &QTimer::timeout, this, [this] { Apply(m_hold.TimedOut()); });
    m_desktop = DesktopHold::Make(window, m_hold, [this](KeysHoldStep step) { Apply(step); });
    connect(m_covers.get(), &ScreenCovers::CoverMade, this,
            [this](QWindow* cover) { m_desktop->BeforeCoverShows(cover); });
    connect(m_covers.get(), &ScreenCovers::CoverGone, this, [this](QWindow* cover) { m_desktop->Forget(cover); });
    m_notice = m_hold.Notice();
    m_traced = m_hold.State();
    Trace(m_traced);
    if (m_desktop->TakesNoGestures()) m_hands.TakesNoGestures();
    if (HaveTouchscreen()) Touched();
}

ChildLock::~ChildLock()
{
    m_covers.reset();  // the covers tell the desktop's hold they are gone
}

void ChildLock::BeforeShow()
{
    m_desktop->BeforeShow(m_window->windowHandle());
    if (m_notice != LockNotice::None) Report();
    if (m_hands.Warns()) ReportHands();
    // What the desktop itself says of the window's state comes to the window as an event (the program's
    // own requests do not).
    if (QWindow* window = m_window->windowHandle()) window->installEventFilter(this);
}

bool ChildLock::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched == m_window->windowHandle()) {
        const bool fullScreen = m_window->windowHandle()->windowStates().testFlag(Qt::WindowFullScreen);
        const bool awaited = m_hands.AwaitsFullScreen();
        const HandStep step = m_hands.FullScreenReported(fullScreen);
        ApplyHands(step, step.fullScreen ? "full screen lost" : fullScreen && awaited ? "full screen again" : nullptr);
    }
    return QObject::eventFilter(watched, event);
}

void ChildLock::Touched()
{
    const HandStep step = m_hands.Touchscreen();
    ApplyHands(step, step.warn ? "touchscreen" : nullptr);
}

void ChildLock::TouchesCancelled() { ApplyHands(m_hands.TouchesCancelled(), "touches cancelled"); }

bool ChildLock::KeepsFront() const { return m_hold.Holds() || m_hold.State() == KeysHoldState::Unknowable; }

void ChildLock::ApplyHands(HandStep step, const char* what)
{
    if (what) TraceHands(what);
    if (step.fullScreen) {
        // Once the window has taken in the state the desktop reported (this runs before it does).
        QMetaObject::invokeMethod(
            this, [this] { m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen); },
            Qt::QueuedConnection);
    }
    if (step.front) {
        m_window->raise();
        m_window->activateWindow();  // Wayland: through the desktop's activation, where a token can be had
    }
    if (!step.warn) return;
    if (m_window->windowHandle()) ReportHands();  // before the window shows, BeforeShow says it
    emit NoticeChanged();
}

void ChildLock::ReportHands()
{
    // Said once, in the desktop's language, for whoever started the program from a terminal.
    if (std::exchange(m_handsReported, true)) return;
    std::fprintf(stderr, "%s\n", m_desktop->HandsLine().toUtf8().constData());
}

void ChildLock::Activated()
{
    QWindow* window = m_window->windowHandle();
    if (!window) return;
    // A touchscreen the desktop announced after the start (its seat's devices come when they come).
    if (HaveTouchscreen()) Touched();
    m_desktop->TakeKeys(window);
    if (!m_screenKeptOn) {
        m_screenKeptOn = true;
        m_desktop->KeepScreenOn(window);
        m_covers->CoverOtherScreens();
    }
}

void ChildLock::Apply(KeysHoldStep step)
{
    if (step.timerMs > 0) m_holdTimer.start(step.timerMs);
    if (step.timerMs < 0) m_holdTimer.stop();
    if (step.ask) m_desktop->Ask();
    if (m_hold.State() != m_traced) Trace(m_traced = m_hold.State());
    const LockNotice notice = m_hold.Notice();
    if (notice == m_notice) return;
    m_notice = notice;
    if (notice != LockNotice::None) Report();
    emit NoticeChanged();
}

QString ChildLock::Notice() const
{
    QStringList parts;
    for (const QString& part :
         {KeysNotice(), m_desktop->Unstoppable(), m_hands.Warns() ? m_desktop->HandsNotice() : QString()})
        if (!part.isEmpty()) parts << part;
    return parts.join(QStringLiteral(" / "));
}

QString ChildLock::KeysNotice() const { return m_desktop->KeysNotice(m_notice); }

void ChildLock::Report()
{
    // Said once, in the desktop's language, for whoever started the program from a terminal.
    if (m_reported) return;
    m_reported = true;
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate(kContext, m_desktop->ReportLine(m_hold.State())).toUtf8().constData());
}

}  // namespace kapu

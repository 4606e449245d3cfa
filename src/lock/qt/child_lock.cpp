#include "lock/qt/child_lock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputDevice>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "lock/lock_platform.h"
#include "lock/qt/screen_covers.h"
#include "lock/qt/wayland_lock.h"
#include "lock/qt/x11_lock.h"

namespace kapu {
namespace {

// How often and how far apart a refused X grab is tried again before the desktop is taken to refuse it.
constexpr int kGrabTries = 20;
constexpr int kGrabRetry = 100;

constexpr const char* kContext = "kapu::ChildLock";
// The kiosk compositor the lock's own login session runs.
constexpr const char* kKioskCompositor = "cage";

// With KAPU_LOCK_TRACE set, the lock's changes are lines on stderr.
bool Tracing()
{
    static const bool tracing = qEnvironmentVariableIsSet("KAPU_LOCK_TRACE");
    return tracing;
}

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
    if (Tracing()) std::fprintf(stderr, "kapu: lock %s\n", StateName(state));
}

const char* EnvironmentValue(const char* name) { return std::getenv(name); }

bool HaveTouchscreen()
{
    const QList<const QInputDevice*> devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(),
                       [](const QInputDevice* d) { return d->type() == QInputDevice::DeviceType::TouchScreen; });
}

void TraceHands(const char* what)
{
    if (Tracing()) std::fprintf(stderr, "kapu: lock hands: %s\n", what);
}

}  // namespace

ChildLock::ChildLock(QWidget* window, QWidget* keysTo, QColor colour)
    : m_window(window), m_wayland(WaylandLock::Make()), m_covers(std::make_unique<ScreenCovers>(window, keysTo, colour))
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
    connect(m_covers.get(), &ScreenCovers::CoverGone, this, [this](QWindow* cover) { m_wayland->Forget(cover); });
    const std::string compositor = m_wayland->CompositorName();
    if (m_wayland->CanInhibitShortcuts()) {
        // The hold follows the window that has the keyboard: the lock window, or a cover clicked on another
        // screen (the compositor's inhibitor is per window).
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ChildLock::FocusChanged);
        m_wayland->SetAnswers(
            [this](QWindow* window) {
                if (window == m_asked) Apply(m_hold.Active());
            },
            [this](QWindow* window) {
                if (window == m_asked) Apply(m_hold.Inactive());
            });
    } else if (compositor == kKioskCompositor) {
        // A kiosk compositor, as the lock's own login session runs it: nothing but the program on the
        // screen, and no shortcut to leave it.
        m_hold.Active();
    } else if (WaylandLock::OnWayland()) {
        m_hold.NotOffered();
    } else if (OnX11() && InWaylandSession(EnvironmentValue)) {
        // The desktop's X server grants the grab whatever its compositor then does with its shortcuts.
        m_hold.Unknowable();
    }
    m_notice = m_hold.Notice();
    m_traced = m_hold.State();
    Trace(m_traced);
    // Desktops that take no touch gestures of their own: the lock's own session (cage), sway and weston, and
    // an X server with no window manager (the X11 lock session).
    if (compositor == kKioskCompositor || compositor == "sway" || compositor == "weston" ||
        (OnX11() && !InWaylandSession(EnvironmentValue) && !WindowManagerRuns()))
        m_hands.TakesNoGestures();
    if (HaveTouchscreen()) Touched();
}

ChildLock::~ChildLock()
{
    m_covers.reset();  // the covers tell the Wayland side they are gone
}

void ChildLock::BeforeShow()
{
    if (OnX11()) AnnounceMayGrabKeyboard(m_window->windowHandle());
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
    std::fprintf(stderr, "%s\n",
                 QCoreApplication::translate(
                     "kapu::ChildLock",
                     "kapu: こどもロック: このデスクトップでは、手のジェスチャー（画面の端からのドラッグ、"
                     "3本指のスワイプ）でロックの外に出られます。ログイン画面のセッション「KAPU "
                     "(こどもロック)」にはジェスチャーがありません")
                     .toUtf8()
                     .constData());
}

void ChildLock::Activated()
{
    QWindow* window = m_window->windowHandle();
    if (!window) return;
    // A touchscreen the desktop announced after the start (its seat's devices come when they come).
    if (HaveTouchscreen()) Touched();
    if (!m_wayland->CanInhibitShortcuts()) GrabKeys(window);
    if (!m_screenKeptOn) {
        m_screenKeptOn = true;
        if (OnX11()) SuspendScreenSaver();
        m_wayland->InhibitIdle(window);
        m_covers->CoverOtherScreens();
    }
}

void ChildLock::FocusChanged(QWindow* focus)
{
    if (!focus) {
        Apply(m_hold.FocusLost());
        return;
    }
    KeysHoldStep step = m_hold.FocusBack();
    // Another of the program's windows (a cover clicked on another screen, or the lock window again after
    // one): the request is made for it, and its answer is the one that counts.
    if (focus != m_asked) step.ask = true;
    m_asked = focus;
    Apply(step);
}

void ChildLock::Apply(KeysHoldStep step)
{
    if (step.timerMs > 0) m_holdTimer.start(step.timerMs);
    if (step.timerMs < 0) m_holdTimer.stop();
    if (step.ask) Ask();
    if (m_hold.State() != m_traced) Trace(m_traced = m_hold.State());
    const LockNotice notice = m_hold.Notice();
    if (notice == m_notice) return;
    m_notice = notice;
    if (notice != LockNotice::None) Report();
    emit NoticeChanged();
}

void ChildLock::Ask()
{
    if (!m_asked) return;
    if (m_hold.State() == KeysHoldState::Declined && m_asked == m_window->windowHandle() && !m_showingAnew &&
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
    Apply(m_hold.Asked());
}

void ChildLock::GrabKeys(QWindow* window)
{
    if (m_hold.Holds()) return;
    if (window->setKeyboardGrabEnabled(true) && window->setMouseGrabEnabled(true)) {
        Apply(m_hold.Active());
        return;
    }
    // X refuses a grab on a window that is not mapped yet, which the first activation can come before.
    if (OnX11() && m_grabTries < kGrabTries) {
        ++m_grabTries;
        QTimer::singleShot(kGrabRetry, this, [this, window = QPointer<QWindow>(window)] {
            if (window && window->isActive()) GrabKeys(window);
        });
        return;
    }
    m_hold.NotOffered();
    Apply({});
}

QString ChildLock::Notice() const
{
    QString keys = KeysNotice();
    if (!m_hands.Warns()) return keys;
    const QString hands = QCoreApplication::translate(
        "kapu::ChildLock",
        "このデスクトップでは手のジェスチャー（3本指のスワイプなど）でこどもロックから出られます。"
        "ログイン画面の「KAPU (こどもロック)」にはありません");
    return keys.isEmpty() ? hands : keys + QStringLiteral(" / ") + hands;
}

QString ChildLock::KeysNotice() const
{
    // Short enough for the status line of a small screen; the session named as the login screen shows it.
    switch (m_notice) {
    case LockNotice::AllowOrChooseSession:
        return QCoreApplication::translate("kapu::ChildLock",
                                           "こどもロックが効いていません: ほかのウィンドウに移って戻り、きかれたら"
                                           "「許可」を。または、ログイン画面で「KAPU (こどもロック)」を選んでください");
    case LockNotice::ChooseSession:
        return QCoreApplication::translate(
            "kapu::ChildLock",
            "こどもロックが効いていません: このデスクトップではショートカットが止まりません。"
            "ログイン画面で「KAPU (こどもロック)」を選んでください");
    case LockNotice::CannotTell:
        return QCoreApplication::translate(
            "kapu::ChildLock",
            "こどもロックが効いているか確かめられません (X11): -platform xcb なしで起動するか、"
            "ログイン画面で「KAPU (こどもロック)」を選んでください");
    case LockNotice::None: break;
    }
    return {};
}

void ChildLock::Report()
{
    // Said once, in the desktop's language, for whoever started the program from a terminal.
    if (m_reported) return;
    m_reported = true;
    const char* line = nullptr;
    switch (m_hold.State()) {
    case KeysHoldState::Declined:
    case KeysHoldState::Withdrawn:
        line = QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: デスクトップがすべてのキーをプログラムに渡すことを断ったか、"
                                 "やめたため、ウィンドウがもう一度アクティブになるまで、デスクトップのショートカットが"
                                 "ききます");
        break;
    case KeysHoldState::Unknowable:
        line = QT_TRANSLATE_NOOP("kapu::ChildLock",
                                 "kapu: こどもロック: Wayland のデスクトップで X11 として動いているため、"
                                 "デスクトップのショートカットが止まっているかどうか、確かめられません");
        break;
    default:
        line =
            WaylandLock::OnWayland()
                ? QT_TRANSLATE_NOOP("kapu::ChildLock",
                                    "kapu: こどもロック: デスクトップにすべてのキーをプログラムに渡すしくみがないため、"
                                    "デスクトップのショートカットがあれば、それは止められません")
                : QT_TRANSLATE_NOOP("kapu::ChildLock",
                                    "kapu: こどもロック: デスクトップがキーボードとマウスを渡さないため、デスクトップの"
                                    "ショートカット（Alt+Tab、Alt+F4、Super キー）は止められません");
        break;
    }
    std::fprintf(stderr, "%s\n", QCoreApplication::translate(kContext, line).toUtf8().constData());
}

}  // namespace kapu

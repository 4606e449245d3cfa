/*
 * Connects the gate, which holds the rules, to Qt's events, timer and widgets. Touches, taps on
 * the panel and timer ticks each call the gate, and the GateStep that comes back goes through
 * Apply, which runs the hooks, lets Show bring the rings and the panel in line with the gate, and
 * has Schedule set the next tick. The gate is given device pixels and times from m_clock; the
 * widgets get logical pixels, so positions are multiplied by the pixel ratio on the way in and
 * divided by it on the way out.
 */
#include "lock/qt/way_out_touch.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputDevice>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QTouchEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "lock/qt/way_out_panel.h"
#include "lock/qt/way_out_ring.h"

namespace kapu {
namespace {

constexpr int kFrameMs = 33;  // the rings' and the panel's time bar's next frame

std::int64_t SteadyMs()
{
    // Started by the first call, so the times count from there and mean something only relative to
    // each other.
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

// With KAPU_LOCK_TRACE set, the gate's stages are lines on stderr, for tests and for finding out what a
// touchscreen does.
bool Tracing()
{
    // Read once: setting the variable later in the run changes nothing.
    static const bool tracing = qEnvironmentVariableIsSet("KAPU_LOCK_TRACE");
    return tracing;
}

void Trace(const QString& what)
{
    if (Tracing()) std::fprintf(stderr, "kapu: lock way out: %s\n", what.toUtf8().constData());
}

const char* StageName(GateStage stage)
{
    // There is no default, so that a compiler can warn when a new stage has no name here.
    switch (stage) {
    case GateStage::Idle: return "idle";
    case GateStage::Landing: return "landing";
    case GateStage::Holding: return "holding";
    case GateStage::Spent: return "reset";
    case GateStage::Panel: return "armed";
    case GateStage::Refused: return "armed while refused";
    }
    return "?";
}

// Also guards the cast to QTouchEvent in eventFilter.
bool IsTouch(QEvent::Type type)
{
    return type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd ||
           type == QEvent::TouchCancel;
}

}  // namespace

WayOutTouch::WayOutTouch(QWidget* window, QStatusBar* statusBar, Hooks hooks)
    : m_window(window),
      m_hooks(std::move(hooks)),
      m_gate(GateScreen{}, static_cast<std::uint32_t>(SteadyMs() ^ 0x9e3779b9u)),
      m_clock(SteadyMs)
{
    m_gate.SetScreen(m_gateScreen = Screen());
    TracePlaces();
    // One shot at a time: after each step Schedule works out afresh when the next tick is due, if
    // at all.
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &WayOutTouch::Tick);
    // Every event passes by here first: the touches of the lock window's own surface, and the first key.
    qApp->installEventFilter(this);
    auto* hint = new QLabel(Hint(), statusBar);
    hint->setObjectName("wayOutHint");
    hint->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the status bar keeps its size
    statusBar->addWidget(hint, 3);
    m_hint = hint;
    for (QPointer<WayOutRing>& ring : m_rings) {
        // The window owns the rings, as it does the panel. The QPointers turn null if it deletes
        // them first, hence the checks before use.
        ring = new WayOutRing(window);
        ring->hide();
    }
}

WayOutTouch::~WayOutTouch() { qApp->removeEventFilter(this); }

QString WayOutTouch::Hint()
{
    return QCoreApplication::translate("kapu::WayOutTouch",
                                       "保護者の方へ: ロックを出るには、左上と右下の角を2本の指で3秒押さえ、"
                                       "出てきた文字を Q U I T の順にタップ（または Ctrl+Shift を押しながら Q U I T）");
}

const WayOutRing* WayOutTouch::Ring(GateCorner corner) const { return m_rings[static_cast<int>(corner)]; }

const WayOutPanel* WayOutTouch::Panel() const { return m_panel; }

bool WayOutTouch::HintShown() const { return m_hint && m_hint->isVisible(); }

// The screen's size in device pixels, for instance 1280 logical pixels at a ratio of 1.5 give
// 1920, with its physical size in millimetres. Touch ignores a width of 0 and keeps the last
// screen it knew.
GateScreen WayOutTouch::Screen() const
{
    const QScreen* screen = m_window->screen();
    if (!screen) return {};
    const qreal dpr = screen->devicePixelRatio();
    const QSizeF mm = screen->physicalSize();
    return {qRound(screen->geometry().width() * dpr), qRound(screen->geometry().height() * dpr), mm.width(),
            mm.height()};
}

bool WayOutTouch::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::TouchBegin) && m_hint && m_hint->isVisible())
        m_hint->hide();  // the parent has read it by then, or will find it in How to play
    // Qt delivers a touch to the native window first and then to widgets in it, and this filter
    // sees each delivery. Comparing with the window's handle counts the touch once. The handle is
    // looked up each time, since it may not exist yet when the filter is installed.
    if (IsTouch(type) && watched == m_window->windowHandle()) Touch(*static_cast<QTouchEvent*>(event));
    return false;  // on to the canvas, which draws with it as ever
}

void WayOutTouch::Touch(const QTouchEvent& event)
{
    // Touchpads send touch events as well; their fingers are not on the screen's places.
    if (!event.device() || event.device()->type() != QInputDevice::DeviceType::TouchScreen) return;
    const GateScreen screen = Screen();
    // Compared on each touch, so a changed resolution or another screen reaches the gate before
    // the points that are measured against it.
    if (screen.width != 0 && (screen.width != m_gateScreen.width || screen.height != m_gateScreen.height ||
                              screen.widthMm != m_gateScreen.widthMm || screen.heightMm != m_gateScreen.heightMm)) {
        m_gateScreen = screen;
        m_gate.SetScreen(screen);
        TracePlaces();
    }
    const std::int64_t now = Now();
    // The system took the touch away and no releases will follow, so the gate is told once for all
    // fingers.
    if (event.type() == QEvent::TouchCancel) {
        Apply(m_gate.Cancel(now));
        return;
    }
    const qreal dpr = m_window->devicePixelRatioF();
    // The window fills its screen: its pixels are the screen's.
    for (const QEventPoint& point : event.points()) {
        const QSizeF diameters = point.ellipseDiameters();
        // The longer axis of the contact in millimetres: 40 logical pixels at a ratio of 2, with
        // 10 pixels to the millimetre, make 8 mm.
        const double diameterMm = std::max(diameters.width(), diameters.height()) * dpr / m_gate.PixelsPerMm();
        const GatePoint p{point.position().x() * dpr, point.position().y() * dpr, diameterMm};
        switch (point.state()) {
        case QEventPoint::State::Pressed: Apply(m_gate.Down(point.id(), p, now)); break;
        case QEventPoint::State::Updated: Apply(m_gate.Move(point.id(), p, now)); break;
        case QEventPoint::State::Released: Apply(m_gate.Up(point.id(), now)); break;
        // A finger that merely rests brings nothing new; its holding time advances through Tick.
        default: break;
        }
    }
}

void WayOutTouch::Tick() { Apply(m_gate.Tick(Now())); }

// The one way for a gate step to take effect. The picture is kept before it can be taken back, and
// both happen before the widgets change. Calling a gate method without passing its step on here
// would lose hooks and leave the timer stale.
void WayOutTouch::Apply(GateStep step)
{
    const GateStage stage = m_gate.Stage();
    // The assignment sits in the argument, so m_traced follows the stage even with tracing off.
    if (stage != m_traced) Trace(StageName(m_traced = stage));
    if (step.keepPicture && m_hooks.keepPicture) m_hooks.keepPicture();
    if (step.takeBack && m_hooks.takeBack) m_hooks.takeBack();
    // The step that arms the panel carries takeBack and is no tap, so it is left out.
    if (stage == GateStage::Panel && step.show && !step.takeBack) Trace(QString("typed %1").arg(m_gate.Typed()));
    if (step.leave) {
        Trace("passed");
        Show();
        // The hook comes last, after the widgets were brought up to date, and no new tick is set.
        if (m_hooks.leave) m_hooks.leave();
        return;
    }
    Show();
    Schedule();
}

// Can be called at any time and repeatedly: it reads the gate's present state and keeps none of
// its own but the widgets.
void WayOutTouch::Show()
{
    const std::int64_t now = Now();
    const qreal dpr = m_window->devicePixelRatioF();
    const bool holding = m_gate.Stage() == GateStage::Holding;
    for (const GateCorner corner : {GateCorner::TopLeft, GateCorner::BottomRight}) {
        WayOutRing* ring = m_rings[static_cast<int>(corner)];
        if (!ring) continue;
        if (holding) {
            const GatePoint centre = m_gate.PlaceCentre(corner);
            ring->Place(QPointF(centre.x / dpr, centre.y / dpr), m_gate.PlaceRadius() / dpr);
            ring->SetProgress(m_gate.HoldProgress(now));
            ring->raise();
        }
        ring->setVisible(holding);
    }
    if (!m_gate.PanelShown()) {
        // Show may be running inside the panel's own Tapped or Dismissed signal, so the panel must
        // outlive this call. The pointer is cleared at once, so that a later Show makes a new
        // panel and does not reuse the dying one.
        if (m_panel) m_panel->deleteLater();
        m_panel.clear();
        return;
    }
    if (!m_panel) {
        m_panel = new WayOutPanel(m_window);
        connect(m_panel, &WayOutPanel::Tapped, this, [this](int tile) { Apply(m_gate.Tap(tile, Now())); });
        connect(m_panel, &WayOutPanel::Dismissed, this, [this] { Apply(m_gate.Dismiss(Now())); });
        m_panel->show();
        m_panel->raise();
        m_panel->setGeometry(m_window->rect());
        m_panel->Update(m_gate, now);
        TracePanel();
    }
    // The size comes before Update, because the tiles are laid out round the middle of the panel's
    // rectangle.
    m_panel->setGeometry(m_window->rect());
    m_panel->Update(m_gate, now);
}

// Where the places and the tiles are, in the window's logical pixels (the screen's, the window filling it):
// what a test touches.
void WayOutTouch::TracePlaces() const
{
    if (!Tracing()) return;
    const qreal dpr = m_window->devicePixelRatioF();
    const GatePoint tl = m_gate.PlaceCentre(GateCorner::TopLeft), br = m_gate.PlaceCentre(GateCorner::BottomRight);
    Trace(QString("places %1,%2 %3,%4 radius %5")
              .arg(qRound(tl.x / dpr))
              .arg(qRound(tl.y / dpr))
              .arg(qRound(br.x / dpr))
              .arg(qRound(br.y / dpr))
              .arg(qRound(m_gate.PlaceRadius() / dpr)));
}

// Needs a panel that has been updated, for its tile rectangles. A tile with Q centred at 120,340
// is written as " Q@120,340".
void WayOutTouch::TracePanel() const
{
    if (m_gate.Stage() == GateStage::Refused) {
        Trace("panel refused");
        return;
    }
    if (!Tracing()) return;
    QString tiles;
    for (std::size_t i = 0; i < m_panel->TileRects().size(); ++i) {
        const QPoint at = m_panel->mapTo(m_window, m_panel->TileRects()[i].center()).toPoint();
        tiles += QString(" %1@%2,%3").arg(QChar(m_gate.Tiles()[i])).arg(at.x()).arg(at.y());
    }
    Trace("panel shown:" + tiles);
}

void WayOutTouch::Schedule()
{
    const std::optional<std::int64_t> next = m_gate.NextTick();
    if (!next) {
        m_timer.stop();
        return;
    }
    // The rings fill and the time bar shrinks frame by frame; the gate's own time comes in between.
    const std::int64_t wait = std::max<std::int64_t>(*next - Now(), 0);
    const bool animated = m_gate.Stage() == GateStage::Holding || m_gate.PanelShown();
    // With the next tick 500 ms away, this waits 33 ms while something is animated and 500 ms
    // otherwise; with 20 ms to go it waits 20 in both cases. The gate's Tick is therefore also
    // called before the time it asked for. Starting a running timer restarts it, so no two ticks
    // are pending.
    m_timer.start(static_cast<int>(animated ? std::min<std::int64_t>(wait, kFrameMs) : wait));
}

}  // namespace kapu

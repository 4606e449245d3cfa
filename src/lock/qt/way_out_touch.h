// The child lock's way out by touch in the lock window (lock/way_out_gate.h): every touch on the window
// goes to the gate beside the canvas, which draws with it as ever; the rings fill round the two places
// while both thumbs hold, the panel asks for the word once they have armed it. The status line tells the
// parent how, until the first touch or key.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>

#include "lock/way_out_gate.h"

class QStatusBar;
class QTouchEvent;
class QWidget;

namespace kapu {

class WayOutPanel;
class WayOutRing;

class WayOutTouch : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<void()> keepPicture;  // a try began: keep the picture as it is
        std::function<void()> takeBack;     // armed: the fingers' strokes end and that picture comes back
        std::function<void()> leave;        // the word was tapped: leave as the typed word does
    };
    // `window`: the lock window, filling its screen; the hint goes into `statusBar`.
    WayOutTouch(QWidget* window, QStatusBar* statusBar, Hooks hooks);
    ~WayOutTouch() override;

    const WayOutGate& Gate() const { return m_gate; }
    // The milliseconds of a steady clock: tests put their own; Tick then does what the time asks.
    void SetClock(std::function<std::int64_t()> clock) { m_clock = std::move(clock); }
    void Tick();
    // What the parent reads in the status line at the start, in the language shown.
    static QString Hint();
    const WayOutPanel* Panel() const;
    const WayOutRing* Ring(GateCorner corner) const;
    bool HintShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Touch(const QTouchEvent& event);
    void Apply(GateStep step);
    void Show();
    void Schedule();
    void TracePlaces() const;
    void TracePanel() const;
    GateScreen Screen() const;
    std::int64_t Now() const { return m_clock(); }

    QWidget* m_window;
    Hooks m_hooks;
    WayOutGate m_gate;
    GateScreen m_gateScreen;               // the screen the gate was last told of
    GateStage m_traced = GateStage::Idle;  // the stage last traced
    std::function<std::int64_t()> m_clock;
    QTimer m_timer;  // the gate's next tick, or the rings' and the panel's next frame
    QPointer<WayOutPanel> m_panel;
    QPointer<WayOutRing> m_rings[2];
    QPointer<QWidget> m_hint;
};

}  // namespace kapu

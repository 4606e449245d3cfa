// The way out's second stage, over the whole lock window: for the parent, in the language shown, the word
// to tap among the gate's twelve shuffled letter tiles, what is tapped so far and the time left; or, while
// arming is refused, how long to wait. Only touch counts here: a tap on a tile is handed on as its index,
// and the mouse does nothing.
#pragma once

#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "lock/way_out_gate.h"

namespace kapu {

class WayOutPanel : public QWidget {
    Q_OBJECT
public:
    // Covers `window`; sized from the gate's millimetres and the window's pixel ratio.
    explicit WayOutPanel(QWidget* window);
    // Shows what the gate holds at `now`.
    void Update(const WayOutGate& gate, std::int64_t now);
    // The tiles' places (logical pixels of the panel), in the gate's order; none while refused.
    const std::vector<QRectF>& TileRects() const { return m_tiles; }
    bool Refused() const { return m_refused; }
    QString Title() const;

signals:
    void Tapped(int tile);  // -1: beside every tile
    void Dismissed();       // a tap on the refusal

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Lay(const WayOutGate& gate);
    QRectF Box() const;

    std::vector<QRectF> m_tiles;
    std::array<char, WayOutGate::kTileCount> m_letters{};
    int m_typed = 0;
    double m_timeLeft = 1;  // of the panel's time
    int m_secondsLeft = 0;  // of the panel's time, or of the refusal
    bool m_refused = false;
    qreal m_mm = 1;  // logical pixels to the millimetre
};

}  // namespace kapu

// One of the way out's two places while both thumbs hold it: a ring that fills round the thumb over the
// hold. It takes no input: the touches under it go on to the canvas.
#pragma once

#include <QWidget>

namespace kapu {

class WayOutRing : public QWidget {
    Q_OBJECT
public:
    explicit WayOutRing(QWidget* parent);
    // Centred on `centre` (the window's logical pixels), the place `radius` across.
    void Place(QPointF centre, qreal radius);
    void SetProgress(double progress);
    double Progress() const { return m_progress; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal m_radius = 0;
    double m_progress = 0;
};

}  // namespace kapu

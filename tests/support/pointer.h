// Pen strokes drawn with xdotool's pointer on a private X server, each step shown on the screen before the
// next: what a window shows is how a test knows its input arrived.
#pragma once

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "support/wait.h"
#include "support/xvfb.h"

namespace kapu::test {

class Pointer {
public:
    // `toPointer` maps a place on the screen (where the test reads what is drawn) to where the pointer must
    // be to draw there: the identity unless a compositor shows its output scaled.
    explicit Pointer(const Xvfb& x, std::function<QPoint(QPoint)> toPointer = {})
        : m_x(x), m_toPointer(toPointer ? std::move(toPointer) : [](QPoint p) { return p; })
    {
    }

    // Draws a stroke with button 1 through `points` (screen places, at least two) and lets go. The press
    // comes again until the pen's first mark shows in `ink` (a press before the window has the pointer goes
    // nowhere; moving off and back gives it the pointer); every further part shows before the pointer goes
    // on. A compositor draws the pointer's arrow into its output (an X server does not), over what lies
    // under it and to its lower right: a mark is looked for once the pointer has moved on from it. Whether
    // it all showed.
    bool Stroke(const std::vector<QPoint>& points, QRgb ink) const
    {
        if (points.size() < 2) return false;
        const QPoint first = points.front();
        const QPoint along = points[1] - first;
        const double length = std::hypot(along.x(), along.y());
        const QPoint step = length > 0 ? first + (QPointF(along) * (kFirstStep / length)).toPoint() : first;
        bool again = false;
        const bool pressed = RetryUntil(
            [&] {
                if (again) Xdo({"mouseup", "1"});  // a press may have arrived, too late to show in time
                again = true;
                Xdo(Move(first + kAside) + Move(first) + QStringList{"mousedown", "1"} + Move(step));
            },
            [&] { return Inked(first, ink); }, kAttemptMs);
        bool shown = pressed;
        for (std::size_t i = 1; shown && i < points.size(); ++i) {
            Xdo(Move(points[i]));
            const QPoint middle = (points[i - 1] + points[i]) / 2;
            shown = WaitUntil([&] { return Inked(middle, ink); });
        }
        Xdo({"mouseup", "1"});
        return shown;
    }

private:
    // Long enough for a busy machine to show a dot, and past the double-click time, so that a second press
    // is a press of its own.
    static constexpr int kAttemptMs = 4000;
    // Where the pointer steps off to before a press comes again: a motion the compositor sees.
    static constexpr QPoint kAside{7, 7};
    // How far the pointer goes on from the press before the first mark is looked for: past the arrow.
    static constexpr double kFirstStep = 16;
    // The square around a place where a mark is looked for, and how many of its pixels must show the ink
    // (a dot of the start-up thickness has 16).
    static constexpr int kDotReach = 3;
    static constexpr QSize kDotBox{2 * kDotReach + 1, 2 * kDotReach + 1};
    static constexpr int kDotPixelsSeen = 4;

    // Whether the pen's mark shows around `screen`.
    bool Inked(QPoint screen, QRgb ink) const
    {
        const QImage around = m_x.Screenshot(QRect(screen - QPoint(kDotReach, kDotReach), kDotBox));
        int inked = 0;
        for (int y = 0; y < around.height(); ++y)
            for (int x = 0; x < around.width(); ++x)
                if (around.pixel(x, y) == (ink | 0xFF000000)) ++inked;
        return inked >= kDotPixelsSeen;
    }

    QStringList Move(QPoint screen) const
    {
        const QPoint p = m_toPointer(screen);
        return {"mousemove", QString::number(p.x()), QString::number(p.y())};
    }
    void Xdo(const QStringList& args) const { m_x.Run("xdotool", args); }

    const Xvfb& m_x;
    std::function<QPoint(QPoint)> m_toPointer;
};

}  // namespace kapu::test

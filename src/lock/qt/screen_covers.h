// The child lock's other screens: each gets a full-screen window of the background colour with no
// decoration. It swallows clicks, so that a click there lands in the program and opens or ends nothing,
// and hands typed keys on to the lock's own window, so that they go on stamping there. Screens that come
// or go while the lock runs are followed.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <map>

class QScreen;
class QWidget;
class QWindow;

namespace kapu {

class ScreenCovers : public QObject {
    Q_OBJECT
public:
    // `lockWindow` stays on its own screen; `keysTo` gets the keys typed on the others.
    ScreenCovers(QWidget* lockWindow, QWidget* keysTo, QColor colour);
    ~ScreenCovers() override;

    // Covers every screen but the lock window's, and each screen added later.
    void CoverOtherScreens();
    int Count() const { return static_cast<int>(m_covers.size()); }
    QWidget* CoverOf(QScreen* screen) const;

signals:
    // A cover's native window is there, about to show; a cover is about to go away.
    void CoverMade(QWindow* cover);
    void CoverGone(QWindow* cover);

private:
    void Cover(QScreen* screen);
    void Uncover(QScreen* screen);

    QPointer<QWidget> m_lockWindow;
    QPointer<QWidget> m_keysTo;
    QColor m_colour;
    bool m_following = false;
    std::map<QScreen*, QPointer<QWidget>> m_covers;
};

}  // namespace kapu

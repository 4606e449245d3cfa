// The child lock's hold on the desktop, for the lock window: every key to the window and none to the
// desktop's shortcuts (an X keyboard and pointer grab; on Wayland the compositor's shortcut inhibitor), the
// other screens covered, and no screen blanking while it runs. Where the desktop refuses the keys, the
// window still fills its screen and one line on stderr says so.
#pragma once

#include <QColor>
#include <QObject>
#include <memory>

class QWidget;
class QWindow;

namespace kapu {

class ScreenCovers;
class WaylandLock;

class ChildLock : public QObject {
    Q_OBJECT
public:
    // `window` is the lock window, `keysTo` the widget that gets the keys typed on other screens, `colour`
    // the covers' colour.
    ChildLock(QWidget* window, QWidget* keysTo, QColor colour);
    ~ChildLock() override;

    // Before the window first shows.
    void BeforeShow();
    // Each time the window becomes the active one: takes (or asks again for) the keys, keeps the screen on,
    // covers the other screens.
    void Activated();

    bool KeysHeld() const { return m_keysHeld; }
    const ScreenCovers& Covers() const { return *m_covers; }

private:
    void HoldKeys(QWindow* window);
    void ReportWithdrawn();
    void Report(const QString& line);

    QWidget* m_window;
    std::unique_ptr<WaylandLock> m_wayland;
    std::unique_ptr<ScreenCovers> m_covers;
    bool m_keysHeld = false;
    int m_grabTries = 0;  // X: grabs refused so far
    bool m_screenKeptOn = false;
    bool m_reported = false;  // said once on stderr that the desktop's shortcuts still act
};

}  // namespace kapu

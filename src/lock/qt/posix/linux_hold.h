// What the Linux desktops' holds share: their words (each notice names the login session "KAPU (こどもロック)",
// which holds on every desktop) and Qt's own grab of keyboard and pointer, which an X server grants or
// refuses at once. The X11 hold is in x11/, the Wayland one beside this file.
#pragma once

#include <QObject>
#include <memory>

#include "lock/qt/desktop_hold.h"

namespace kapu {

// The kiosk compositor the lock's own login session runs, by its program name.
inline constexpr const char* kKioskCompositor = "cage";

class LinuxHold : public DesktopHold {
public:
    QString KeysNotice(LockNotice notice) const override;
    const char* ReportLine(KeysHoldState state) const override;
    QString HandsNotice() const override;
    QString HandsLine() const override;

protected:
    using DesktopHold::DesktopHold;

    // Keyboard and pointer grabbed through Qt: held when both are granted, otherwise tried again where
    // RetriesGrab() says so, or not offered.
    void GrabKeys(QWindow* window);
    // A refused grab is to be tried again later: true when the retry was arranged (it calls GrabKeys).
    virtual bool RetriesGrab(QWindow*) { return false; }
    // The stderr line when the desktop cannot stop its shortcuts.
    virtual const char* NotOfferedLine() const = 0;

    QObject m_context;  // the hold's connections and timers end with it
};

// The X11 hold (x11/), also for Qt's other platforms that grab as X does (offscreen); the Wayland hold.
std::unique_ptr<DesktopHold> MakeX11Hold(QWidget* window, KeysHold& keys, DesktopHold::Apply apply);
std::unique_ptr<DesktopHold> MakeWaylandHold(QWidget* window, KeysHold& keys, DesktopHold::Apply apply);

}  // namespace kapu

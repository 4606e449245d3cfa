// What an X server can do for the child lock. Under a Wayland desktop (Xwayland) GNOME lets an X client's
// keyboard grab through only for windows that say they may grab; the screen saver (and the power saving
// that blanks the screen) can be held off for as long as the program is connected. Both do nothing on
// other platforms.
#pragma once

class QWindow;

namespace kapu {

bool OnX11();

// Marks the window as one that may grab the keyboard, before it grabs.
void AnnounceMayGrabKeyboard(QWindow* window);

// Whether a window manager runs on the X server (it says so on the root window, as window managers do).
bool WindowManagerRuns();

// Holds the screen saver off until the program ends (the server lifts it when the connection closes);
// false when the server cannot.
bool SuspendScreenSaver();

}  // namespace kapu

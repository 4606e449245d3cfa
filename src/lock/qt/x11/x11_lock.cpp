/*
 * Talks to the X server over the connection Qt already has open, so the requests keep their order
 * with Qt's own and end with the program. Connection() gives null off X11, and the functions here
 * then return without doing anything. Property names are turned into atoms by a round trip before
 * they are used, and replies are freed with std::free, as xcb requires.
 */
#include "lock/qt/x11/x11_lock.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace kapu {
namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb") && Connection(); }

void AnnounceMayGrabKeyboard(QWindow* window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window) return;
    static constexpr char kName[] = "_XWAYLAND_MAY_GRAB_KEYBOARD";
    // The 0 lets the server create the atom if nobody has used the name yet.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(kName)), kName), nullptr);
    if (!atom) return;
    const uint32_t yes = 1;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), atom->atom,
                        XCB_ATOM_CARDINAL, 32, 1, &yes);
    std::free(atom);
    // Changing a property has no reply to wait for, so without a flush it could sit in the output
    // buffer.
    xcb_flush(connection);
}

bool WindowManagerRuns()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    static constexpr char kName[] = "_NET_SUPPORTING_WM_CHECK";
    // The 1 asks for an existing atom only: if the name was never interned on this server, the
    // answer is XCB_ATOM_NONE and no window manager has set the property.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(kName)), kName), nullptr);
    if (!atom) return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    // Reads at most one 32-bit unit, a window id. With no such property the length is 0; with it,
    // 4 bytes.
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = atom->atom != XCB_ATOM_NONE && property && xcb_get_property_value_length(property) > 0;
    std::free(property);
    std::free(atom);
    return runs;
}

bool SuspendScreenSaver()
{
    xcb_connection_t* connection = Connection();
    if (!connection) return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection, &xcb_screensaver_id);
    if (!extension || !extension->present) return false;
    // The checked form waits for the server's verdict; a null error means that the request was
    // accepted.
    xcb_generic_error_t* error = xcb_request_check(connection, xcb_screensaver_suspend_checked(connection, 1));
    const bool suspended = error == nullptr;
    std::free(error);
    return suspended;
}

}  // namespace kapu

/*
 * Turns key, button and motion calls into XTEST requests on its own xcb connection, all through
 * Send, which needs the connection that the constructor keeps only once XTEST has answered.
 */
#include "fake_input.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace kapu::latency {

FakeInput::FakeInput(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.empty() ? nullptr : display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, and that too must be disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return;
    }
    xcb_test_get_version_reply_t* version =
        xcb_test_get_version_reply(connection, xcb_test_get_version(connection, 2, 2), nullptr);
    if (!version) {
        xcb_disconnect(connection);
        return;
    }
    std::free(version);
    // Set only now, so each early return leaves it null and Usable() false.
    m_connection = connection;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

FakeInput::~FakeInput()
{
    if (m_connection) xcb_disconnect(m_connection);
}

void FakeInput::Send(std::uint8_t type, std::uint8_t detail, int x, int y)
{
    xcb_test_fake_input(m_connection, type, detail, XCB_CURRENT_TIME, m_root, static_cast<int16_t>(x),
                        static_cast<int16_t>(y), 0);
    // xcb only queues requests; unflushed, the event could wait in the client's buffer.
    xcb_flush(m_connection);
}

void FakeInput::Key(std::uint8_t keycode, bool press) { Send(press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, keycode, 0, 0); }

void FakeInput::Button(std::uint8_t button, bool press)
{
    Send(press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE, button, 0, 0);
}

// Detail 0 makes the position absolute, counted from m_root's origin.
void FakeInput::MoveTo(int screenX, int screenY) { Send(XCB_MOTION_NOTIFY, 0, screenX, screenY); }

}  // namespace kapu::latency

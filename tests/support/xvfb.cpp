/*
 * Starts an X server of its own for a test and lets the test look at its screen. The constructor
 * blocks until the server has reported its display number through a pipe; the later calls reach
 * the server by that number. Window queries run xdotool as a child process, while screenshots and
 * the keyboard probe share one xcb connection, opened on first use and kept until the destructor.
 */
#include "support/xvfb.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <QStandardPaths>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace kapu::test {

bool HaveXTools()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty() && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

Xvfb::Xvfb(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0) return;
    // Only the read end is closed on exec; the server has to inherit the write end, whose number
    // it gets as an argument.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    // -displayfd: the server chooses a free display number and writes it to the pipe when it is ready.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(fds[1]);
    std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-noreset", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end closed, a server that dies early ends the read loop below
    // instead of leaving it blocked for good.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return;
    }
    m_pid = pid;
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    // A server that wrote 99 gives ":99". One that ended without a number leaves m_display unset,
    // but m_pid still lets the destructor reap it.
    if (!number.empty()) m_display = QString(":") + QString::fromStdString(number);
}

Xvfb::~Xvfb()
{
    if (m_connection) xcb_disconnect(m_connection);
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

QProcessEnvironment Xvfb::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    // The test process may have chosen the offscreen platform for itself, and a desktop may offer
    // a Wayland socket; a Qt program inheriting either might not show on this display.
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    return env;
}

QString Xvfb::Run(const QString& program, const QStringList& args, int timeoutMs) const
{
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(program, args);
    // Also false when the program could not be started; the result is empty then too. The exit
    // status is not looked at.
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

xcb_connection_t* Xvfb::Connection() const
{
    if (!m_connection) {
        m_connection = xcb_connect(m_display.toLocal8Bit().constData(), nullptr);
        // xcb_connect returns an object even on failure, and that has to be released as well. The
        // null lets the next call try again.
        if (xcb_connection_has_error(m_connection)) {
            xcb_disconnect(m_connection);
            m_connection = nullptr;
        }
    }
    return m_connection;
}

bool Xvfb::KeyboardCanBeGrabbed() const
{
    if (!Connection()) return false;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        m_connection,
        xcb_grab_keyboard(m_connection, 1, screen->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    std::free(reply);
    if (grabbed) xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    // The ungrab has no reply to wait for; without the flush it could stay in the buffer and this
    // probe would go on holding the keyboard.
    xcb_flush(m_connection);
    return grabbed;
}

QImage Xvfb::Screenshot(const QRect& area) const
{
    if (!Connection()) return {};
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    const QRect whole(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    // The server refuses an area reaching past the screen, so it is clipped: 7 x 7 pixels at (-3,
    // -3) become 4 x 4 at (0, 0), where the image then starts.
    const QRect r = area.isNull() ? whole : area.intersected(whole);
    xcb_get_image_reply_t* reply =
        xcb_get_image_reply(m_connection,
                            xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root,
                                          static_cast<int16_t>(r.x()), static_cast<int16_t>(r.y()),
                                          static_cast<uint16_t>(r.width()), static_cast<uint16_t>(r.height()), ~0u),
                            nullptr);
    if (!reply) return {};
    // A 24-bit screen comes as 32-bit words 0x00RRGGBB, rows packed.
    QImage image(xcb_get_image_data(reply), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
    // The first image only borrows the reply's memory, so the deep copy has to come before the
    // free.
    QImage copy = image.copy();
    std::free(reply);
    return copy;
}

bool Xvfb::WaitForPixel(const QPoint& p, QRgb colour, int timeoutMs) const
{
    return WaitUntil([&] { return PixelAt(p) == (colour | 0xFF000000); }, timeoutMs);
}

namespace {

// The ids of the mapped windows with this exact title, one a line.
QString FindWindows(const Xvfb& x, const QString& title)
{
    return x.Run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"}).trimmed();
}

}  // namespace

std::optional<QString> Xvfb::WaitForWindow(const QString& title, int timeoutMs) const
{
    QString found;
    if (!WaitUntil([&] { return !(found = FindWindows(*this, title)).isEmpty(); }, timeoutMs)) return std::nullopt;
    return found.split('\n').first();
}

bool Xvfb::ShowsWindow(const QString& title) const { return !FindWindows(*this, title).isEmpty(); }

std::optional<WindowGeometry> GetWindowGeometry(const Xvfb& x, const QString& window)
{
    const QString out = x.Run("xdotool", {"getwindowgeometry", "--shell", window});
    WindowGeometry g;
    int found = 0;
    for (const QString& line : out.split('\n')) {
        const QStringList kv = line.split('=');
        if (kv.size() != 2) continue;
        const int v = kv[1].toInt();
        if (kv[0] == "X") g.x = v, ++found;
        if (kv[0] == "Y") g.y = v, ++found;
        if (kv[0] == "WIDTH") g.width = v, ++found;
        if (kv[0] == "HEIGHT") g.height = v, ++found;
    }
    // Lines with other keys were passed over. A window that is gone yields no geometry, so the
    // count stays short of four.
    if (found != 4) return std::nullopt;
    return g;
}

}  // namespace kapu::test

// A private X server for real-window tests: Xvfb on a display number it picks itself, stopped by PID.
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

#include "support/wait.h"

struct xcb_connection_t;

namespace kapu::test {

// True when the tools a real-window test needs are installed (Xvfb and xdotool).
bool HaveXTools();

// Real-window tests skip on a developer machine without the tools, and fail in CI, whose set-up installs them.
#define KAPU_REQUIRE_X_TOOLS()                                                \
    do {                                                                      \
        if (!::kapu::test::HaveXTools()) {                                    \
            if (qgetenv("CI") == "true") FAIL() << "Xvfb or xdotool missing"; \
            GTEST_SKIP() << "Xvfb or xdotool is not installed";               \
        }                                                                     \
    } while (false)

class Xvfb {
public:
    // Starts Xvfb with one screen of the given size (24-bit); check Running() afterwards.
    Xvfb(int width, int height);
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    bool Running() const { return m_pid > 0 && !m_display.isEmpty(); }
    const QString& Display() const { return m_display; }  // ":N"
    QProcessEnvironment Environment() const;              // this process's environment on this display

    // Runs a command on this display and returns its standard output (empty on failure).
    QString Run(const QString& program, const QStringList& args, int timeoutMs = kPatienceMs) const;
    // The screen (or a part of it) as an image, read straight from the server.
    QImage Screenshot(const QRect& area = QRect()) const;
    QRgb PixelAt(const QPoint& p) const { return Screenshot(QRect(p, QSize(1, 1))).pixel(0, 0) | 0xFF000000; }
    // Whether another client could take the keyboard now (a grab that is let go again at once).
    bool KeyboardCanBeGrabbed() const;
    // Waits until this pixel of the screen shows `colour`; whether it did.
    bool WaitForPixel(const QPoint& p, QRgb colour, int timeoutMs = kPatienceMs) const;
    // Waits for a window with this exact title to be mapped; returns its X window id.
    std::optional<QString> WaitForWindow(const QString& title, int timeoutMs = kPatienceMs) const;
    // Whether a window with this exact title is mapped now.
    bool ShowsWindow(const QString& title) const;

private:
    xcb_connection_t* Connection() const;

    int m_pid = -1;
    QString m_display;
    mutable xcb_connection_t* m_connection = nullptr;
};

// Outer geometry of an X window as xdotool sees it.
struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
};
std::optional<WindowGeometry> GetWindowGeometry(const Xvfb& x, const QString& window);

}  // namespace kapu::test

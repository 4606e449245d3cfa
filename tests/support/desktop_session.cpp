#include "support/desktop_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>
#include <cerrno>
#include <cstring>
#include <vector>

#include "fake-input-client-protocol.h"
#include "support/wait.h"

namespace kapu::test {
namespace {

constexpr const char* kSocket = "kapu-desktop";
constexpr const char* kRemoteDesktop = "org.gnome.Mutter.RemoteDesktop";
// gnome-shell now and then hangs for good while it starts (a helper it spawns stays stuck): it is given
// this long to say it has started, and is started again up to kStartTries times.
constexpr int kShellStartsMs = 20000;
constexpr int kStartTries = 3;

// Each process and what it starts in a group of its own, so that all of it can be stopped.
void OwnGroup(QProcess& process)
{
    process.setChildProcessModifier([] { setsid(); });
}

void StopGroup(QProcess& process)
{
    if (process.state() == QProcess::NotRunning) return;
    const pid_t group = static_cast<pid_t>(process.processId());
    kill(-group, SIGTERM);
    if (!process.waitForFinished(5000)) {
        kill(-group, SIGKILL);
        process.waitForFinished();
    }
    kill(-group, SIGKILL);  // what is left of the group
}

// The folder of the X servers' sockets, as a machine's start-up makes it (sticky, writable by everyone).
// Xwayland needs it; mutter that finds none makes one that only its own user may write to, and then
// refuses that one and ends.
bool MakeX11SocketFolder()
{
    constexpr const char* kFolder = "/tmp/.X11-unix";
    constexpr mode_t kEveryone = S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO;
    if (mkdir(kFolder, kEveryone) != 0 && errno != EEXIST) return false;
    struct stat folder = {};
    if (lstat(kFolder, &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
    return (folder.st_mode & kEveryone) == kEveryone || chmod(kFolder, kEveryone) == 0;
}

}  // namespace

// KWin's fake input: a Wayland client that types, points and touches through the compositor. One
// connection for the whole session: each new one is a new input device, and the seat has a touchscreen
// only while one is connected. On another compositor it only reads what the seat has.
class FakeInput {
public:
    explicit FakeInput(const QString& socket)
    {
        m_display = wl_display_connect(socket.toLocal8Bit().constData());
        if (!m_display) return;
        m_registry = wl_display_get_registry(m_display);
        wl_registry_add_listener(m_registry, &kListener, this);
        wl_display_roundtrip(m_display);
        if (m_input) org_kde_kwin_fake_input_authenticate(m_input, "kapu tests", "types the tests' keys");
        wl_display_roundtrip(m_display);
    }
    ~FakeInput()
    {
        if (m_seat) wl_seat_destroy(m_seat);
        if (m_input) org_kde_kwin_fake_input_destroy(m_input);
        if (m_registry) wl_registry_destroy(m_registry);
        if (m_display) wl_display_disconnect(m_display);
    }
    FakeInput(const FakeInput&) = delete;
    FakeInput& operator=(const FakeInput&) = delete;

    // Offered to this client, in a version that has keys.
    bool Ready() const { return m_input != nullptr; }
    bool Key(int code, bool pressed)
    {
        if (!m_input) return false;
        org_kde_kwin_fake_input_keyboard_key(m_input, static_cast<uint32_t>(code), pressed ? 1 : 0);
        return wl_display_roundtrip(m_display) >= 0;
    }
    // Touch points in global coordinates; each call ends a frame, as a touchscreen's report does.
    bool Touch(std::span<const DesktopSession::TouchPoint> points)
    {
        if (!m_input) return false;
        for (const DesktopSession::TouchPoint& point : points) {
            const auto id = static_cast<uint32_t>(point.finger);
            switch (point.action) {
            case DesktopSession::TouchAction::Down:
                org_kde_kwin_fake_input_touch_down(m_input, id, wl_fixed_from_double(point.at.x()),
                                                   wl_fixed_from_double(point.at.y()));
                break;
            case DesktopSession::TouchAction::Move:
                org_kde_kwin_fake_input_touch_motion(m_input, id, wl_fixed_from_double(point.at.x()),
                                                     wl_fixed_from_double(point.at.y()));
                break;
            case DesktopSession::TouchAction::Up: org_kde_kwin_fake_input_touch_up(m_input, id); break;
            }
        }
        org_kde_kwin_fake_input_touch_frame(m_input);
        return wl_display_roundtrip(m_display) >= 0;
    }
    bool CancelTouch()
    {
        if (!m_input) return false;
        org_kde_kwin_fake_input_touch_cancel(m_input);
        return wl_display_roundtrip(m_display) >= 0;
    }
    bool Pointer(QPointF at, std::optional<bool> leftPressed)
    {
        if (!m_input) return false;
        org_kde_kwin_fake_input_pointer_motion_absolute(m_input, wl_fixed_from_double(at.x()),
                                                        wl_fixed_from_double(at.y()));
        constexpr uint32_t kLeftButton = 0x110;  // BTN_LEFT
        if (leftPressed) org_kde_kwin_fake_input_button(m_input, kLeftButton, *leftPressed ? 1 : 0);
        return wl_display_roundtrip(m_display) >= 0;
    }
    // Whether the seat says it has a touchscreen now.
    bool HasTouchscreen()
    {
        if (m_display) wl_display_roundtrip(m_display);
        return (m_capabilities & WL_SEAT_CAPABILITY_TOUCH) != 0;
    }

private:
    static constexpr uint32_t kKeysSince = 4;  // the protocol's version with keyboard_key
    static void Global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
    {
        auto* self = static_cast<FakeInput*>(data);
        if (std::strcmp(interface, wl_seat_interface.name) == 0 && !self->m_seat) {
            self->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
            wl_seat_add_listener(self->m_seat, &kSeatListener, self);
        }
        if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) != 0 || version < kKeysSince) return;
        self->m_input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeysSince));
    }
    static void GlobalRemoved(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener kListener{Global, GlobalRemoved};
    static void Capabilities(void* data, wl_seat*, uint32_t capabilities)
    {
        static_cast<FakeInput*>(data)->m_capabilities = capabilities;
    }
    static void SeatName(void*, wl_seat*, const char*) {}
    static constexpr wl_seat_listener kSeatListener{Capabilities, SeatName};

    wl_display* m_display = nullptr;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    uint32_t m_capabilities = 0;
    org_kde_kwin_fake_input* m_input = nullptr;
};

DesktopSession::DesktopSession(Options options)
{
    for (int attempt = 1; attempt <= kStartTries; ++attempt) {
        m_failure.clear();
        if (Start(options)) return;
        Stop();
        // Only gnome-shell's hang at start is worth another try.
        if (!m_failure.startsWith("gnome-shell never said")) return;
    }
}

DesktopSession::~DesktopSession() { Stop(); }

bool DesktopSession::Start(const Options& options)
{
    if (!m_runtime.isValid() || !m_home.isValid()) return Fail("no temporary folders");
    m_shell = options.shell;
    if (options.xwayland && !MakeX11SocketFolder()) return Fail("no folder for the X server's socket");
    QProcessEnvironment base;
    base.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
    base.insert("HOME", m_home.path());
    base.insert("XDG_RUNTIME_DIR", m_runtime.path());
    base.insert("LANG", "C.UTF-8");
    if (options.installedEntry) {
        // As the package installs it, so that the desktop knows the program by its app id.
        // The desktop takes an entry whose program it cannot find for no entry: it names the build's.
        const QString apps = m_home.path() + "/.local/share/applications";
        QDir().mkpath(apps);
        QFile source(KAPU_TEST_DIR "/../src/res/desktop/OKAREMU.KAPU.FORWIN.100.desktop");
        QFile entry(apps + "/OKAREMU.KAPU.FORWIN.100.desktop");
        if (!source.open(QIODevice::ReadOnly) || !entry.open(QIODevice::WriteOnly))
            return Fail("cannot install the desktop entry");
        entry.write(source.readAll().replace("Exec=kapu", "Exec=" KAPU_BINARY));
    }

    // The bus first: the services it starts on demand (the permission store, dconf) take its environment.
    const QString busSocket = m_runtime.path() + "/bus";
    QFile::remove(busSocket);
    m_bus.setProcessEnvironment(base);
    OwnGroup(m_bus);
    m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1", "--address=unix:path=" + busSocket});
    if (!m_bus.waitForStarted()) return Fail("dbus-daemon did not start");
    if (!WaitUntil([&] {
            m_bus.waitForReadyRead(0);
            return m_bus.canReadLine();
        }))
        return Fail("dbus-daemon gave no address");
    m_busAddress = QString::fromUtf8(m_bus.readLine().trimmed());
    m_connection = QDBusConnection::connectToBus(m_busAddress, QUuid::createUuid().toString());
    if (!m_connection.isConnected()) return Fail("cannot reach the private bus");
    base.insert("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
    return options.shell == Shell::KWin ? StartKWin(options, base) : StartGnome(options, base);
}

bool DesktopSession::StartGnome(const Options& options, const QProcessEnvironment& base)
{
    QProcessEnvironment env = base;
    // gnome-shell asks the login manager through the system bus when the machine runs systemd: the private
    // bus stands in for it.
    if (options.shell == Shell::GnomeShell) env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_busAddress);
    const QString program = options.shell == Shell::GnomeShell ? "gnome-shell" : "mutter";
    QStringList args{"--headless", "--wayland", "--virtual-monitor", "1280x800",
                     QString("--wayland-display=") + kSocket};
    if (!options.xwayland) {
        args << "--no-x11";
    } else {
        // Only the program mutter starts learns the X display and its cookie.
        args << "--"
             << "sh"
             << "-c"
             << "printf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > \"$HOME/x11.tmp\" && "
                "mv \"$HOME/x11.tmp\" \"$HOME/x11\" && exec sleep 100000";
    }
    if (options.touch) {
        // The screen cast that touch needs streams through PipeWire, found in the runtime folder.
        m_pipewire.setProcessEnvironment(env);
        m_pipewire.setProcessChannelMode(QProcess::MergedChannels);
        m_pipewire.setStandardOutputFile(m_home.path() + "/pipewire.log");
        OwnGroup(m_pipewire);
        m_pipewire.start("pipewire", {});
        if (!m_pipewire.waitForStarted() || !WaitUntil([&] { return QFile::exists(m_runtime.path() + "/pipewire-0"); }))
            return Fail("PipeWire did not start");
    }
    if (!StartCompositor(program, args, env)) return Fail(program + " did not start");

    const bool ready = WaitUntil([&] {
        return m_compositor.state() != QProcess::Running ||
               (m_connection.interface()->isServiceRegistered(kRemoteDesktop) &&
                QFile::exists(m_runtime.path() + "/" + kSocket));
    });
    if (!ready || m_compositor.state() != QProcess::Running) return Fail(program + " did not come up: " + Log());
    if (options.shell == Shell::GnomeShell) {
        if (!WaitUntil([&] { return Log().contains("GNOME Shell started"); }, kShellStartsMs))
            return Fail("gnome-shell never said it had started");
        // It starts in the overview, where no window has the keyboard.
        QDBusMessage overview = QDBusMessage::createMethodCall("org.gnome.Shell", "/org/gnome/Shell",
                                                               "org.freedesktop.DBus.Properties", "Set");
        overview << "org.gnome.Shell"
                 << "OverviewActive" << QVariant::fromValue(QDBusVariant(false));
        if (m_connection.call(overview).type() == QDBusMessage::ErrorMessage) return Fail("the overview stays");
        // The shell takes screenshots only for the screenshot tool's name.
        m_connection.interface()->registerService("org.gnome.Screenshot");
    }
    if (options.xwayland) {
        QStringList x11;
        if (!WaitUntil([&] {
                QFile file(m_home.path() + "/x11");
                return file.open(QIODevice::ReadOnly) &&
                       (x11 = QString::fromUtf8(file.readAll()).split('\n')).size() >= 2 && !x11[0].isEmpty();
            }))
            return Fail("no X display");
        m_display = x11[0];
        m_xauthority = x11[1];
    }

    const QDBusMessage created = m_connection.call(QDBusMessage::createMethodCall(
        kRemoteDesktop, "/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession"));
    if (created.type() != QDBusMessage::ReplyMessage || created.arguments().isEmpty())
        return Fail("no remote-desktop session: " + created.errorMessage());
    m_session = created.arguments().first().value<QDBusObjectPath>().path();
    if (options.touch && !StartScreenCast()) return false;
    const QDBusMessage started = m_connection.call(SessionCall("Start"));
    if (started.type() != QDBusMessage::ReplyMessage)
        return Fail("remote desktop not started: " + started.errorMessage());
    // The session's keyboard comes with its first key, which it does not deliver.
    if (!Chord({evdev::kShift})) return Fail("the first key was not taken");
    // Likewise its touchscreen with its first touch: a tap where nothing is open yet.
    if (options.touch && !(Touch({{TouchAction::Down, 0, {640, 400}}}) && Touch({{TouchAction::Up, 0, {}}})))
        return Fail("the first touch was not taken");
    // The seat has its touchscreen once the shell has taken that touch: a program started later finds it.
    if (options.touch) {
        FakeInput seat(m_runtime.path() + "/" + kSocket);  // offered no fake input here: it only reads the seat
        if (!WaitUntil([&] { return seat.HasTouchscreen(); })) return Fail("gnome-shell has no touchscreen");
    }
    return true;
}

bool DesktopSession::StartScreenCast()
{
    const QDBusMessage id = m_connection.call(
        QDBusMessage::createMethodCall(kRemoteDesktop, m_session, "org.freedesktop.DBus.Properties", "Get")
        << "org.gnome.Mutter.RemoteDesktop.Session"
        << "SessionId");
    if (id.type() != QDBusMessage::ReplyMessage) return Fail("no remote-desktop session id: " + id.errorMessage());
    QVariantMap properties{{"remote-desktop-session-id", id.arguments().first().value<QDBusVariant>().variant()}};
    const QDBusMessage cast =
        m_connection.call(QDBusMessage::createMethodCall("org.gnome.Mutter.ScreenCast", "/org/gnome/Mutter/ScreenCast",
                                                         "org.gnome.Mutter.ScreenCast", "CreateSession")
                          << properties);
    if (cast.type() != QDBusMessage::ReplyMessage) return Fail("no screen cast: " + cast.errorMessage());
    const QString castSession = cast.arguments().first().value<QDBusObjectPath>().path();
    const QDBusMessage stream =
        m_connection.call(QDBusMessage::createMethodCall("org.gnome.Mutter.ScreenCast", castSession,
                                                         "org.gnome.Mutter.ScreenCast.Session", "RecordMonitor")
                          << QString("Meta-0") << QVariantMap());
    if (stream.type() != QDBusMessage::ReplyMessage) return Fail("no stream of the screen: " + stream.errorMessage());
    m_stream = stream.arguments().first().value<QDBusObjectPath>().path();
    return true;
}

bool DesktopSession::StartKWin(const Options& options, const QProcessEnvironment& base)
{
    if (!m_programs.isValid()) return Fail("no temporary folder");
    // Debian's kwin_wayland carries a file capability (to raise its limits) that a container may not grant,
    // which makes it fail to start there; a copy has none.
    const QString kwin = m_programs.path() + "/kwin_wayland";
    if (!QFile::copy(QStandardPaths::findExecutable("kwin_wayland"), kwin)) return Fail("cannot copy kwin_wayland");
    // What KWin starts once it is up learns the displays; KWin starts each argument as a program.
    const QString started = m_programs.path() + "/started.sh";
    QFile script(started);
    if (!script.open(QIODevice::WriteOnly)) return Fail("cannot write the start script");
    script.write(
        "#!/bin/sh\nprintf '%s\\n%s\\n' \"$DISPLAY\" \"$XAUTHORITY\" > \"$HOME/x11.tmp\" && "
        "mv \"$HOME/x11.tmp\" \"$HOME/x11\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = base;
    // Fake input and screenshots are for trusted clients only; the tests' are.
    env.insert("KWIN_WAYLAND_NO_PERMISSION_CHECKS", "1");
    env.insert("KWIN_SCREENSHOT_NO_PERMISSION_CHECKS", "1");
    if (options.touch) {
        // A touchscreen's size, as a real one reports it: KWin moves its swipes by it, and its virtual
        // screen says 0 x 0 mm. And a second desktop for a swipe to show.
        env.insert("LD_PRELOAD", KAPU_KWIN_OUTPUT_SIZE);
        QDir().mkpath(m_home.path() + "/.config");
        QFile config(m_home.path() + "/.config/kwinrc");
        if (!config.open(QIODevice::WriteOnly)) return Fail("cannot write kwinrc");
        config.write("[Desktops]\nNumber=2\nRows=1\n");
    }
    if (options.windowRules) {
        QDir().mkpath(m_home.path() + "/.config");
        QFile rules(m_home.path() + "/.config/kwinrulesrc");
        if (!rules.open(QIODevice::WriteOnly)) return Fail("cannot write kwinrulesrc");
        rules.write(options.windowRules);
    }
    QStringList args{"--virtual",
                     "--width",
                     QString::number(options.screen.width()),
                     "--height",
                     QString::number(options.screen.height()),
                     "--socket",
                     kSocket,
                     "--no-lockscreen"};
    if (options.xwayland) args << "--xwayland";
    args << started;
    if (!StartCompositor(kwin, args, env)) return Fail("kwin_wayland did not start");
    QStringList x11;
    const bool ready = WaitUntil([&] {
        QFile file(m_home.path() + "/x11");
        return m_compositor.state() != QProcess::Running ||
               (file.open(QIODevice::ReadOnly) && (x11 = QString::fromUtf8(file.readAll()).split('\n')).size() >= 2);
    });
    if (!ready || m_compositor.state() != QProcess::Running) return Fail("kwin_wayland did not come up: " + Log());
    if (options.xwayland) {
        if (x11[0].isEmpty()) return Fail("no X display");
        m_display = x11[0];
        m_xauthority = x11[1];
    }
    m_input = std::make_unique<FakeInput>(m_runtime.path() + "/" + kSocket);
    if (!m_input->Ready()) return Fail("KWin offers no fake input");
    // The seat has its touchscreen once the fake input is there; a program started later finds it.
    if (options.touch && !WaitUntil([&] { return m_input->HasTouchscreen(); })) return Fail("KWin has no touchscreen");
    return true;
}

bool DesktopSession::StartCompositor(const QString& program, const QStringList& args, const QProcessEnvironment& env)
{
    QFile::remove(m_home.path() + "/compositor.log");
    m_compositor.setProcessEnvironment(env);
    m_compositor.setProcessChannelMode(QProcess::MergedChannels);
    m_compositor.setStandardOutputFile(m_home.path() + "/compositor.log");
    OwnGroup(m_compositor);
    m_compositor.start(program, args);
    return m_compositor.waitForStarted();
}

void DesktopSession::Stop()
{
    m_input.reset();
    if (m_connection.isConnected()) QDBusConnection::disconnectFromBus(m_connection.name());
    StopGroup(m_compositor);
    StopGroup(m_pipewire);
    StopGroup(m_bus);
}

void DesktopSession::UnplugTouchscreen() { m_input.reset(); }

bool DesktopSession::PlugInTouchscreen()
{
    if (m_shell != Shell::KWin) return false;
    m_input = std::make_unique<FakeInput>(m_runtime.path() + "/" + kSocket);
    return m_input->Ready() && WaitUntil([&] { return m_input->HasTouchscreen(); });
}

QProcessEnvironment DesktopSession::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "XAUTHORITY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}) env.remove(name);
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    env.insert("WAYLAND_DISPLAY", kSocket);
    env.insert("XDG_SESSION_TYPE", "wayland");
    env.insert("DBUS_SESSION_BUS_ADDRESS", m_busAddress);
    if (!m_display.isEmpty()) {
        env.insert("DISPLAY", m_display);
        env.insert("XAUTHORITY", m_xauthority);
    }
    return env;
}

QDBusMessage DesktopSession::SessionCall(const char* method) const
{
    return QDBusMessage::createMethodCall(kRemoteDesktop, m_session, "org.gnome.Mutter.RemoteDesktop.Session", method);
}

bool DesktopSession::Notify(int code, bool pressed) const
{
    if (m_input) return m_input->Key(code, pressed);
    QDBusMessage message = SessionCall("NotifyKeyboardKeycode");
    message << static_cast<uint>(code) << pressed;
    return m_connection.call(message).type() == QDBusMessage::ReplyMessage;
}

bool DesktopSession::Chord(std::span<const int> keys) const
{
    bool ok = true;
    for (const int key : keys) ok = Press(key) && ok;
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) ok = Release(*key) && ok;
    return ok;
}

bool DesktopSession::Touch(std::span<const TouchPoint> points) const
{
    if (m_input) return m_input->Touch(points);
    if (m_stream.isEmpty()) return false;
    bool ok = true;
    for (const TouchPoint& point : points) {
        const auto slot = static_cast<uint>(point.finger);
        QDBusMessage message;
        if (point.action == TouchAction::Up)
            message = SessionCall("NotifyTouchUp") << slot;
        else
            message = SessionCall(point.action == TouchAction::Down ? "NotifyTouchDown" : "NotifyTouchMotion")
                      << m_stream << slot << point.at.x() << point.at.y();
        ok = m_connection.call(message).type() == QDBusMessage::ReplyMessage && ok;
    }
    return ok;
}

bool DesktopSession::CancelTouch() const { return m_input && m_input->CancelTouch(); }

bool DesktopSession::Pointer(QPointF at, std::optional<bool> leftPressed) const
{
    return m_input && m_input->Pointer(at, leftPressed);
}

QImage DesktopSession::Screenshot() const
{
    if (m_shell == Shell::KWin) return KWinScreenshot();
    const QString file = m_home.path() + "/screen.png";
    QDBusMessage message = QDBusMessage::createMethodCall("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot",
                                                          "org.gnome.Shell.Screenshot", "Screenshot");
    message << false << false << file;
    if (m_connection.call(message).type() != QDBusMessage::ReplyMessage) return {};
    QImage image(file);
    QFile::remove(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

QString DesktopSession::Log() const
{
    QFile log(m_home.path() + "/compositor.log");
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

namespace {

// What a KWin screenshot's answer says of the pixels it writes, and how many bytes they are.
QVariantMap Shape(const QDBusPendingCall& answer)
{
    const QDBusMessage reply = answer.reply();
    return reply.arguments().isEmpty() ? QVariantMap() : qdbus_cast<QVariantMap>(reply.arguments().first());
}
qsizetype Size(const QDBusPendingCall& answer)
{
    const QVariantMap shape = Shape(answer);
    const qsizetype bytes = qsizetype(shape.value("stride").toInt()) * shape.value("height").toInt();
    return bytes > 0 ? bytes : 1;  // no shape: never whole
}

}  // namespace

QImage DesktopSession::KWinScreenshot() const
{
    // KWin writes the pixels into a pipe while the call's answer says their shape.
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return {};
    QDBusPendingCall answer = [&] {
        QDBusMessage message = QDBusMessage::createMethodCall("org.kde.KWin", "/org/kde/KWin/ScreenShot2",
                                                              "org.kde.KWin.ScreenShot2", "CaptureWorkspace");
        message << QVariantMap() << QVariant::fromValue(QDBusUnixFileDescriptor(ends[1]));
        return m_connection.asyncCall(message, kPatienceMs);
    }();
    close(ends[1]);  // the message's copy is KWin's now: the pipe ends when KWin closes it
    QByteArray data;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        pollfd readable{ends[0], POLLIN, 0};
        const int ready = poll(&readable, 1, kPollMs);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            char buffer[65536];
            const ssize_t n = read(ends[0], buffer, sizeof buffer);
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) break;
            if (n > 0) data.append(buffer, n);
            continue;
        }
        if (answer.isFinished() && (answer.isError() || data.size() >= Size(answer))) break;
        if (waited.elapsed() > kPatienceMs) break;
    }
    close(ends[0]);
    answer.waitForFinished();
    if (answer.isError() || data.size() < Size(answer)) return {};
    const QVariantMap shape = Shape(answer);
    const int width = shape.value("width").toInt(), height = shape.value("height").toInt();
    const int stride = shape.value("stride").toInt();
    const auto format = static_cast<QImage::Format>(shape.value("format").toInt());
    return QImage(reinterpret_cast<const uchar*>(data.constData()), width, height, stride, format)
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace kapu::test

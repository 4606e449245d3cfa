// A toddler at the keyboard: the real program (application object, main window, view, dialogs, the
// tone player) driven with random inputs of the kinds a small child makes. Runs on Qt's offscreen
// platform in a scratch directory; meant for the sanitizer build.
//
//   kapu_soak [--inputs N] [--seconds S] [--seed X] [--lock] [--sticky-mouse]
//
// Ends with exit code 0 when the window is still there, the tone queue has drained and the resident
// memory of the second half stayed flat; prints the resident memory at the start, middle and end. With
// --lock the program runs in its child lock: no input of the child may end it, and at the end the way
// out (Ctrl and Shift held, q u i t) must. With --sticky-mouse a click puts a button down and the next
// lifts it.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/kapu_app.h"
#include "app/main_frame.h"
#include "res/dialog_templates.h"
#include "res/qt/help_windows.h"
#include "settings/qt/window_size_dialog.h"
#include "view/qt/child_view_widget.h"

namespace {

long ResidentKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return -1;
}

class Monkey : public QObject {
public:
    Monkey(kapu::CKAPUApp& app, long inputs, int seconds, unsigned seed)
        : m_app(app), m_inputs(inputs), m_seconds(seconds), m_random(seed)
    {
        // A timer does not fire again while its own handler runs, so an input that opens a modal dialog
        // (whose loop runs inside that handler) hands on to the timer one level down.
        for (QTimer& t : m_timers) {
            t.setInterval(0);
            connect(&t, &QTimer::timeout, this, [this] { Step(); });
        }
    }

    void Start()
    {
        m_clock.start();
        m_rssStart = ResidentKb();
        m_timers[0].start();
    }

    long Done() const { return m_done; }
    double Seconds() const { return m_clock.elapsed() / 1000.0; }
    long RssStart() const { return m_rssStart; }
    long RssMiddle() const { return m_rssMiddle; }
    // The highest resident memory of the second and of the last quarter of the run. Memory follows the
    // canvas size of the moment, so flat means: the peaks stop rising once every size has been seen.
    std::pair<long, long> QuarterPeaks() const
    {
        const std::size_t n = m_samples.size();
        if (n < 8) return {-1, -1};
        const auto peak = [&](std::size_t from, std::size_t to) {
            return *std::max_element(m_samples.begin() + from, m_samples.begin() + to);
        };
        return {peak(n / 4, n / 2), peak(3 * n / 4, n)};
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }

    kapu::CMainFrame* Frame() const { return m_app.MainFrame(); }
    kapu::ChildViewWidget* View() const { return Frame()->ViewWidget(); }

    bool TimeUp() const { return m_done >= m_inputs || (m_seconds > 0 && m_clock.elapsed() >= m_seconds * 1000LL); }

    void Step()
    {
        if (m_inStep + 1 >= static_cast<int>(m_timers.size())) return;  // deeper than any dialog goes
        ++m_inStep;
        m_timers[m_inStep].start();
        if (TimeUp()) {
            if (!CloseEverything()) {
                for (QTimer& t : m_timers) t.stop();
                QCoreApplication::exit(0);
            }
        } else {
            ++m_done;
            Act();
            Measure();
        }
        m_timers[m_inStep].stop();
        --m_inStep;
    }

    void Measure()
    {
        if (m_done % 250 != 0) return;
        m_samples.push_back(ResidentKb());
        if (m_rssMiddle < 0 && (m_seconds > 0 ? m_clock.elapsed() >= m_seconds * 500LL : m_done >= m_inputs / 2))
            m_rssMiddle = m_samples.back();
    }

    // Shuts whatever is open, one thing per step; false when nothing was left.
    bool CloseEverything()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
            return true;
        }
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modal->reject();
            return true;
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Frame() && w->isVisible()) {
                w->close();
                return true;
            }
        return false;
    }

    void Act()
    {
        if (QWidget* popup = QApplication::activePopupWidget()) return ActOnMenu(popup);
        if (auto* settings = qobject_cast<kapu::CWindowSize*>(QApplication::activeModalWidget()))
            return ActOnSettings(*settings);
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (Chance(50)) return Key(modal, Chance(50) ? Qt::Key_Escape : Qt::Key_Return);
            modal->close();
            return;
        }
        const int roll = Pick(100);
        if (roll < 30) return NoteKey(false);
        if (roll < 38) return NoteKey(true);
        if (roll < 42) return Palm();
        if (roll < 46) return Key(Focus(), Chance(50) ? Qt::Key_Space : Qt::Key_Delete, RandomModifiers());
        if (roll < 60) return FunctionKey();
        if (roll < 62) return Key(Focus(), Qt::Key_Escape);
        if (roll < 65) return AltKey();
        if (roll < 69)
            return Key(Focus(), Chance(50) ? Qt::Key_Z : Qt::Key_Backspace,  // undo, both ways
                       Chance(50) ? Qt::ControlModifier : Qt::AltModifier);
        if (roll < 93) return Drag();
        if (roll < 96) return DoubleClick();
        // Back to the main window, as a click on it would, closing a help window now and then.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != Frame() && w->isVisible() && Chance(30)) w->close();
        Frame()->activateWindow();
        View()->setFocus();
    }

    QWidget* Focus() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w : View();
    }

    Qt::KeyboardModifiers RandomModifiers()
    {
        Qt::KeyboardModifiers mods;
        if (Chance(25)) mods |= Qt::ShiftModifier;
        if (Chance(10)) mods |= Qt::ControlModifier;
        return mods;
    }

    void Key(QWidget* target, Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(target, key, mods); }

    void NoteKey(bool held)
    {
        static const char kNotes[] = "1234567890qwertyuiopasdfghjkl;zxcvbnm,./";
        const char c = kNotes[Pick(40)];
        QWidget* target = Focus();
        const Qt::KeyboardModifiers mods = Chance(10) ? RandomModifiers() : Qt::KeyboardModifiers();
        if (!held) return QTest::keyClick(target, c, mods);
        QTest::keyPress(target, c, mods);
        // The key's auto-repeat: more key-downs, marked as repeats, then one release.
        const int key = QChar(c).isLetter() ? QChar(c).toUpper().unicode() : c;
        for (int i = 1 + Pick(12); i > 0 && target; --i) {
            QKeyEvent override(QEvent::ShortcutOverride, key, mods, QString(QChar(c)), true);
            QApplication::sendEvent(target, &override);
            QKeyEvent press(QEvent::KeyPress, key, mods, QString(QChar(c)), true);
            if (!override.isAccepted()) QApplication::sendEvent(target, &press);
        }
        QTest::keyRelease(target, c, mods);
    }

    // A palm on the keyboard: a few neighbouring keys of one row go down in some order, perhaps with Ctrl,
    // Shift or Alt under the heel of the hand, and come up again.
    void Palm()
    {
        static const char* const kRows[] = {"1234567890", "qwertyuiop", "asdfghjkl;", "zxcvbnm,./"};
        const char* row = kRows[Pick(4)];
        const int count = 2 + Pick(5), first = Pick(10 - count + 1);
        std::vector<char> keys(row + first, row + first + count);
        std::shuffle(keys.begin(), keys.end(), m_random);
        Qt::KeyboardModifiers mods;
        if (Chance(25)) mods |= Qt::ControlModifier;
        if (Chance(25)) mods |= Qt::ShiftModifier;
        if (Chance(10)) mods |= Qt::AltModifier;
        QWidget* target = Focus();
        for (char c : keys) QTest::keyPress(target, c, mods);
        for (char c : keys) QTest::keyRelease(target, c, mods);
    }

    void FunctionKey()
    {
        // Saves and loads stay rarer than colours and tools, as for a child who finds Shift now and then.
        const Qt::Key key = static_cast<Qt::Key>(Qt::Key_F1 + Pick(12));
        Key(Focus(), key, RandomModifiers());
    }

    void AltKey()
    {
        static const Qt::Key kKeys[] = {Qt::Key_S, Qt::Key_H,     Qt::Key_F,  Qt::Key_A,   Qt::Key_Z,
                                        Qt::Key_1, Qt::Key_Space, Qt::Key_F1, Qt::Key_F12, Qt::Key_Delete};
        Key(Focus(), kKeys[Pick(std::size(kKeys))], Qt::AltModifier);
    }

    void ActOnMenu(QWidget* popup)
    {
        auto* menu = qobject_cast<QMenu*>(popup);
        // The File menu holds the parent's commands (the pictures' folder, printing, Exit): a child there is
        // taken back out.
        if (!menu || menu->title().startsWith(QString::fromUtf8("ファイル")) || Chance(30))
            return Key(popup, Qt::Key_Escape);
        static const Qt::Key kKeys[] = {Qt::Key_A,  Qt::Key_H,    Qt::Key_V,    Qt::Key_Down,
                                        Qt::Key_Up, Qt::Key_Left, Qt::Key_Right};
        Key(popup, kKeys[Pick(std::size(kKeys))]);
    }

    void ActOnSettings(kapu::CWindowSize& dialog)
    {
        const int roll = Pick(10);
        if (roll < 5) {  // a radio button, enabled or not
            const int id = kapu::res::IdcSizeFirst + Pick(16);
            if (id == kapu::res::IdcAnimName) return;
            if (auto* b = qobject_cast<QAbstractButton*>(dialog.Control(id)); b && b->isEnabled()) b->click();
            return;
        }
        if (roll < 6) {
            static const char* kNames[] = {
                "KAPU", "ZOO", "どうぶつえん", "", "../x", "a b", "とてもながいなまえのどうぶつえんのえほんですよ"};
            static_cast<QLineEdit*>(dialog.Control(kapu::res::IdcAnimName))
                ->setText(QString::fromUtf8(kNames[Pick(std::size(kNames))]));
            return;
        }
        if (roll < 8) return static_cast<QPushButton*>(dialog.Control(kapu::res::IdOk))->click();
        if (roll < 9) return Key(&dialog, Qt::Key_Escape);
        dialog.close();
    }

    QPoint RandomPoint()
    {
        // Mostly inside the view, sometimes past its edges (a drag that leaves the window).
        const int w = View()->width(), h = View()->height();
        return {Pick(w + 200) - 100, Pick(h + 200) - 100};
    }

    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPointF local(p);
        const QPointF global = View()->mapToGlobal(local);
        QMouseEvent event(type, local, global, button, held, {});
        QApplication::sendEvent(View(), &event);
    }

    void Drag()
    {
        Frame()->activateWindow();
        View()->setFocus();
        const Qt::MouseButton first = Chance(60) ? Qt::LeftButton : Qt::RightButton;
        Qt::MouseButtons held = first;
        QPoint p = RandomPoint();
        p.setX(std::clamp(p.x(), 0, View()->width() - 1));  // the press lands in the view
        p.setY(std::clamp(p.y(), 0, View()->height() - 1));
        Mouse(QEvent::MouseButtonPress, p, first, held);
        const bool both = Chance(10);
        const Qt::MouseButton second = first == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
        for (int i = Pick(20); i >= 0; --i) {
            p = Chance(80) ? p + QPoint(Pick(41) - 20, Pick(41) - 20) : RandomPoint();
            if (both && i == 3) {
                held |= second;
                Mouse(QEvent::MouseButtonPress, p, second, held);
            }
            Mouse(QEvent::MouseMove, p, Qt::NoButton, held);
        }
        if (held & second) {
            held &= ~second;
            Mouse(QEvent::MouseButtonRelease, p, second, held);
        }
        Mouse(QEvent::MouseButtonRelease, p, first, Qt::NoButton);
    }

    void DoubleClick()
    {
        const QPoint p(Pick(View()->width()), Pick(View()->height()));
        const Qt::MouseButton b = Chance(50) ? Qt::LeftButton : Qt::RightButton;
        Mouse(QEvent::MouseButtonPress, p, b, b);
        Mouse(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
        Mouse(QEvent::MouseButtonDblClick, p, b, b);
        Mouse(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
    }

    kapu::CKAPUApp& m_app;
    long m_inputs;
    int m_seconds;
    std::mt19937 m_random;
    std::array<QTimer, 6> m_timers;
    QElapsedTimer m_clock;
    long m_done = 0;
    int m_inStep = 0;
    long m_rssStart = -1, m_rssMiddle = -1;
    std::vector<long> m_samples;
};

// The offscreen platform says so each time it cannot raise, grab or hint; that is not news here.
void QuietOffscreen(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qInstallMessageHandler(QuietOffscreen);
    long inputs = 100000;
    int seconds = 0;
    unsigned seed = std::random_device{}();
    kapu::Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--lock") options.childLock = true;
        if (std::string(argv[i]) == "--sticky-mouse") options.stickyMouse = true;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--lock" || arg == "--sticky-mouse") {
            --i;
            continue;
        }
        if (arg == "--inputs")
            inputs = std::atol(argv[i + 1]);
        else if (arg == "--seconds")
            seconds = std::atoi(argv[i + 1]);
        else if (arg == "--seed")
            seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Sound into nothing, unless the caller chose where it goes.
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) qputenv("PULSE_SERVER", "unix:/nonexistent/kapu-soak/native");
    if (qEnvironmentVariableIsEmpty("ALSA_CONFIG_PATH")) qputenv("ALSA_CONFIG_PATH", KAPU_SILENT_ASOUNDRC);
    QTemporaryDir scratch;  // the picture slots and frames land here, and the pictures kept as PNG files
    if (!scratch.isValid() || !QDir::setCurrent(scratch.path())) return 2;
    options.pictures = scratch.filePath(QStringLiteral("Pictures")).toStdString();
    std::printf("soak: seed %u, up to %ld inputs%s%s%s\n", seed, inputs,
                seconds > 0 ? (", " + std::to_string(seconds) + " s").c_str() : "",
                options.childLock ? ", child lock" : "", options.stickyMouse ? ", sticky mouse" : "");

    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    QApplication application(argc, argv);
    QTemporaryDir runtime;  // a private runtime directory keeps Qt quiet
    int result = 1;
    {
        kapu::CKAPUApp app(options);
        if (!app.InitInstance()) return 1;
        QPointer<kapu::CMainFrame> frame = app.MainFrame();
        (void)QTest::qWaitForWindowExposed(frame.data());
        QTest::qWait(100);

        Monkey monkey(app, inputs, seconds, seed);
        monkey.Start();
        QApplication::exec();
        const double seconds = monkey.Seconds();

        bool ok = frame != nullptr;
        if (!ok) std::printf("soak: FAIL: the main window went away\n");
        if (frame) {
            // The tone queue drains once the keys stop.
            const kapu::TonePlayer& player = frame->ViewWidget()->ChildView().GetTonePlayer();
            QElapsedTimer wait;
            wait.start();
            while (player.QueuedCount() > 0 && wait.elapsed() < 10000) QTest::qWait(20);
            std::printf("soak: tone queue %d after %lld ms\n", player.QueuedCount(), wait.elapsed());
            if (player.QueuedCount() != 0) ok = false;
        }
        if (frame) {
            const kapu::PictureHistory& history = frame->ViewWidget()->ChildView().GetHistory();
            std::printf("soak: undo history %zu pictures, %zu KB packed\n", history.Count(),
                        history.ByteCount() / 1024);
        }
        const long end = ResidentKb();
        const auto [second, last] = monkey.QuarterPeaks();
        std::printf(
            "soak: %ld inputs in %.0f s; resident memory start %ld KB, middle %ld KB, end %ld KB; "
            "peak of the second quarter %ld KB, of the last %ld KB\n",
            monkey.Done(), seconds, monkey.RssStart(), monkey.RssMiddle(), end, second, last);
        // Slack: one largest canvas with its backup and screen image (1800 x 1200 x 10 bytes), the undo's
        // picture waiting to be packed and the room a picture is unpacked into (x 6 more), and more.
        if (second > 0 && last - second > 48 * 1024) {
            std::printf("soak: FAIL: resident memory rose by %ld KB between the second and the last quarter\n",
                        last - second);
            ok = false;
        }
        if (options.childLock && frame) {
            // The way out, as a parent types it: the window closes and goes.
            kapu::ChildViewWidget* view = frame->ViewWidget();
            view->setFocus();
            for (const Qt::Key key : {Qt::Key_Q, Qt::Key_U, Qt::Key_I, Qt::Key_T})
                QTest::keyClick(view, key, Qt::ControlModifier | Qt::ShiftModifier);
            QTest::qWait(50);
            if (frame && frame->isVisible()) {
                std::printf("soak: FAIL: the way out did not close the child lock\n");
                ok = false;
            }
        }
        result = app.ExitInstance(ok ? 0 : 1);
    }
    std::printf("soak: %s\n", result == 0 ? "passed" : "FAILED");
    return result;
}

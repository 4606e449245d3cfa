#include <QApplication>
#include <QLocale>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/kapu_app.h"
#include "app/options.h"
#include "app/startup_guard.h"
#include "lock/lock_platform.h"
#include "res/qt/translations.h"

namespace {

// How long the window system's side may take to go once the program's own end is done.
constexpr std::chrono::seconds kTeardownBound{5};

// Once the program has ended its own way (the last picture kept, the lock's hold given back), only the
// application object is left to go, and with it the window system's connection: there Qt 6.4's Wayland
// plugin can wait for its event thread without end, and the program would never exit. A watch ends the
// process with the same status should that take longer than its bound; the connection's end gives back
// whatever it still held.
void BoundTheTeardown(int status)
{
    std::thread([status] {
        std::this_thread::sleep_for(kTeardownBound);
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("kapu"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KAPU_VERSION));
    if (kapu::AsksForHelpOrVersion(argc, argv)) {
        // Answered without a display, on the platform that draws nothing; the application object is the
        // program's own kind all the same, so that --help-all lists the window system's options too.
        qputenv("QT_QPA_PLATFORM", "minimal");
        const QApplication help(argc, argv);
        kapu::InstallTranslations(QLocale::system().uiLanguages());
        kapu::ParseOptions(help);  // prints and ends the process
        return 0;
    }
    // In a Wayland session the child lock runs where the desktop tells whether it passes every key.
    const std::string platform = kapu::LockPlatform(std::vector<std::string>(argv, argv + argc),
                                                    [](const char* name) { return std::getenv(name); });
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", platform.c_str());
    // Whole scale factors only: one canvas pixel stays one physical pixel (1.5 becomes 1, 2 stays 2).
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
    std::optional<kapu::StartupGuard> guard(std::in_place);  // no display: one plain line and status 1
    QApplication application(argc, argv);
    guard.reset();
    kapu::InstallTranslations(QLocale::system().uiLanguages());  // the desktop's language, before any window
    const kapu::Options options = kapu::ParseOptions(application);
    int status = 1;
    {
        kapu::CKAPUApp app(options);
        if (app.InitInstance()) status = app.ExitInstance(QApplication::exec());
    }
    BoundTheTeardown(status);
    return status;
}

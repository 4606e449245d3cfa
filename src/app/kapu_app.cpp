#include "app/kapu_app.h"

#include <QApplication>
#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/end_signals.h"
#include "app/kapu_style.h"
#include "app/main_frame.h"
#include "keep/picture_folder.h"
#include "keep/picture_keeper.h"
#include "res/qt/app_icon.h"
#include "res/strings.h"
#include "sound/device_beeper.h"
#include "sound/system_outputs.h"
#include "view/qt/child_view_widget.h"

namespace kapu {
namespace {

// For measuring start-up: KAPU_STARTUP_TRACE holds the wall-clock time of the launch in nanoseconds
// since the epoch; the first paint then prints how long it took to get there.
void TraceStartup(const CChildView& view)
{
    bool ok = false;
    const qint64 launchNs = qEnvironmentVariable("KAPU_STARTUP_TRACE").toLongLong(&ok);
    if (!ok) return;
    const qint64 nowNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::fprintf(stderr, "kapu: first paint %.1f ms after launch, canvas %dx%d\n", (nowNs - launchNs) / 1e6,
                 view.CanvasSize().width, view.CanvasSize().height);
}

// How long the end waits for the last picture to be on disk.
constexpr std::chrono::milliseconds kLastPictureWait{2000};

// The system's own outputs, the one it prefers first.
std::unique_ptr<DeviceBeeper> MakeBeeper() { return std::make_unique<DeviceBeeper>(SystemOutputs()); }

}  // namespace

CKAPUApp::CKAPUApp(const Options& options) : m_options(options), m_beeper(options.mute ? nullptr : MakeBeeper())
{
    QGuiApplication::setDesktopFileName(QString::fromUtf8(res::kApplicationId));
    QApplication::setStyle(new KapuStyle);
    QApplication::setWindowIcon(ApplicationIcon());
}

CKAPUApp::~CKAPUApp()
{
    delete m_pMainWnd.data();
    if (m_keeper) m_keeper->SetReporter({});
}

bool CKAPUApp::InitInstance()
{
    DeviceBeeper* beeper = m_beeper.get();
    Beeper sound;  // muted: none, and the tone player stays silent
    if (beeper)
        sound = [beeper](std::uint32_t frequency, std::uint32_t duration) { return beeper->Beep(frequency, duration); };
    auto* frame = new CMainFrame(std::move(sound), m_options.childLock ? FrameMode::ChildLock : FrameMode::Normal);
    // The frame goes away with its window; the view's destructor then stops the tone player.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    m_pMainWnd = frame;
    const std::optional<std::filesystem::path> folder = KeptPicturesFolder(m_options.pictures, SystemPicturesDir());
    if (!folder && !m_options.pictures)
        std::fprintf(stderr, "kapu: the system names no Pictures folder: the pictures are not kept\n");
    if (folder) {
        m_keeper = std::make_unique<PictureKeeper>(*folder);
        // Reported on the keeper's thread; the view hears of it on this one.
        m_keeper->SetReporter([this](const KeepResult& result) {
            QMetaObject::invokeMethod(
                qApp,
                [this, result] {
                    if (CMainFrame* shown = m_pMainWnd.data()) shown->ViewWidget()->ChildView().OnPictureKept(result);
                },
                Qt::QueuedConnection);
        });
    }
    frame->SetPictureKeeper(m_keeper.get());
    m_endSignals = std::make_unique<EndSignals>(
        [this] {
            if (CMainFrame* shown = m_pMainWnd.data()) shown->EndSession();
        },
        [this] {
            if (m_keeper) m_keeper->Finish(kLastPictureWait);
        });
    if (m_options.stickyMouse) frame->ViewWidget()->SetButtonMode(ButtonMode::Sticky);
    // The sound device opens once the window is on the screen, so that it does not compete with it.
    const CChildView& view = frame->ViewWidget()->ChildView();
    frame->ViewWidget()->SetAfterFirstPaint([beeper, &view] {
        TraceStartup(view);
        if (beeper) beeper->StartOpening();
    });
    frame->ShowWindow();
    frame->activateWindow();  // the keys go to the window at once, also with no window manager to focus it
    return true;
}

CMainFrame* CKAPUApp::MainFrame() const { return m_pMainWnd; }

int CKAPUApp::ExitInstance(int loopResult)
{
    delete m_pMainWnd.data();  // a close whose deferred delete did not run before the loop ended
    if (m_keeper) {
        m_keeper->SetReporter({});  // nobody is left to show what became of it
        if (!m_keeper->Finish(kLastPictureWait))
            std::fprintf(stderr, "kapu: the last picture was not kept in %s in time\n",
                         reinterpret_cast<const char*>(m_keeper->Folder().u8string().c_str()));
    }
    m_endSignals.reset();
    return loopResult;
}

}  // namespace kapu

// The application object: start-up, the main window, exit.
#pragma once

#include <QPointer>
#include <memory>

#include "app/options.h"

namespace kapu {

class CMainFrame;
class DeviceBeeper;
class EndSignals;
class PictureKeeper;

class CKAPUApp {
public:
    explicit CKAPUApp(const Options& options = {});
    ~CKAPUApp();

    // Creates and shows the main window; false ends the program.
    bool InitInstance();
    // Runs after the event loop: waits for the last picture to be kept (at most about two seconds);
    // returns the exit code.
    int ExitInstance(int loopResult);

    CMainFrame* MainFrame() const;

private:
    Options m_options;
    std::unique_ptr<DeviceBeeper> m_beeper;  // outlives the frame, whose view stops the tone player; none when muted
    QPointer<CMainFrame> m_pMainWnd;
    std::unique_ptr<PictureKeeper> m_keeper;  // none with --pictures none
    std::unique_ptr<EndSignals> m_endSignals;
};

}  // namespace kapu

// The application object: start-up, the main window, exit.
#pragma once

#include <QPointer>

namespace kapu {

class CMainFrame;

class CKAPUApp {
public:
    CKAPUApp();
    ~CKAPUApp();

    // Creates and shows the main window; false ends the program.
    bool InitInstance();
    // Runs after the event loop; returns the exit code.
    int ExitInstance(int loopResult);

    CMainFrame* MainFrame() const;

private:
    QPointer<CMainFrame> m_pMainWnd;
};

}  // namespace kapu

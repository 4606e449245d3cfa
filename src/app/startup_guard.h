// Qt ends the process with an abort and a core dump when it cannot reach a display, after printing lines
// meant for developers. While the application object is made, this keeps Qt's messages back: when the
// platform fails, one line a parent understands goes to stderr and the program exits with status 1;
// when it comes up, the held messages are printed as Qt would have printed them.
#pragma once

namespace kapu {

class StartupGuard {
public:
    StartupGuard();
    ~StartupGuard();  // prints what was held back and hands Qt's messages back to Qt
    StartupGuard(const StartupGuard&) = delete;
    StartupGuard& operator=(const StartupGuard&) = delete;
};

}  // namespace kapu

// The session's end as the system says it ends the program as File > Exit does, so that the last
// picture is kept, also past the child lock's hold on the window. On Linux: SIGTERM (a logout, a
// shutdown, `kill`) and SIGHUP (the terminal or session gone); on Windows: the log-off or shutdown
// (WM_QUERYENDSESSION, which Qt hands on as commitDataRequest) and a console's Ctrl+C, Ctrl+Break or
// close. A second such request, or a program still not ended a few seconds after the first, ends it at
// once. Each system's watch is in its folder (app/posix/, app/windows/).
#pragma once

#include <functional>
#include <memory>

namespace kapu {

class EndSignals {
public:
    // `onEnd` runs on this thread, once, when the first request arrives. Where the system ends the
    // process as soon as it has been told (a Windows log-off), `settle` runs right after it and returns
    // once what the end began is on the disk.
    explicit EndSignals(std::function<void()> onEnd, std::function<void()> settle = {});
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    struct Watch;  // the system's own

private:
    std::unique_ptr<Watch> m_watch;
};

// Seconds after the first request by which the program has ended, kept picture or not.
inline constexpr unsigned kLastResortSeconds = 6;

}  // namespace kapu

// SIGTERM and SIGHUP through a pipe into the event loop: the handler does nothing a signal may not.
#include "app/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <utility>

namespace kapu {
namespace {

int g_pipe[2] = {-1, -1};  // the handler writes, the event loop reads

void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    (void)!::write(g_pipe[1], &byte, 1);
    ::alarm(kLastResortSeconds);  // SIGALRM's own action ends the process, should the loop never come back
    errno = saved;
}

}  // namespace

struct EndSignals::Watch {
    std::function<void()> onEnd;
    std::unique_ptr<QSocketNotifier> notifier;
};

// The settle step is the Windows side's (its session ends the process for it); here the program ends itself.
EndSignals::EndSignals(std::function<void()> onEnd,
                       std::function<void()> /*settle*/)  // NOLINT(performance-unnecessary-value-param)
    : m_watch(std::make_unique<Watch>())
{
    m_watch->onEnd = std::move(onEnd);
    if (g_pipe[0] < 0 && ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_watch->notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    Watch* watch = m_watch.get();
    QObject::connect(watch->notifier.get(), &QSocketNotifier::activated, watch->notifier.get(), [watch] {
        char bytes[16];
        while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
        }
        if (auto end = std::exchange(watch->onEnd, nullptr)) end();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;  // a second signal takes its own way: the end at once
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

EndSignals::~EndSignals()
{
    // Back to the system's way for what comes after the window: a signal now ends the process at once.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

}  // namespace kapu

// The end of a Windows session and a console's Ctrl+C or close. A log-off or shutdown asks every
// window first (WM_QUERYENDSESSION, which Qt hands on as commitDataRequest) and ends the process soon
// after the answer: the picture must be on the disk before the answer goes back. A console's events
// come on a thread of the system's; the window's thread does the work and that thread waits for it
// where the system ends the process when it returns.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <QGuiApplication>
#include <QMetaObject>
#include <QSessionManager>
#include <atomic>
#include <mutex>
#include <utility>

#include "app/end_signals.h"

namespace kapu {
namespace {

// How long a console's close waits for the picture: the system ends the process 5 s after the event.
constexpr DWORD kConsoleCloseWaitMs = 4500;

std::mutex g_mutex;  // guards g_watch against the console's thread
EndSignals::Watch* g_watch = nullptr;

BOOL WINAPI OnConsoleEvent(DWORD event);

}  // namespace

struct EndSignals::Watch {
    std::function<void()> onEnd;
    std::function<void()> settle;
    std::atomic<bool> requested{false};
    HANDLE done = nullptr;  // set once the end has run and settled
    QObject context;        // the connections' lifetime

    // On the window's thread.
    void End()
    {
        if (auto end = std::exchange(onEnd, nullptr)) {
            end();
            if (settle) settle();
        }
        ::SetEvent(done);
    }
};

namespace {

BOOL WINAPI OnConsoleEvent(DWORD event)
{
    HANDLE done = nullptr;
    {
        std::lock_guard lock(g_mutex);
        if (!g_watch) return FALSE;  // the window is gone: the system's own way, the end at once
        if (g_watch->requested.exchange(true)) return FALSE;  // a second request: the end at once
        EndSignals::Watch* watch = g_watch;
        QMetaObject::invokeMethod(
            &watch->context, [watch] { watch->End(); }, Qt::QueuedConnection);
        ::DuplicateHandle(::GetCurrentProcess(), watch->done, ::GetCurrentProcess(), &done, 0, FALSE,
                          DUPLICATE_SAME_ACCESS);
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        // The program ends itself; should its loop never come back, this ends it.
        if (::WaitForSingleObject(done, kLastResortSeconds * 1000) == WAIT_TIMEOUT) ::ExitProcess(1);
    } else {
        // Closed, logged off or shut down: the process ends once this returns.
        ::WaitForSingleObject(done, kConsoleCloseWaitMs);
    }
    ::CloseHandle(done);
    return TRUE;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> onEnd, std::function<void()> settle) : m_watch(std::make_unique<Watch>())
{
    m_watch->onEnd = std::move(onEnd);
    m_watch->settle = std::move(settle);
    m_watch->done = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Watch* watch = m_watch.get();
    // The session's end asks before it ends the process: the picture is kept within the asking.
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &watch->context, [watch](QSessionManager&) {
        watch->requested = true;
        watch->End();
    });
    {
        std::lock_guard lock(g_mutex);
        g_watch = watch;
    }
    ::SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
}

EndSignals::~EndSignals()
{
    ::SetConsoleCtrlHandler(&OnConsoleEvent, FALSE);
    {
        std::lock_guard lock(g_mutex);
        g_watch = nullptr;
    }
    ::SetEvent(m_watch->done);  // a console's thread still waiting lets the process go
    ::CloseHandle(m_watch->done);
}

}  // namespace kapu

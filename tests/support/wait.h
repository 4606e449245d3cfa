// Waiting for what a test needs to see, never for a span of time: every wait polls for an observable state
// and gives up only at one generous deadline, so that a loaded machine makes a test slower but not red.
#pragma once

#include <QElapsedTimer>
#include <QThread>

namespace kapu::test {

// The one bound on every wait for a window, a paint, a file or a server: far longer than anything takes on
// a 2-core machine that is busy with other work. A passing test never waits it out.
inline constexpr int kPatienceMs = 30000;
// How often a wait looks again.
inline constexpr int kPollMs = 50;

// Polls `done` until it holds or `timeoutMs` runs out; whether it held.
template <typename Pred>
bool WaitUntil(Pred done, int timeoutMs = kPatienceMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() >= timeoutMs) return done();
        QThread::msleep(kPollMs);
    }
    return true;
}

// For input that may go nowhere while a window is still coming up (a compositor's focus follows its own
// events): does `act`, waits up to `attemptMs` for `done`, and does it again until the deadline.
template <typename Act, typename Pred>
bool RetryUntil(Act act, Pred done, int attemptMs, int timeoutMs = kPatienceMs)
{
    QElapsedTimer timer;
    timer.start();
    do {
        act();
        if (WaitUntil(done, attemptMs)) return true;
    } while (timer.elapsed() < timeoutMs);
    return false;
}

}  // namespace kapu::test

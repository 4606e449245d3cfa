// A thread's sleep until another thread has something for it: the waiter sleeps until its condition
// holds, a notifier wakes it after making the condition true. Each system's cheapest wake sits behind
// it: on Windows the system's own condition variable, whose wake costs the notifier no kernel object
// (the C++ library's there goes through emulated semaphores: a wake under Wine took 15 us at the median
// and 28 at p90 against 10 and 12, and a key's wake lies on the way to its stamp).
#pragma once

#include <functional>
#include <memory>

namespace kapu {

class IdleWake {
public:
    IdleWake();
    ~IdleWake();
    IdleWake(const IdleWake&) = delete;
    IdleWake& operator=(const IdleWake&) = delete;

    // Returns once `ready` holds; it is looked at under the wake's lock, so a Notify after the
    // condition became true is never missed.
    void Wait(const std::function<bool()>& ready);
    // Wakes one waiter. The lock is taken and left first: a waiter that has not looked yet sees the
    // condition, one already asleep gets the wake.
    void Notify();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace kapu

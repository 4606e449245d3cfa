/*
 * Puts a thread to sleep and wakes it with a standard mutex and condition variable.
 */
#include "wake/idle_wake.h"

#include <condition_variable>
#include <mutex>

namespace kapu {

struct IdleWake::State {
    std::mutex lock;
    std::condition_variable wake;
};

IdleWake::IdleWake() : m_state(std::make_unique<State>()) {}

IdleWake::~IdleWake() = default;

void IdleWake::Wait(const std::function<bool()>& ready)
{
    std::unique_lock<std::mutex> lock(m_state->lock);
    // Looks before sleeping and after every wake, so a spurious wake does not return.
    m_state->wake.wait(lock, ready);
}

void IdleWake::Notify()
{
    {
        std::lock_guard<std::mutex> lock(m_state->lock);
    }
    m_state->wake.notify_one();
}

}  // namespace kapu

/*
 * Puts a thread to sleep and wakes it with a slim lock and a Windows condition variable.
 */
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include "wake/idle_wake.h"

namespace kapu {

struct IdleWake::State {
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE wake = CONDITION_VARIABLE_INIT;
};

IdleWake::IdleWake() : m_state(std::make_unique<State>()) {}

IdleWake::~IdleWake() = default;

void IdleWake::Wait(const std::function<bool()>& ready)
{
    // The sleep gives up the lock and retakes it before returning, so every look happens under it;
    // a spurious wake just loops.
    AcquireSRWLockExclusive(&m_state->lock);
    while (!ready()) SleepConditionVariableSRW(&m_state->wake, &m_state->lock, INFINITE, 0);
    ReleaseSRWLockExclusive(&m_state->lock);
}

void IdleWake::Notify()
{
    AcquireSRWLockExclusive(&m_state->lock);
    ReleaseSRWLockExclusive(&m_state->lock);
    WakeConditionVariable(&m_state->wake);
}

}  // namespace kapu

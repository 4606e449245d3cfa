#include "lock/hand_watch.h"

namespace kapu {

HandStep HandWatch::Warn()
{
    // On such a desktop it was not a hand: a command of the desktop's own (another workspace shown).
    if (m_takesNoGestures) return {};
    HandStep step;
    step.warn = !m_warns;
    m_warns = true;
    return step;
}

HandStep HandWatch::Leave(HandLeave how)
{
    m_last = how;
    return Warn();
}

HandStep HandWatch::Touchscreen() { return Warn(); }

HandStep HandWatch::FullScreenReported(bool fullScreen)
{
    if (fullScreen) {
        m_fullScreen = true;
        m_awaitingFullScreen = false;
        return {};
    }
    // Only a window the desktop had made full screen was taken out of it: one that never got there (a
    // desktop that does not do full screen) is not asked again and again.
    if (!m_fullScreen) return {};
    m_fullScreen = false;
    m_awaitingFullScreen = true;
    HandStep step = Leave(HandLeave::FullScreen);
    step.fullScreen = true;
    return step;
}

HandStep HandWatch::FrontLost(bool held)
{
    if (!held || !m_cancelled) return {};
    m_frontLost = true;
    HandStep step = Leave(HandLeave::Front);
    step.front = true;
    return step;
}

HandStep HandWatch::FrontBack()
{
    m_frontLost = false;
    m_cancelled = false;
    return {};
}

HandStep HandWatch::TouchesCancelled()
{
    m_cancelled = true;
    return Leave(HandLeave::Touches);
}

}  // namespace kapu

/*
 * Fixes an absolute end time on the first test and disarms on the first test that reaches it.
 */
#include "game/core/time/my_wait_for_seconds_realtime.h"

#include "engine/scene/time.h"

namespace Zarn {

bool MyWaitForSecondsRealtime::KeepWaiting() {
    const double now = engine::Time::RealTimeSinceStartup();
    if (m_WaitUntilTime < 0.0)
        m_WaitUntilTime = now + _waitTime;
    if (now < m_WaitUntilTime)
        return true;
    Reset();
    return false;
}

} // namespace Zarn

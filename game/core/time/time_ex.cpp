/*
 * Switches the time scale between two fixed values and broadcasts only when the scale is about to
 * change.
 */
#include "game/core/time/time_ex.h"

#include "engine/base/log.h"
#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"

namespace Zarn {

void TimeEx::PauseTime() {
    engine::Log::Info("PauseTime");
    if (!engine::Mathf::Approximately(engine::Time::TimeScale(), PAUSE_SCALE))
        Messenger<bool>::Broadcast("ManualPauseGame", true, MessengerMode::DontRequireListener);
    engine::Time::SetTimeScale(PAUSE_SCALE);
}

void TimeEx::ResumeTime() {
    engine::Log::Info("ResumeTime");
    // Any scale other than the normal one counts, so resuming from 0.5 broadcasts as well. The
    // earlier scale is not remembered: resuming sets 1.
    if (!engine::Mathf::Approximately(engine::Time::TimeScale(), RESUME_SCALE))
        Messenger<bool>::Broadcast("ManualPauseGame", false, MessengerMode::DontRequireListener);
    engine::Time::SetTimeScale(RESUME_SCALE);
}

bool TimeEx::IsPaused() {
    return engine::Mathf::Approximately(engine::Time::TimeScale(), PAUSE_SCALE);
}

} // namespace Zarn

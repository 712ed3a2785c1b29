#include "game/missions/battle/activity_clock.h"

#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"

namespace Zarn {

engine::DateTime ActivityClock::Now() const {
    return engine::DateTime::UnixEpoch().AddSeconds(serverTimestamp + zone);
}

bool ActivityClock::IsToday(double timestamp) const {
    return TimeUtil::IsSameDay(timestamp, serverTimestamp, zone);
}

bool ActivityClock::IsThisWeek(double timestamp) const {
    return TimeUtil::IsSameWeekByTimestamp(timestamp, serverTimestamp, zone);
}

ActivityClock ActivityClock::Current() {
    // Before the scene holds the time service (tests of the records alone), the device's clock.
    const double now =
        TimeManager::Exist() ? TimeManager::Inst()->ServerTimestamp() : engine::DateTime::UtcNow().ToUnixSeconds();
    return {now, TimeManager::Zoom()};
}

} // namespace Zarn

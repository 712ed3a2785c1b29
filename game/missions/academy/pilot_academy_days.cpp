/*
 * Computes the academy's end and day count from the local midnight that began the registration
 * day, found by shifting Unix time by the zone.
 */
#include "game/missions/academy/pilot_academy_days.h"

#include <cmath>

namespace Zarn {
namespace {

/// Seconds from the zone's midnight to the moment, in [0, a day).
double SecondsIntoDay(double unixSeconds, double zone) {
    const double local = unixSeconds + zone;
    return local - std::floor(local / PilotAcademyDays::kSecondsPerDay) * PilotAcademyDays::kSecondsPerDay;
}

} // namespace

double PilotAcademyDays::OutDateTime(double registerTime, double duration, double zone) {
    // With zone 0, registering at 90000 is 3600 seconds into the day, so 864000 seconds end at
    // 950400.
    return registerTime + duration - SecondsIntoDay(registerTime, zone);
}

std::int32_t PilotAcademyDays::DaysAfterRegister(double registerTime, double now, double zone) {
    const double midnight = registerTime - SecondsIntoDay(registerTime, zone);
    return static_cast<std::int32_t>(std::trunc((now - midnight) / kSecondsPerDay));
}

} // namespace Zarn

/*
 * Numbers calendar days by shifting a time by the zone offset and flooring it to whole days. The
 * claim rules compare those numbers to pick the next day and the wait before it. No state is kept,
 * so callers supply the clock, zone and last claim.
 */
#include "game/activities/sign_in/sign_in_days.h"

#include <algorithm>
#include <cmath>

namespace Zarn::SignInDays {

namespace {

double DayNumber(double t, double zone) {
    return std::floor((t + zone) / kSecondsPerDay);
}

} // namespace

bool SameDay(double a, double b, double zone) {
    return DayNumber(a, zone) == DayNumber(b, zone);
}

// With t = 100000 and zone = 3600 the day number is 1, so the day began at 86400 - 3600 = 82800
// and the next midnight is 69200 seconds away.
double DayStart(double t, double zone) {
    return DayNumber(t, zone) * kSecondsPerDay - zone;
}

double SecondsToMidnight(double now, double zone) {
    return std::max(0.0, DayStart(now, zone) + kSecondsPerDay - now);
}

std::int32_t NextSignInDay(std::int32_t received, std::int32_t schemeDays, double lastClaim, double now, double zone,
                           double& wait) {
    wait = 0;
    if (received + 1 > schemeDays)
        return -1;
    if (!(now > lastClaim && !SameDay(now, lastClaim, zone)))
        wait = SecondsToMidnight(now, zone);
    return received + 1;
}

std::int32_t NextRegisterDay(std::int32_t received, std::int32_t rewardDays, double outDateTime, double lastClaim,
                             double now, double zone, double& wait) {
    wait = 0;
    if (received >= rewardDays)
        return -1;
    // Tested after the claimed days, so a player who has claimed them all gets -1 even once the
    // window is over.
    if (now >= outDateTime)
        return -2;
    if (SameDay(now, lastClaim, zone))
        wait = SecondsToMidnight(now, zone);
    return received + 1;
}

double RegisterOutDateTime(double registerTime, std::int32_t maxDays, double zone) {
    return DayStart(registerTime, zone) + maxDays * kSecondsPerDay;
}

bool IsOpenDailyLogin(std::int32_t next, double lastClaim, double now, double zone) {
    return next < 0 && !SameDay(now, lastClaim, zone);
}

} // namespace Zarn::SignInDays

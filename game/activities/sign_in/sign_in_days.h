#pragma once

#include <cstdint>

namespace Zarn {

/// The day rules of the weekly sign-in and of the newcomer's days, shared by the client's records
/// and the server's claims so that both judge a day by one rule. Times are Unix seconds; `zone` is
/// the player's zone offset in seconds, and a calendar day is one of the player's zone.
namespace SignInDays {

constexpr double kSecondsPerDay = 86400.0;

/// Whether two times fall on one calendar day of the player's zone.
bool SameDay(double a, double b, double zone);
/// Seconds from `now` to the player's next midnight, never below 0.
double SecondsToMidnight(double now, double zone);
/// The server time at which the player's calendar day holding `t` began.
double DayStart(double t, double zone);

/// The weekly sign-in: the day to claim next (from 1), or -1 once every day of a scheme of
/// `schemeDays` days is claimed; `wait` the seconds until it may be claimed (0: now). A claim
/// at or after `now` counts as today's, and a day without a claim skips no reward.
std::int32_t NextSignInDay(std::int32_t received, std::int32_t schemeDays, double lastClaim, double now, double zone,
                           double& wait);

/// The newcomer's days: the day to claim next (from 1), -1 once `rewardDays` are claimed, -2 once
/// the window that closes at `outDateTime` is over; `wait` as above.
std::int32_t NextRegisterDay(std::int32_t received, std::int32_t rewardDays, double outDateTime, double lastClaim,
                             double now, double zone, double& wait);
/// When the newcomer's window closes: `maxDays` days after the midnight of the registration day.
double RegisterOutDateTime(double registerTime, std::int32_t maxDays, double zone);
/// The newcomer's days are over (all claimed, or the window closed) and none was claimed today:
/// from then on the weekly sign-in takes their place.
bool IsOpenDailyLogin(std::int32_t next, double lastClaim, double now, double zone);

} // namespace SignInDays

} // namespace Zarn

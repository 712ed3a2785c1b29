#pragma once

#include <cstdint>

namespace Zarn {

/// The academy's calendar, the same on the client and on the server: days begin at midnight in
/// the player's zone, day 1 is the registration day, and the programme ends its length after the
/// midnight that began that day (not its length after the registration itself).
struct PilotAcademyDays {
    static constexpr double kSecondsPerDay = 86400.0;

    /// Unix seconds of the end; `zone` is the player's offset from UTC in seconds.
    static double OutDateTime(double registerTime, double duration, double zone);
    /// Whole days from the midnight that began the registration day to `now`; 0 on that day.
    static std::int32_t DaysAfterRegister(double registerTime, double now, double zone);
    /// Day `day` (from 1) is open once `daysAfterRegister` + 1 reaches it.
    static bool IsDayOpen(std::int32_t day, std::int32_t daysAfterRegister) { return day <= daysAfterRegister + 1; }
    /// Past the end, strictly: at the end itself the programme still runs.
    static bool IsOutOfDate(double outDateTime, double now) { return now > outDateTime; }
};

} // namespace Zarn

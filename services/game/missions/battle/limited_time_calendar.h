#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The limited-time activity's dated periods, planned around the server's own clock so that every
/// day brings one. Each day of the player's wall clock the first mode opens at 08:00 for 14 hours,
/// announced from midnight; the two others take turns, one on even days and one on odd days, from
/// 10:00 for 10 hours. A period's id is its day's number, so a plan made on another day names the
/// same periods alike.
class LimitedTimeCalendar {
public:
    static constexpr std::int32_t kDaysBefore = 3;
    static constexpr std::int32_t kDaysAfter = 10;

    /// The "limitedTimeActPeriod" table for the days around that Unix time.
    static std::string TableText(std::int64_t unixSeconds);
};

} // namespace Zarn::Services

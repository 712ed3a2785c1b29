#pragma once

#include "engine/base/date_time.h"

#include <cstdint>

namespace Zarn {

/// Calendar arithmetic over Unix timestamps and zones: the start of a day or of a Monday-first
/// week, comparisons of days and weeks, day differences, and the clock hours of the tables.
/// A zone is an offset in seconds added to the Unix seconds before converting.
class TimeUtil {
public:
    static constexpr int SecondsPerWeek = 604800;
    static constexpr int SecondsPerDay = 86400;
    static constexpr int SecondsPerHour = 3600;
    static constexpr int SecondsPerMinute = 60;
    /// Thirty days.
    static constexpr int SecondsPerMonth = 2592000;
    static inline const engine::DateTime UNIX_START = engine::DateTime::UnixEpoch();

    static engine::DateTime GetMonday00(engine::DateTime datetime);
    static engine::DateTime GetSunday235959(engine::DateTime datetime);
    static int CalcTotalSeconds(int days, int hours, int minutes);
    static bool IsSameDay(engine::DateTime t1, engine::DateTime t2);
    static bool IsSameDay(double t1, double t2, double timezoneOffset);
    static bool IsSameWeek(engine::DateTime t1, engine::DateTime t2);
    static bool IsSameWeekByTimestamp(double t1, double t2, double timezoneOffset);
    /// Calendar days from the date of `t1` to the date of `t2` at the zone; negative backwards.
    static int GetDiffDay(double t1, double t2, double offset);
    /// Unix time of Monday 00:00, at the zone, of the week holding `timestamp`.
    static double GetMondayTimestamp(double timestamp, double zoneOffsetSeconds);
    /// Unix time of 00:00, at the zone, of the day holding `timestamp`.
    static double GetOclock00ByTimestamp(double timestamp, double zoneOffsetSeconds);
    static engine::DateTime GetDateTimeAtZone(double timestamp, double zone);
    static engine::DateTime GetDateTimeAtZone(engine::DateTime dateTime, double zone);
    static engine::DateTime GetDateTimeAtUserZone(double timestamp);
    /// The device's local time at `timestamp`, with the offset its zone had at that instant.
    static engine::DateTime TimestampToLocalTime(double timestamp);
    static double GetUnixTimeStamp(engine::DateTime dateTime);
    /// The device's UTC clock in Unix milliseconds.
    static std::int64_t GetUtcTimestamp();
    static int CalcSecondsToNextDay(engine::DateTime date);
    static engine::DateTime GetOclock00(engine::DateTime date);
    /// Week of the year, weeks starting on Monday, week 1 holding 1 January.
    static int WeekOfYear(engine::DateTime dt);
    /// A clock time written as hours and two digits of minutes (20.30 is 20:30), in seconds.
    static float Hour2Seconds(float hour);
    /// The zone of the server-day logic: UTC on China builds, else the server's zone.
    static double GetServerLogicZoneOffset();
};

} // namespace Zarn

/*
 * Converts Unix seconds to calendar dates by adding a zone offset and then reading the fields of
 * the shifted date. Functions that take dates mostly hand over to TimeManager, while those that
 * take timestamps shift first and then work on the date. Where the result is a timestamp again,
 * the elapsed part of the day or week is subtracted from the original value, so the zone never has
 * to be taken back out.
 */
#include "game/core/time/time_util.h"

#include "game/core/time/time_manager.h"

#include <cmath>

namespace Zarn {

namespace {
constexpr int kDaysPerWeek = 7;
constexpr float kMinutesPerHourDigits = 100.0f; // 20.30 holds its minutes as hundredths
} // namespace

engine::DateTime TimeUtil::GetMonday00(engine::DateTime datetime) {
    return TimeManager::GetWeekFirstDay(datetime);
}

engine::DateTime TimeUtil::GetSunday235959(engine::DateTime datetime) {
    // One second short of a full week: Monday 00:00 plus 604799 s is Sunday 23:59:59.
    return GetMonday00(datetime).AddSeconds(SecondsPerWeek - 1);
}

int TimeUtil::CalcTotalSeconds(int days, int hours, int minutes) {
    return TimeManager::CalcTotalSeconds(days, hours, minutes);
}

bool TimeUtil::IsSameDay(engine::DateTime t1, engine::DateTime t2) {
    return TimeManager::IsSameDay(t1, t2);
}

bool TimeUtil::IsSameDay(double t1, double t2, double timezoneOffset) {
    return IsSameDay(GetDateTimeAtZone(t1, timezoneOffset), GetDateTimeAtZone(t2, timezoneOffset));
}

bool TimeUtil::IsSameWeek(engine::DateTime t1, engine::DateTime t2) {
    return IsSameDay(GetMonday00(t1), GetMonday00(t2));
}

bool TimeUtil::IsSameWeekByTimestamp(double t1, double t2, double timezoneOffset) {
    return GetMondayTimestamp(t1, timezoneOffset) == GetMondayTimestamp(t2, timezoneOffset);
}

int TimeUtil::GetDiffDay(double t1, double t2, double offset) {
    // Both sides are cut to their dates first, so 23:59 to 00:01 the next day counts as one day
    // although only two minutes pass.
    const engine::DateTime d1 = GetDateTimeAtZone(t1, offset).Date();
    const engine::DateTime d2 = GetDateTimeAtZone(t2, offset).Date();
    return (d2 - d1).Days();
}

double TimeUtil::GetMondayTimestamp(double timestamp, double zoneOffsetSeconds) {
    const engine::DateTime d = GetDateTimeAtZone(timestamp, zoneOffsetSeconds);
    return timestamp - (d - GetMonday00(d)).TotalSeconds();
}

double TimeUtil::GetOclock00ByTimestamp(double timestamp, double zoneOffsetSeconds) {
    const engine::DateTime d = GetDateTimeAtZone(timestamp, zoneOffsetSeconds);
    // At 10:20:30 in the zone this takes off 36000 + 1200 + 30 = 37230 s.
    return timestamp - (SecondsPerHour * d.Hour() + SecondsPerMinute * d.Minute() + d.Second());
}

engine::DateTime TimeUtil::GetDateTimeAtZone(double timestamp, double zone) {
    return UNIX_START.AddSeconds(timestamp + zone);
}

engine::DateTime TimeUtil::GetDateTimeAtZone(engine::DateTime dateTime, double zone) {
    return dateTime.AddSeconds(zone);
}

engine::DateTime TimeUtil::GetDateTimeAtUserZone(double timestamp) {
    return UNIX_START.AddSeconds(TimeManager::Zoom() + timestamp);
}

engine::DateTime TimeUtil::TimestampToLocalTime(double timestamp) {
    return UNIX_START.AddSeconds(timestamp + engine::DateTime::LocalOffsetSecondsAt(timestamp));
}

double TimeUtil::GetUnixTimeStamp(engine::DateTime dateTime) {
    return TimeManager::GetUnixTimeStamp(dateTime);
}

std::int64_t TimeUtil::GetUtcTimestamp() {
    return (engine::DateTime::UtcNow().Ticks() - UNIX_START.Ticks()) / engine::TimeSpan::kTicksPerMillisecond;
}

int TimeUtil::CalcSecondsToNextDay(engine::DateTime date) {
    return TimeManager::CalcSecondsToNextDay(date);
}

engine::DateTime TimeUtil::GetOclock00(engine::DateTime date) {
    return TimeManager::GetOclock00(date);
}

int TimeUtil::WeekOfYear(engine::DateTime dt) {
    const engine::DateTime january1(dt.Year(), 1, 1);
    // Days of week 1 that lie before 1 January, counting from Monday.
    const int lead = (static_cast<int>(january1.DayOfWeek()) + kDaysPerWeek - 1) % kDaysPerWeek;
    // With 1 January on a Thursday, lead is 3: Sunday 4 January gives (3 + 3) / 7 + 1 = 1 and
    // Monday 5 January gives (4 + 3) / 7 + 1 = 2.
    return (dt.DayOfYear() - 1 + lead) / kDaysPerWeek + 1;
}

float TimeUtil::Hour2Seconds(float hour) {
    const float hours = std::trunc(hour);
    // For 20.30 the fraction gives 0.30 * 100 * 60 = 1800 s and the hours 72000 s, together 73800
    // s up to float rounding.
    return (hour - hours) * kMinutesPerHourDigits * SecondsPerMinute + hours * SecondsPerHour;
}

} // namespace Zarn

/*
 * Derives the current time from an anchor: the server time at the last sync plus the real seconds
 * elapsed since then. Zone readings add an offset to that sum, and the date helpers work on
 * whatever date-time they are given. The start of the player's week is the one derived value that
 * is stored, so it has to be refreshed after a sync or a zone change; the weekday and the weekly
 * windows are measured from it.
 */
#include "game/core/time/time_manager.h"

#include "engine/base/errors.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr double kMillisecondsPerSecond = 1000.0;
constexpr int kDaysPerWeek = 7;
constexpr float kPRCZoneOffsetSeconds = 28800.0f; // UTC+8

/// Rounds half to even, as the clock's readings are defined.
double RoundHalfEven(double value) {
    // Relies on the default floating-point rounding mode, under which 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

int SecondsIntoDay(engine::DateTime date) {
    // Between 0 and 86399; a fraction of a second is left out.
    return 3600 * date.Hour() + 60 * date.Minute() + date.Second();
}

int ReadTimePart(const engine::ValueDict& entry, const char* part) {
    const engine::Value& value = entry.At(part);
    const auto parsed = engine::NumberParse::TryParseInt32(value.ToString());
    if (!parsed)
        throw engine::FormatError("The time part \"" + std::string(part) + "\" is not an integer: " + value.ToString());
    return *parsed;
}

} // namespace

void TimeManager::Construct() {
    engine::Object::DontDestroyOnLoad(this);
    GetGameObject().SetName("TimeManager");
    // Until the first sync the device's UTC clock stands in for the server's.
    lastSyncServerTimestamp = engine::DateTime::UtcNow().ToUnixSeconds();
    // Both server values describe the same moment and share one client reading, so the three are
    // set together.
    lastSyncServerTimestamp_MS = lastSyncServerTimestamp * kMillisecondsPerSecond;
    lastSyncClientTimestamp = engine::Time::RealTimeSinceStartup();
}

void TimeManager::Release() {}

void TimeManager::ResetServerTime(std::int64_t timeAtServer) {
    // Divided as a double to keep the milliseconds: 1500 becomes 1.5, and rounding waits until the
    // clock is read.
    lastSyncServerTimestamp = static_cast<double>(timeAtServer) / kMillisecondsPerSecond;
    lastSyncServerTimestamp_MS = static_cast<double>(timeAtServer);
    lastSyncClientTimestamp = engine::Time::RealTimeSinceStartup();
    // The whole anchor is in place by now, so a listener that reads the clock gets the new time.
    Messenger<>::Broadcast("ResetServerTime", MessengerMode::DontRequireListener);
    RefreshAfterTimeZoneUpdated();
}

double TimeManager::ServerTimestamp() const {
    // Real time is read now, not at the frame's start: a sync and a reading in one frame differ.
    return RoundHalfEven(lastSyncServerTimestamp + (engine::Time::RealTimeSinceStartup() - lastSyncClientTimestamp));
}

double TimeManager::ServerTimestamp_MS() const {
    // Worked out from its own anchor, because multiplying the rounded seconds would lose the
    // milliseconds.
    return RoundHalfEven(lastSyncServerTimestamp_MS +
                         (engine::Time::RealTimeSinceStartup() - lastSyncClientTimestamp) * kMillisecondsPerSecond);
}

double TimeManager::ServerTime() const {
    return ServerTimestamp();
}

double TimeManager::LastSyncServerTimestamp_MS() const {
    return lastSyncServerTimestamp_MS;
}

engine::DateTime TimeManager::ClientWeekFirstDay() const {
    return clientWeekFirstDay;
}

double TimeManager::Timezone() const {
    return PlayerTimezone();
}

float TimeManager::PRCZoneOffsetSeconds() {
    return kPRCZoneOffsetSeconds;
}

engine::DateTime TimeManager::ClientTrustyNowTime() const {
    return UNIX_START.AddSeconds(ServerTimestamp() + Zoom());
}

double TimeManager::ClientTrustyNowTimeUnix() const {
    // Already shifted by the zone, so it must not be compared with plain server timestamps or have
    // the offset added again.
    return ServerTimestamp() + Zoom();
}

engine::DateTime TimeManager::TimestampToClientTrustyTime(double timestamp) const {
    return UNIX_START.AddSeconds(Zoom() + timestamp);
}

void TimeManager::RefreshAfterTimeZoneUpdated() {
    clientWeekFirstDay = GetWeekFirstDay(ClientTrustyNowTime());
}

int TimeManager::GetClientTheDayOfThisWeek() const {
    const auto days = static_cast<float>((ClientTrustyNowTime() - clientWeekFirstDay).TotalSeconds() / SecondsPerDay);
    // Wednesday noon lies 2.5 days after the week start and gives 3. The clamp turns the 0 of
    // Monday 00:00 sharp into 1, and holds at 7 when the stored week start is more than a week
    // old.
    return std::clamp(static_cast<int>(std::ceil(days)), 1, kDaysPerWeek);
}

int TimeManager::SecondsToTomorrow() const {
    return CalcSecondsToNextDay(ClientTrustyNowTime());
}

engine::DateTime TimeManager::ServerDateTimeAtServerTimeZoom() const {
    return UNIX_START.AddSeconds(ServerTime() + ServerTimezoneOffsetSeconds());
}

double TimeManager::SecondsOfDayServer() const {
    return ServerDateTimeAtServerTimeZoom().TimeOfDay().TotalSeconds();
}

bool TimeManager::CalcOpenTimeOffset(int openOffsetSeconds, int closeOffsetSeconds, int& _restTime) const {
    // Offsets count from Monday 00:00, so Tuesday 10:00 is 86400 + 36000 = 122400.
    const engine::DateTime open = clientWeekFirstDay.AddSeconds(openOffsetSeconds);
    const engine::DateTime close = clientWeekFirstDay.AddSeconds(closeOffsetSeconds);
    const engine::DateTime now = ClientTrustyNowTime();
    // Both ends belong to the window: at the closing moment it is still open, with 0 seconds left.
    if (open <= now && now <= close) {
        _restTime = static_cast<int>((close - now).TotalSeconds());
        return true;
    }
    // Past the close, the wait is a week less the time since opening. Opened at 122400 and asked
    // at 200000, that is 604800 - 77600 = 527200 seconds.
    if (now < open)
        _restTime = static_cast<int>((open - now).TotalSeconds());
    else
        _restTime = static_cast<int>(kSecondsPerWeek - (now - open).TotalSeconds());
    return false;
}

engine::DateTime TimeManager::GetWeekFirstDay(engine::DateTime datetime) {
    const int weekday = static_cast<int>(datetime.DayOfWeek());
    // Sunday is numbered 0 but ends the week here, so it steps back 6 days; Wednesday, 3, steps
    // back 2.
    const int shift = weekday == static_cast<int>(engine::DayOfWeek::Sunday) ? -6 : 1 - weekday;
    return datetime.Date().AddDays(shift);
}

engine::DateTime TimeManager::GetSundayDate(engine::DateTime someDate) {
    const int weekday = static_cast<int>(someDate.DayOfWeek());
    const int shift = weekday == static_cast<int>(engine::DayOfWeek::Sunday) ? 0 : kDaysPerWeek - weekday;
    // The time of day is cut off first, so that adding 23:59:59 cannot run into Monday.
    return someDate.Date().AddDays(shift).Add(engine::TimeSpan(0, 23, 59, 59));
}

int TimeManager::CalcTotalSeconds(int days, int hours, int minutes) {
    // The total has to fit an int, which has room for about 24855 days.
    return days * SecondsPerDay + hours * 3600 + minutes * 60;
}

bool TimeManager::IsSameDay(engine::DateTime t1, engine::DateTime t2) {
    // The day of the year alone would match the same day in different years.
    return t1.DayOfYear() == t2.DayOfYear() && t1.Year() == t2.Year();
}

bool TimeManager::IsSameDay(double t1, double t2) {
    return IsSameDay(UNIX_START.AddSeconds(t1), UNIX_START.AddSeconds(t2));
}

double TimeManager::GetUnixTimeStamp(engine::DateTime dateTime) {
    return (dateTime - UNIX_START).TotalSeconds();
}

int TimeManager::CalcSecondsToNextDay(engine::DateTime date) {
    // At 00:00:00 this gives a full 86400, not 0; at 23:59:59 it gives 1.
    return std::max(SecondsPerDay - SecondsIntoDay(date), 0);
}

engine::DateTime TimeManager::GetOclock00(engine::DateTime date) {
    // At 10:00:00 this adds 50400 - 86400 = -36000 seconds, which is back to midnight of the same
    // day.
    return date.AddSeconds(CalcSecondsToNextDay(date) - SecondsPerDay);
}

int TimeManager::ReadTime(const std::string& key, const engine::ValueDict& rootDic) {
    const engine::Value* found = rootDic.Find(key);
    if (found == nullptr)
        return 0;
    const auto entry = found->AsDict();
    if (!entry)
        throw engine::InvalidCastError("The time \"" + key + "\" is not a dictionary.");
    return CalcTotalSeconds(ReadTimePart(*entry, "days"), ReadTimePart(*entry, "hours"),
                            ReadTimePart(*entry, "minutes"));
}

} // namespace Zarn

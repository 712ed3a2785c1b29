#pragma once

#include "engine/base/date_time.h"
#include "engine/base/value.h"
#include "game/core/base/component_singleton.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// The one clock by which the game judges time: the game server's Unix time. Every reply that
/// carries "ServerTime", and every time sync of the realtime channel, re-anchors it; in between it
/// runs on the engine's real time, so pauses, the time scale and the device clock do not move it.
/// On top of it are the player's zone (the daily and weekly resets the player sees), the server's
/// zone, the China zone, and the week and day arithmetic that features share. Zones are offsets
/// from UTC in seconds, added to Unix seconds before converting to a date-time.
class TimeManager : public ComponentSingleton<TimeManager> {
public:
    static constexpr int SecondsPerDay = 86400;
    static constexpr int kSecondsPerWeek = 7 * SecondsPerDay;
    static inline const engine::DateTime UNIX_START = engine::DateTime::UnixEpoch();

    /// Re-anchors the clock at `timeAtServer` Unix milliseconds, tells "ResetServerTime"
    /// listeners (who still see the previous week start), then refreshes the week start.
    void ResetServerTime(std::int64_t timeAtServer);

    /// Server Unix seconds now, rounded to a whole second (ties to even).
    double ServerTimestamp() const;
    double ServerTime() const;
    /// Server Unix milliseconds now, rounded to a whole millisecond (ties to even).
    double ServerTimestamp_MS() const;
    double LastSyncServerTimestamp_MS() const;

    /// The date and time now at the player's zone.
    engine::DateTime ClientTrustyNowTime() const;
    double ClientTrustyNowTimeUnix() const;
    engine::DateTime TimestampToClientTrustyTime(double timestamp) const;
    /// Monday 00:00 of the player-zone week, as of the latest sync or zone change.
    engine::DateTime ClientWeekFirstDay() const;
    void RefreshAfterTimeZoneUpdated();
    /// 1 (Monday) to 7 (Sunday), counted from the cached week start.
    int GetClientTheDayOfThisWeek() const;
    /// Seconds until the player's next midnight.
    int SecondsToTomorrow() const;
    double Timezone() const;
    engine::DateTime ServerDateTimeAtServerTimeZoom() const;
    double SecondsOfDayServer() const;
    /// A weekly window from the player-zone week start: true with the seconds left while it is
    /// open; false with the seconds until it opens (this week, or else next week).
    bool CalcOpenTimeOffset(int openOffsetSeconds, int closeOffsetSeconds, int& _restTime) const;

    /// The server's zone, from the application table.
    static float ServerTimezoneOffsetSeconds();
    /// UTC+8.
    static float PRCZoneOffsetSeconds();
    static double PlayerTimezone();
    /// The player's zone offset (0 until a reply carries one).
    static double Zoom();

    /// Monday 00:00 of the Monday-first week holding `datetime`.
    static engine::DateTime GetWeekFirstDay(engine::DateTime datetime);
    /// Sunday 23:59:59 ending the Monday-first week of `someDate`.
    static engine::DateTime GetSundayDate(engine::DateTime someDate);
    static int CalcTotalSeconds(int days, int hours, int minutes);
    static bool IsSameDay(engine::DateTime t1, engine::DateTime t2);
    /// Compares the UTC days of two Unix times.
    static bool IsSameDay(double t1, double t2);
    /// Unix seconds of a date-time, with the fraction.
    static double GetUnixTimeStamp(engine::DateTime dateTime);
    static int CalcSecondsToNextDay(engine::DateTime date);
    /// 00:00 of the day, keeping any fraction of a second `date` had.
    static engine::DateTime GetOclock00(engine::DateTime date);
    /// Seconds of a {"days", "hours", "minutes"} entry of a table; 0 when the key is absent.
    /// Throws when the entry is not such a dictionary or a part is not an integer.
    static int ReadTime(const std::string& key, const engine::ValueDict& rootDic);

protected:
    void Construct() override;
    void Release() override;

private:
    double lastSyncServerTimestamp = 0.0;
    double lastSyncServerTimestamp_MS = 0.0;
    double lastSyncClientTimestamp = 0.0;
    engine::DateTime clientWeekFirstDay;
};

} // namespace Zarn

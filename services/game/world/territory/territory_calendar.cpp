/*
 * Turns Unix times into the war's week keys, bid windows, battle hours and seasons. Monday() is
 * the base of the weekly functions: it shifts a time to UTC+8, finds the week's start and shifts
 * back, and the others add their offsets to it. Seasons are counted by division from a fixed start
 * instead. Nothing here holds state, and DateText alone uses the configured server zone, so its
 * text need not match the UTC+8 week.
 */
#include "services/game/world/territory/territory_calendar.h"

#include "engine/base/date_time.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <array>

namespace Zarn::Services {
namespace {

// Rounds down where C++ division rounds toward zero: -1 over 86400 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

/// Hours of the week as the client counts them: the product in single precision.
std::int64_t HoursToSeconds(double hours) {
    // The cast drops the fraction, so a double product could land a second away.
    return static_cast<std::int64_t>(static_cast<float>(hours) * 3600.0f);
}

constexpr std::array<std::int64_t, 3> kGlobalBattleHours{134, 142, 150};
constexpr std::array<std::int64_t, 2> kChinaBattleHours{116, 140};

} // namespace

std::int64_t TerritoryCalendar::Monday(std::int64_t t) {
    const std::int64_t days = FloorDiv(t + kZoneOffset, 86400);
    // 1 January 1970 was a Thursday, three days after a Monday.
    const std::int64_t sinceMonday = ((days + 3) % 7 + 7) % 7;
    return (days - sinceMonday) * 86400 - kZoneOffset;
}

std::int32_t TerritoryCalendar::BidSeq(std::int64_t t) {
    const engine::DateTime local =
        engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(Monday(t) + kZoneOffset));
    // Monday 1 January 2024 gives 240000 + 100 + 1 = 240101.
    return (local.Year() % 100) * 10000 + local.Month() * 100 + local.Day();
}

TerritoryCalendar::Window TerritoryCalendar::WindowOf(const BidPeriodCfgItem& period, std::int64_t t) {
    Window window;
    window.start = Monday(t) + HoursToSeconds(period.startTimeOffset);
    window.close = window.start + HoursToSeconds(period.duration);
    // The delay is added as seconds, unlike the two offsets in hours.
    window.final = window.close + period.bidCloseDelay;
    return window;
}

std::int64_t TerritoryCalendar::RegionClose(const Window& window, std::int64_t lastBid) {
    if (lastBid <= window.close - kLateBidWindow || lastBid >= window.final)
        return window.close;
    // With the close at 22:00:00, a bid at 21:59:30 adds 120 - 30 = 90 seconds and gives 22:01:00;
    // one at 21:59:00 extends nothing.
    const std::int64_t extended = lastBid + (120 - ((lastBid % 60) + 60) % 60);
    return std::min(extended, window.final);
}

std::int64_t TerritoryCalendar::BattleTime(WarRegion region, std::int32_t tag, std::int64_t t) {
    std::int64_t hours = 0;
    if (region == WarRegion::China)
        hours = kChinaBattleHours[tag % 2 == 0 ? 1 : 0];
    else
        hours = kGlobalBattleHours[static_cast<std::size_t>(std::clamp(tag, 1, 3) - 1)];
    return Monday(t) + hours * 3600;
}

std::int64_t TerritoryCalendar::RewardTime(double offsetHours, std::int64_t t) {
    return Monday(t) + HoursToSeconds(offsetHours);
}

std::int32_t TerritoryCalendar::SeasonId(std::int64_t t) {
    const std::int64_t length = kSeasonWeeks * kWeek;
    if (t < kFirstSeasonStart)
        return 1;
    return static_cast<std::int32_t>((t - kFirstSeasonStart) / length) + 1;
}

std::int64_t TerritoryCalendar::SeasonStart(std::int32_t seasonId) {
    return kFirstSeasonStart + static_cast<std::int64_t>(seasonId - 1) * kSeasonWeeks * kWeek;
}

std::string TerritoryCalendar::DateText(std::int64_t t) {
    const double zone = CfgDataCollection::GetAppCfgData()->ServerTimezoneOffsetSeconds();
    return engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(t) + zone).ToString("yyyy-MM-dd HH:mm:ss");
}

} // namespace Zarn::Services

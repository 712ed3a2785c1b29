#pragma once

#include "services/game/world/territory/territory_rules.h"

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The war's week on the territory clock: the server's time read as the wall clock of UTC+8,
/// weeks from Monday 00:00. Every time here is Unix seconds. The declaration windows come from
/// the rules; the battle hours are fixed, as the client's calendar fixes them: China fights at
/// 116 h and 140 h of the week (odd war areas in the first window, even ones in the second),
/// Global at 134 h, 142 h and 150 h for its west, middle and east areas. Territory seasons are
/// four weeks long, counted from a fixed Monday.
namespace TerritoryCalendar {

constexpr std::int64_t kZoneOffset = 8 * 3600;
constexpr std::int64_t kWeek = 7 * 24 * 3600;
constexpr std::int64_t kBattleLength = 46 * 60;
/// A bid in the last minute before the nominal close keeps its region open a little longer.
constexpr std::int64_t kLateBidWindow = 60;
constexpr std::int32_t kSeasonWeeks = 4;
/// Monday 1 January 2024 00:00 at UTC+8, the start of territory season 1.
constexpr std::int64_t kFirstSeasonStart = 1704038400;

/// Monday 00:00 of the week of `t`.
std::int64_t Monday(std::int64_t t);
/// The week key: the Monday's date written yymmdd.
std::int32_t BidSeq(std::int64_t t);
inline std::int32_t LastWeekBidSeq(std::int64_t t) {
    return BidSeq(t - kWeek);
}

/// A declaration window of the week of `t`: opening, nominal close and final close.
struct Window {
    std::int64_t start = 0;
    std::int64_t close = 0;
    std::int64_t final = 0;
};
Window WindowOf(const BidPeriodCfgItem& period, std::int64_t t);
/// When one region's window shuts, given its latest bid: the nominal close, moved to the start of
/// the second minute after a bid made in the last minute or later, never past the final close.
std::int64_t RegionClose(const Window& window, std::int64_t lastBid);

/// When the battle of a region of war area `tag` starts in the week of `t`.
std::int64_t BattleTime(WarRegion region, std::int32_t tag, std::int64_t t);
/// When the week's weekly rewards are issued.
std::int64_t RewardTime(double offsetHours, std::int64_t t);

std::int32_t SeasonId(std::int64_t t);
std::int64_t SeasonStart(std::int32_t seasonId);
inline std::int64_t SeasonEnd(std::int32_t seasonId) {
    return SeasonStart(seasonId + 1);
}
/// A time as the server writes dates, "yyyy-MM-dd HH:mm:ss" in the server's zone.
std::string DateText(std::int64_t t);

} // namespace TerritoryCalendar

} // namespace Zarn::Services

/*
 * Derives the league's seasons from the clock and writes them as the JSON season table. At turns a
 * league-clock time into a season number and ById turns that number into a start; stage bounds,
 * windows and round times are offsets from the start, so the table and the server's checks rest on
 * the same constants. Unix seconds have to pass through LeagueClock first, because the season
 * arithmetic itself knows nothing of zones.
 */
#include "services/game/league/league_calendar.h"

#include "services/game/login_steps.h"

#include "engine/base/date_time.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"

#include <fmt/format.h>

namespace Zarn::Services {
namespace {

// Monday 2024-01-01 00:00 of the league clock: the first season's start.
constexpr std::int64_t kFirstSeasonStart = 1704067200;
constexpr std::int32_t kSeasonsBefore = 1;
constexpr std::int32_t kSeasonsAfter = 1;

/// A league-clock time as the table writes it: the client adds the logic zone back.
std::string Text(std::int64_t leagueSeconds) {
    const double zone = TimeUtil::GetServerLogicZoneOffset();
    return engine::DateTime::FromUnixSeconds(static_cast<double>(leagueSeconds) - zone).ToString("yyyy-MM-dd HH:mm:ss");
}

// `end` is exclusive while the table's endTime is inclusive, hence the second taken off. `days`
// goes in as raw JSON, and `rest` must be empty or begin with a comma, since it lands just before
// the closing brace.
std::string Stage(std::int64_t start, std::int64_t end, const char* days, const std::string& rest) {
    return fmt::format(R"({{"startTime": "{}", "endTime": "{}", "startdaysInWeekly": {}{}}})", Text(start),
                       Text(end - 1), days, rest);
}

std::string SeasonText(const LeagueSeason& season) {
    constexpr const char* kWindows = R"([{"s": 0, "e": 11.59}, {"s": 12, "e": 23.59}])";
    // These are written as hour.minute, not as fractions of an hour: 8.20 and 8.40 mean 08:20 and
    // 08:40. The two-digit padding would keep a gap of five minutes as 8.05 instead of 8.5.
    const std::string battles =
        fmt::format(R"(, "battleTime": [{0}, {0}.{1:02}, {0}.{2:02}], "heraldLastTime": {3}, "heraldEarlyTime": {4})",
                    LeagueSeason::kFirstBattleHour, LeagueSeason::kRoundGapMinutes, 2 * LeagueSeason::kRoundGapMinutes,
                    LeagueSeason::kHeraldLastMinutes, LeagueSeason::kHeraldEarlyMinutes);
    const std::string finalization =
        Stage(season.start, season.QualifyingEnd(), "[1, 2, 3, 4, 5, 6]",
              fmt::format(R"(, "timeOffsetsDaily": {{"Global": {0}, "China": {0}}})", kWindows));
    const std::string group = Stage(season.GroupStart(), season.FinalsStart(), "[1, 2]", battles);
    const std::string finals = Stage(season.FinalsStart(), season.End(), "[4, 5, 6]", battles);
    return fmt::format(R"({{"startTime": "{}", "endTime": "{}", "finalization": {}, "groupCompetition": {}, )"
                       R"("finalsCompetition": {}}})",
                       Text(season.start), Text(season.End() - 1), finalization, group, finals);
}

const LoginTable kLeagueSeasons("championsLeague", [](std::int64_t now) { return LeagueSeason::TableText(now); });

} // namespace

std::int64_t LeagueSeason::LeagueClock(std::int64_t unixSeconds) {
    return unixSeconds + static_cast<std::int64_t>(TimeManager::ServerTimezoneOffsetSeconds());
}

std::int64_t LeagueSeason::ToUnix(std::int64_t leagueSeconds) {
    return leagueSeconds - static_cast<std::int64_t>(TimeManager::ServerTimezoneOffsetSeconds());
}

LeagueSeason LeagueSeason::ById(std::int32_t id) {
    return {id, kFirstSeasonStart + static_cast<std::int64_t>(id - 1) * kSeasonDays * kDay};
}

LeagueSeason LeagueSeason::At(std::int64_t leagueSeconds) {
    const std::int64_t since = leagueSeconds - kFirstSeasonStart;
    // A time before the first season counts as season 1 instead of giving a negative index.
    // Exactly 14 days (1209600 seconds) after the first start the index is 1, so season 2 has
    // begun.
    const std::int64_t index = since < 0 ? 0 : since / (kSeasonDays * kDay);
    return ById(static_cast<std::int32_t>(index + 1));
}

std::int32_t LeagueSeason::OpenWindow(std::int64_t t) const {
    if (!InQualifying(t) || (t - start) / kDay >= kQualifyingBattleDays)
        return 0;
    const std::int64_t ofDay = (t - start) % kDay;
    // The table's windows end at xx:59:00, inclusive.
    constexpr std::int64_t kWindowEnd = kWindowHalfDay - 60;
    // Second 43140 (11:59:00) is still window 1, 43141 to 43199 belong to no window, and 43200
    // opens window 2, which ends after 23:59:00.
    if (ofDay <= kWindowEnd)
        return 1;
    return ofDay >= kWindowHalfDay && ofDay <= kWindowHalfDay + kWindowEnd ? 2 : 0;
}

std::int64_t LeagueSeason::RoundTime(std::int32_t battleDay, std::int32_t round) const {
    // Group days are the second week's Monday and Tuesday; finals days its Thursday to Saturday.
    const std::int64_t day = battleDay < 2 ? kGroupStartDay + battleDay : kFinalsStartDay + (battleDay - 2);
    // Battle day 3, round 2 gives day 11 plus 28800 + 1200 seconds: the second week's Friday at
    // 08:20.
    return start + day * kDay + kFirstBattleHour * 3600 + (round - 1) * kRoundGapMinutes * 60;
}

std::string LeagueSeason::TableText(std::int64_t unixSeconds) {
    const LeagueSeason now = At(LeagueClock(unixSeconds));
    std::string text = "{";
    for (std::int32_t id = now.id - kSeasonsBefore; id <= now.id + kSeasonsAfter; ++id) {
        // Season 1 has none before it, so its table holds two seasons. The separator goes by the
        // text's length because the first id of the loop may be skipped.
        if (id < 1)
            continue;
        text += fmt::format(R"({}"{}": {})", text.size() > 1 ? ", " : "", id, SeasonText(ById(id)));
    }
    return text + "}";
}

} // namespace Zarn::Services

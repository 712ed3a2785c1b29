#pragma once

#include <cstdint>
#include <string>

namespace Zarn::Services {

/// The champions league's seasons, planned around the server's own clock so that a league always
/// runs: two-week seasons from a fixed Monday, numbered from 1. The first week is the qualifying
/// ladder, Monday to Saturday, in two daily windows (00:00 to 11:59 and 12:00 to 23:59; Sunday is
/// the seeding day); the group stage flies Monday and Tuesday of the second week, three rounds a
/// day from 08:00 of the player's slot, 20 minutes apart; the finals Thursday to Saturday. Times
/// here are seconds of the league clock: Unix seconds plus the server's zone.
struct LeagueSeason {
    static constexpr std::int64_t kDay = 86400;
    static constexpr std::int64_t kSeasonDays = 14;
    static constexpr std::int64_t kQualifyingDays = 7;
    static constexpr std::int64_t kQualifyingBattleDays = 6;
    static constexpr std::int64_t kGroupStartDay = 7;
    static constexpr std::int64_t kGroupDays = 3;
    static constexpr std::int64_t kFinalsStartDay = 10;
    static constexpr std::int64_t kFirstBattleHour = 8;
    static constexpr std::int64_t kRoundGapMinutes = 20;
    /// How long a round's room waits before an absent side forfeits.
    static constexpr std::int64_t kRoundWindow = 15 * 60;
    static constexpr std::int64_t kWindowHalfDay = 12 * 3600;
    /// Minutes the battle window stays open and that the notice comes before it.
    static constexpr std::int32_t kHeraldLastMinutes = 60;
    static constexpr std::int32_t kHeraldEarlyMinutes = 5;

    std::int32_t id = 0;
    std::int64_t start = 0;

    /// The season running at that league-clock time.
    static LeagueSeason At(std::int64_t leagueSeconds);
    static LeagueSeason ById(std::int32_t id);
    /// The league clock at that Unix time.
    static std::int64_t LeagueClock(std::int64_t unixSeconds);
    static std::int64_t ToUnix(std::int64_t leagueSeconds);

    std::int64_t End() const { return start + kSeasonDays * kDay; }
    std::int64_t QualifyingEnd() const { return start + kQualifyingDays * kDay; }
    std::int64_t GroupStart() const { return start + kGroupStartDay * kDay; }
    std::int64_t FinalsStart() const { return start + kFinalsStartDay * kDay; }
    bool InQualifying(std::int64_t t) const { return start <= t && t < QualifyingEnd(); }
    bool InGroup(std::int64_t t) const { return GroupStart() <= t && t < FinalsStart(); }
    /// The daily window (from 1) open at that time; 0 outside the qualifying days.
    std::int32_t OpenWindow(std::int64_t t) const;
    /// League day number of a time, for the daily counters.
    static std::int64_t DayOf(std::int64_t t) { return t / kDay; }
    /// When round `round` (1 to 3) of a battle day flies for slot 0: `battleDay` 0 and 1 are the
    /// group stage's, 2 to 4 the finals'.
    std::int64_t RoundTime(std::int32_t battleDay, std::int32_t round) const;

    /// The season table "championsLeague" of the seasons before, at and after that Unix time.
    static std::string TableText(std::int64_t unixSeconds);
};

} // namespace Zarn::Services

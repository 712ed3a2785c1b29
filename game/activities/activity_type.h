#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Zarn {

/// The activities of the activity centre, in groups: 0 and 1 over the whole game, 100 to 199 for
/// new players, 200 to 299 the timed events, 300 and up the standing ones. A member's name names
/// its tab page ("Activity_" + name), its "new" flag and, by default, its task titles.
enum class ActivityType : std::int32_t {
    CNNewYearDouble = 0,
    SeasonManual = 1,
    RegisterReward = 100,
    Fundation = 101,
    NewbiePlane = 102,
    Overview = 200,
    FestivalLogin = 201,
    DailyFight = 202,
    SumFight = 203,
    BigFight = 204,
    DailyCharge = 205,
    SumCharge = 206,
    DailyConsume = 207,
    SumConsume = 208,
    FestivalShare = 209,
    FestivalExchange = 210,
    SignReward = 300,
    PilotLeague = 301,
    QWRecommendWV6 = 302,
    DailyPeriod = 303,
    DailyShare = 304,
    WeekendGratia = 305,
    GiftCode = 306,
    End = 9999,
};

/// The member name of a type ("DailyFight"); the number as text for a value that is no member.
std::string ActivityTypeName(ActivityType type);
/// The type of a member name or of a number written as text; none for anything else.
std::optional<ActivityType> ActivityTypeOf(std::string_view text);
/// Whether the value is a member of the enumeration.
bool IsActivityTypeMember(std::int32_t value);

} // namespace Zarn

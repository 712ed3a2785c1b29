#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Zarn {

/// What unlocks a plane: a player level, never (achievements hand it out), a campaign boss, a
/// season's medals, or a date.
enum class PlaneUnlockType : std::int32_t {
    level = 0,
    achi = 1,
    boss = 2,
    medal = 3,
    medalC = 4,
    medalB = 5,
    medalA = 6,
    medalS = 7,
    date = 8,
};

/// How a plane reaches the store: through its unlock rule, as a pushed (featured) plane, as a gift
/// (pushed only with a push order), or as a time-limited plane (pushed once its date has passed).
enum class PlaneAvailableLimit : std::int32_t {
    unlock = 0,
    push = 1,
    gift = 2,
    time = 3,
};

std::string_view PlaneUnlockTypeName(PlaneUnlockType type);
std::optional<PlaneUnlockType> ParsePlaneUnlockType(std::string_view text);
std::string_view PlaneAvailableLimitName(PlaneAvailableLimit limit);
std::optional<PlaneAvailableLimit> ParsePlaneAvailableLimit(std::string_view text);

} // namespace Zarn

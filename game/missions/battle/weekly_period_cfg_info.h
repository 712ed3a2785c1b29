#pragma once

#include "engine/base/date_time.h"

#include <cstdint>
#include <span>
#include <string>

namespace engine {
class Value;
} // namespace engine

namespace Zarn {

/// One weekly open window of a battle activity: it opens `offset` seconds after Monday 00:00 of
/// the player-zone week and stays open for `sustain` seconds. Tables write it as
/// {"id": 2, "from": {"days": 5, "hours": 20, "minutes": 30}, "sustain": 3.5}, which opens on
/// Saturday at 20:30 and closes at midnight.
struct WeeklyPeriodCfgInfo {
    std::int32_t id = 0;
    std::int32_t offset = 0;
    std::int32_t sustain = 0;

    /// Reads one schedule entry. "from" and its three parts are required integers and throw to the
    /// table's load; a missing or unreadable "sustain" is a window of 0 seconds. The id is read only
    /// where a table keeps a list of numbered windows.
    static WeeklyPeriodCfgInfo FromEntry(const engine::Value& entry, bool readId);

    std::string ToString() const;
};

/// The arithmetic of the weekly windows. Every caller passes the player-zone clock as `now`; a
/// week begins on Monday at 00:00, so Sunday belongs to the week that began six days earlier.
class CfgDataHelper {
public:
    static constexpr std::int32_t kNoWindowRestTime = 2147483647;

    /// Whether the window is open at `now`, both ends included. `restTime` is always written: the
    /// seconds until it closes when open, until it opens when it lies ahead this week, and until it
    /// opens again next week once it has passed.
    static bool CalcWeeklyPeriodStatus(engine::DateTime now, std::int32_t openOffsetSeconds,
                                       std::int32_t sustainSeconds, std::int32_t& restTime);
    /// The id of the first window in list order that is open, with the seconds until it closes;
    /// -1 when none is, with the shortest wait until any opens (2147483647 for no windows).
    static std::int32_t CalcOpenStatus(std::span<const WeeklyPeriodCfgInfo> periodList, engine::DateTime now,
                                       std::int32_t& restTime);
};

} // namespace Zarn

#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>

namespace Zarn::Services {

/// The player's medal record ("MedalRecord", JSON held as text): this season's medals under "cur"
/// with "startAt" the league season's start, the season before under "last" ("sb" 1 while its
/// season chest waits), the best season, the most medals ever ("hmm") and the ladder's claims
/// ("ladder": per stage, how often each node was received).
namespace MedalLadder {

/// Medals above this fall back to it when a new season starts.
constexpr std::int32_t kResetMedal = 4800;

constexpr std::int32_t kNoSuchNode = -24201;
constexpr std::int32_t kNotReached = -24202;
constexpr std::int32_t kClaimed = -24203;
constexpr std::int32_t kOtherSeason = -24204;

/// The stored record, brought to the season running now: when its "cur" is of an earlier season,
/// that season becomes "last", the medals start again from at most the reset value, and every
/// claimed stage is cleared (sent as an empty list, so that the client forgets its claims). A
/// pilot without a "cur" gets one only with `start` (his first medals), from the medals he
/// shows. A changed record is written back and so answered.
engine::ValueDict Settle(GameCall& call, bool start = false);

/// Adds medals to this season's count, never below 0, and raises the season's best with it, as
/// versus battles do.
void AddSeasonMedals(GameCall& call, std::int32_t change);

/// The current season's medals of any stored profile, 0 when its record is of another season.
std::int32_t SeasonMedals(const engine::ValueDict& profile, std::int64_t nowSeconds);

} // namespace MedalLadder

} // namespace Zarn::Services

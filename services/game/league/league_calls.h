#pragma once

#include "services/game/league/league_calendar.h"
#include "services/game/league/league_store.h"

#include "engine/base/value.h"

#include <cstdint>

namespace Zarn::Services {

class GameCall;
class ServerContext;

/// What the league's methods share: the season now, brought up to the clock, and the league keys
/// of a player as the client's league profile reads them.
namespace LeagueCalls {

/// The season running now, and the one before it, brought up to the server's clock.
LeagueSeason CatchUp(ServerContext& server, LeagueStore& store);
/// Answers "ChampionsLeagueSeason", "ChampionsLeagueDaily" and "ChampionsStake" of the caller.
void Answer(GameCall& call, LeagueStore& store, const LeagueSeason& season);
engine::Value Stakes(LeagueStore& store, const LeagueSeason& season, std::int64_t playerId);

/// Whether the player may start a qualifying battle now; refuses with the league's code otherwise.
void RequireChallenge(ServerContext& server, LeagueStore& store, std::int64_t playerId);
/// Counts a qualifying battle the player has flown: the day's counters, the window he used and
/// the score of a win (five, three, then one; nothing after the day's third loss). Refused, and
/// nothing counted, outside an open window or past the day's losses.
std::int32_t RecordQualifying(ServerContext& server, LeagueStore& store, std::int64_t playerId, bool isWin);

constexpr std::int32_t kQualifyingMode = 101;
constexpr std::int32_t kGroupMode = 102;
constexpr std::int32_t kFinalsMode = 103;
/// The battle id of the group or finals round the player flew last (the latest whose hour has
/// come and that was fought in a room); 0 when none.
std::int32_t FlownRound(ServerContext& server, std::int64_t playerId);
/// Counts the caller's qualifying battle flown in a room and answers its score; a battle that no
/// longer counts (its window closed while it was flown) scores 0 and is logged.
std::int32_t CountQualifying(GameCall& call, bool isWin);

} // namespace LeagueCalls

} // namespace Zarn::Services

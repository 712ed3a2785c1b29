#pragma once

#include "services/game/game_call.h"

#include <cstdint>

namespace Zarn::Services {

/// Counts an online battle for the battle activity it was flown in: a battle of the two-a-side
/// mode matched for a tier of the paid team activity, or a battle of a limited-time mode. Only a
/// run that is joined and still short of both limits counts, so a battle never pushes a run past
/// its chest.
class ActivityBattles {
public:
    static void CountBattle(GameCall& call, std::int32_t gameMode, std::int32_t actMode, bool won);
    /// Whether the player has a run of the limited-time score challenge (63) joined for the
    /// period open at `unixSeconds`, and not yet at its limit: only such a pilot is matched into
    /// its battles.
    static bool InScoreChallengeRun(const PlayerRecord& player, double unixSeconds);
};

} // namespace Zarn::Services

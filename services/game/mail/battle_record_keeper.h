#pragma once

#include "services/game/game_call.h"

#include "engine/base/ordered_dict.h"

#include <cstdint>

namespace Zarn::Services {

/// What the battle room alone knows of how a player's online battle went.
struct BattleFacts {
    std::int32_t gameMode = 0;
    /// Damage the player's plane dealt.
    std::int32_t damage = 0;
    /// How the battle was decided; `kCause...`, 0 for a draw.
    std::int32_t cause = 0;
    /// `BattleRecordKeeper::kPassive...` bits: the pilot never fired, he left while it was fought.
    std::int32_t passive = 0;
    /// The tier of the paid team activity the battle was matched for; 0 for none.
    std::int32_t actMode = 0;
};

/// The battle report that the player finds in the mail after an online battle, and the battle
/// record ("BattleRecord") that counts battles, wins, kills and flight time per mode. Both are
/// written once, when the battle is paid.
class BattleRecordKeeper {
public:
    /// The winning camp reached the winning score first.
    static constexpr std::int32_t kCauseScore = 1;
    /// The winning camp was ahead when time ran out.
    static constexpr std::int32_t kCauseTime = 2;
    /// The losing camp had nothing left to fly.
    static constexpr std::int32_t kCauseNoPlanes = 3;
    /// The report's inactivity: 1 fought not at all, 2 left the battle, 3 both.
    static constexpr std::int32_t kPassiveIdle = 1;
    static constexpr std::int32_t kPassiveLeft = 2;

    /// The player's own entry of his battle status ("Players" by "Self").
    static engine::ValueDict SelfOf(const engine::ValueDict& status);
    /// `status` is the player's own battle status, `result` what it was paid.
    static void Record(GameCall& call, const engine::ValueDict& status, const engine::ValueDict& result,
                       const BattleFacts& facts);
    /// A won level of the campaign map ("NormalLevWinCnt"), counted when its offline battle is paid.
    static void CountMapLevelWin(GameCall& call);
};

} // namespace Zarn::Services

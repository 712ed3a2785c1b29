/*
 * Finds a battle's experience in two lookups: the mode gives a reward type, and that type's table
 * gives the amount of the highest key the argument reaches.
 */
#include "game/data/tables/exp_cfg_data.h"

#include "engine/base/log.h"
#include "game/battle/modes/game_mode.h"

#include <limits>

// The experience a battle brings, by its mode.
namespace Zarn {

namespace {

// A reward key below this never applies.
constexpr std::int32_t kLeastRewardKey = -1;

} // namespace

ExpCfgData::ExpCfgData()
    : _expSourceCfg{
          {GameMode::Map_Boss, "type2"},    {GameMode::Map_AirRaid, "type1"},  {GameMode::Map_Blitz, "type1"},
          {GameMode::Map_Defence, "type1"}, {GameMode::Map_Duel, "type1"},     {GameMode::Map_Pilotless, "type1"},
          {GameMode::Map_Spy, "type1"},     {GameMode::Map_Survival, "type1"}, {GameMode::Map_Sweep, "type1"},
      } {}

std::int32_t ExpCfgData::GetRewardExp(GameMode gameMode, std::int32_t arg) const {
    const auto type = _expSourceCfg.find(gameMode);
    // A mode without a type quietly brings nothing, while a type without a table is logged.
    if (type == _expSourceCfg.end())
        return 0;
    const auto rewards = _expSourceDataDic.find(type->second);
    if (rewards == _expSourceDataDic.end()) {
        engine::Log::Error(type->second + " 没有定义经验奖励");
        return 0;
    }
    std::int32_t result = 0;
    std::int32_t bestKey = std::numeric_limits<std::int32_t>::min();
    // The best key is tracked, so the entries need no order. With keys 1, 5 and 10, an argument of
    // 7 takes the amount of key 5, and 0 reaches none and returns 0.
    for (const auto& [key, amount] : rewards->second) {
        if (key >= kLeastRewardKey && key <= arg && key > bestKey) {
            bestKey = key;
            result = amount;
        }
    }
    return result;
}

} // namespace Zarn

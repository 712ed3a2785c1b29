#include "services/game/chests/battle_chest_award.h"

#include "services/game/chests/battle_chest_record.h"
#include "services/server_context.h"

#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <random>

namespace Zarn::Services {

std::int32_t BattleChestAward::AwardWonBattle(GameCall& call, std::int32_t missionId) {
    BattleChestRecord record(call);
    if (!record.HasEmptySlot())
        return 0;
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>();
    std::int32_t chestId = 0;
    if (missionId <= 1) {
        chestId = record.Ordinal() == 0 || !record.FirstWoodenChestGiven() ? BattleChestRecord::kFirstWoodenChest
                                                                           : BattleChestRecord::kWoodenChest;
    } else {
        static std::mt19937 random{std::random_device{}()};
        std::map<std::int32_t, std::int32_t> counters = record.Counters();
        const auto roll = static_cast<std::int32_t>(std::uniform_int_distribution<std::int32_t>(0, 999)(random));
        chestId = chests->CalcBattleChestId(record.Ordinal(), roll, counters, "other");
        record.SetCounters(counters);
    }
    const std::int32_t league =
        std::max(CfgDataCollection::GetTextCfg<ChestLeagueCfgData>()->GetLeagueLevelByCheckpoint(missionId), 1);
    record.Award(chestId, league, chests->GetUnlockSustain(chestId));
    record.Save();
    return chestId;
}

} // namespace Zarn::Services

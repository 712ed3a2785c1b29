#include "services/game/missions/battle/mode_chest_grant.h"

#include "services/game/game_call.h"
#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"

#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"

#include <algorithm>

namespace Zarn::Services {

engine::ValueDict ModeChestGrant::Grant(GameCall& call, std::int32_t chestId, std::int32_t level) {
    const ModeChestCfgContent content =
        CfgDataCollection::GetTextCfg<ModeChestRewardCfgData>()->GetModeChestTotalReward(chestId, level);
    engine::ValueDict reward;
    ServerWallet wallet(call);
    if (content.goldNum > 0) {
        wallet.Add({"gold", content.goldNum});
        reward.Set("JB", content.goldNum);
    }
    if (content.chipNum > 0) {
        wallet.Add({"T1", content.chipNum});
        reward.Set("XP", content.chipNum);
    }
    const std::vector<std::string> planes =
        CfgDataCollection::GetTextCfg<PlaneEtcInfoCfgData>()->GetOpenPlaneList(PlaneCategory::C);
    if (content.blueprintNum < 1 || planes.empty())
        return reward;
    const std::string& plane = planes.front();
    const engine::ValueDict levels = ProfileJson::ReadObject(call.Player().profile, "PlaneLevel");
    const engine::Value* stored = levels.Find(plane);
    const std::int32_t planeLevel = std::max(stored != nullptr ? stored->TryToInt32().value_or(1) : 1, 1);
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    reward.Set("BP_" + plane, content.blueprintNum);
    if (planeLevel >= upgrades->GetPlaneMaxLevel(plane)) {
        reward.Set("ExBp_" + plane, content.blueprintNum);
        wallet.Add({"gold", content.blueprintNum * upgrades->GetExchageGold(PlaneCategory::C)});
        return reward;
    }
    engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
    const engine::Value* held = blueprints.Find(plane);
    blueprints.Set(plane, (held != nullptr ? held->TryToInt32().value_or(0) : 0) + content.blueprintNum);
    ProfileJson::Write(call, "Blueprint", std::move(blueprints));
    return reward;
}

} // namespace Zarn::Services

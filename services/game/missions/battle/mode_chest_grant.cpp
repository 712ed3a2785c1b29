/*
 * Turns a chest id and level into resources for the player and a summary for the reply. LevelFor
 * brings a win count into the chest's range, and the result serves as the level for Grant. Grant
 * credits gold and chips through the wallet, adds blueprints to the profile, and lists what it
 * gave under the reply's own keys, such as "JB" for gold.
 */
#include "services/game/missions/battle/mode_chest_grant.h"

#include "services/game/profile_json.h"
#include "services/game/store/server_wallet.h"

#include "engine/base/json.h"
#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"

#include <algorithm>

namespace Zarn::Services {

std::int32_t ModeChestGrant::LevelFor(std::int32_t boxId, std::int32_t wins) {
    const auto chests = CfgDataCollection::GetTextCfg<ModeChestRewardCfgData>();
    const std::int32_t lowest = chests->GetMinChestLevel(boxId);
    const std::int32_t highest = chests->GetMaxChestLevel(boxId);
    // With levels 1 to 10, 0 wins give 1 and 12 give 10. The inner min keeps the lower bound from
    // passing the upper one, which std::clamp requires.
    return std::clamp(wins, std::min(lowest, highest), highest);
}

engine::ValueDict ModeChestGrant::Grant(GameCall& call, std::int32_t boxId, std::int32_t level,
                                        PlaneCategory category) {
    const ModeChestCfgContent content =
        CfgDataCollection::GetTextCfg<ModeChestRewardCfgData>()->GetModeChestTotalReward(boxId, level);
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
    // The blueprints go to the first plane of the class, the one every pilot of the tier can fly
    // towards; the week's seed would be the place for a draw if the class had more to offer.
    const std::vector<std::string> planes =
        CfgDataCollection::GetTextCfg<PlaneEtcInfoCfgData>()->GetOpenPlaneList(category);
    // When the class has no open plane, the blueprints are left out of both the profile and the
    // reply.
    if (content.blueprintNum > 0 && !planes.empty()) {
        engine::ValueDict blueprints = ProfileJson::ReadObject(call.Player().profile, "Blueprint");
        const engine::Value* held = blueprints.Find(planes.front());
        // A missing or unreadable count is taken as 0, so 5 held and 3 won store 8.
        blueprints.Set(planes.front(), (held != nullptr ? held->TryToInt32().value_or(0) : 0) + content.blueprintNum);
        ProfileJson::Write(call, "Blueprint", std::move(blueprints));
        reward.Set("BP_" + planes.front(), content.blueprintNum);
    }
    call.Reply().Set("TempChestContent",
                     engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(reward))));
    return reward;
}

} // namespace Zarn::Services

// The openings of the daily task page's chests.
#include "game/chests/chest_workflows.h"
#include "game/chests/daily/free_chest_profile.h"
#include "game/chests/daily/pvp_bonus_pkg_cfg_data.h"
#include "game/chests/daily/pvp_bonus_pkg_profile.h"
#include "game/chests/daily/score_chest_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

#include "engine/base/number_parse.h"

namespace Zarn {

// Two ids are in play: target is the chest's place in the day's row, which the server is asked to
// collect, while chestId comes from the reward and tells the opening page what to show.
void ChestWorkflows::Workflow_ReceiveDailyGift(Action closeAction) {
    const auto profile = ProfileMgr::Get<FreeChestProfile>();
    const std::int32_t target = profile->CurTargetChestId();
    const FreeChest* chest = profile->GetFreeChest(target);
    // With the whole row collected the target is -1 and no chest is found. That case, a reward
    // that could not be read and a reward other than a chest all end in the close action, with no
    // request sent.
    if (chest == nullptr || !chest->rewardItem || chest->rewardItem->k1 != "chest") {
        if (closeAction)
            closeAction();
        return;
    }
    // A k2 of "61" gives 61; text that is no integer gives 0, for which the workflow sends the
    // request without the page.
    const std::int32_t chestId = engine::NumberParse::TryParseInt32(chest->rewardItem->k2).value_or(0);
    // Captures the id and not the chest pointer, which points into the profile's map and would
    // dangle once a reload clears it.
    Workflow_OpenChestReward(chestId, [target] { FreeChestProfile::ReceiveFreeChest(target); }, closeAction);
}

void ChestWorkflows::Workflow_ReceiveScoreChest(Action closeAction) {
    const auto& chest = ProfileMgr::Get<ScoreChestProfile>()->Chest();
    // Without a score chest the id is -1, so the request goes out at once and no page is shown.
    Workflow_OpenChestReward(chest ? chest->Id : -1, [] { ScoreChestProfile::ReceiveScoreChest(); }, closeAction);
}

void ChestWorkflows::Workflow_ReceivePvPChest(Action closeAction) {
    Workflow_OpenChestReward(
        CfgDataCollection::Get<PvpBonusPkgCfgData>()->BoxId(), [] { PvpBonusPkgProfile::RecieveBonus(); }, closeAction);
}

} // namespace Zarn

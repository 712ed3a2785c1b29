/*
 * Finds the Dr Ghost chest's id and hands it to the chest reward workflow, with a callback that
 * sends the receive request to the server.
 */
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"

#include "game/chests/chest_workflows.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/battle_activity_etc_rwd_cfg_data.h"
#include "game/net/client.h"

// The Dr Ghost chest, by the battle activities' box map.
namespace Zarn {

std::int32_t GM_DrGhostProfile::GetBoxId() const {
    return CfgDataCollection::GetTextCfg<BattleActivityEtcRwdCfgData>()->GetActivityBoxId("DrGhost");
}

// The box level is not changed here, so HasBox stays true until LoadProfile reads a record without
// a chest.
void GM_DrGhostProfile::ReceiveDrGhostBox() {
    ChestWorkflows::Workflow_OpenChestReward(GetBoxId(),
                                             [] {
                                                 AsyncRPCExtensions::OnRequestCompleted(
                                                     Client::BlockedRequest("MapLogic:ReceiveDrGhostBox"),
                                                     [](const JsonRPCResult&) {});
                                             },
                                             {});
}

} // namespace Zarn

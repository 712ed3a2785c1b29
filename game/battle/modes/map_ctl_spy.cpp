/*
 * Sets up a mission with a prescribed player plane and a single wave of enemies. The plane is
 * created and then reconfigured in place through its components, while the wave waits for its
 * delay. Nothing here replaces enemies that fall, so the mission is completed when a destroyed
 * enemy leaves none behind.
 */
#include "game/battle/modes/map_ctl_spy.h"

#include "engine/scene/game_object.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/modes/property_cfg.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

void MapCtl_Spy::InitLevelData() {
    spyData = CfgDataCollection::GetTextCfg<MapSpyDataMgr>()->GetSpyData(missionID);
    basicLevelData = spyData;
}

void MapCtl_Spy::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    Invoke("FirstWave", FirstWaveDelay(), [this] { FirstWave(); });
    CreateSpyPlayer();
    FightTimeMgr::Inst()->Timing(spyData ? static_cast<float>(spyData->time) : 0.0f);
}

void MapCtl_Spy::CreateSpyPlayer() {
    CreatePlayerPlane(spyData ? spyData->playerPlane : std::string(), 1);
    ResetPlayerPlaneData();
}

void MapCtl_Spy::ResetPlayerPlaneData() {
    engine::GameObject* player = BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->Player() : nullptr;
    auto* action = player != nullptr ? player->GetComponent<PlayerPlaneAction>() : nullptr;
    if (action == nullptr || spyData == nullptr)
        return;
    // Overwrites the property block of the existing plane. The steps below come after it so that
    // hit points, speed control and target locker are set up again with the new values in place.
    PropertyCfg::ConfigSpyPlane(spyData->playerPlaneLev, action->PlaneProperty);
    // The plane starts at its new maximum, not at what it was created with.
    action->HP = action->PlaneProperty.OriginalHP;
    if (auto* speed = player->GetComponent<SpeedControl>()) {
        speed->InitAgilityData();
        if (auto* order = player->GetComponent<ExecuteOrder>())
            speed->StartOfSpeedControl(*order);
    }
    action->RefreshTargetLockerManagerPara();
}

void MapCtl_Spy::FirstWave() {
    const std::int32_t count = spyData ? static_cast<std::int32_t>(spyData->aiPlaneList.size()) : 0;
    // A missing record gives a count of 0, which keeps the loop from reading spyData; otherwise
    // indices start at 1.
    for (std::int32_t i = 1; i <= count; ++i)
        SpawnEnemy(SpecificType::Planes, spyData->aiPlaneLev, i);
    BattlefieldMsgNotifier::Inst()->RepeatUpdateDisplayTime();
}

void MapCtl_Spy::OnAIDestroy() {
    // Without a units manager no enemy can be found, and that counts as all destroyed.
    if (!BattlefieldUnitsMgr::Exist() || !BattlefieldUnitsMgr::Inst()->IsPlayerEnemyExist())
        MissionCompleted();
}

} // namespace Zarn

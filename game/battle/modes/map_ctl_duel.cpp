/*
 * Runs a one-against-one fight in which each side has a fixed number of planes. CreateDuelPlayer
 * and CreateNPC count a plane when it is created; the destroy handlers give the other side a point
 * and then either schedule the losing side's next plane or end the mission. The static getters
 * read the scores through inst, which is set on the first frame and cleared on destruction.
 */
#include "game/battle/modes/map_ctl_duel.h"

#include "game/battle/field/battle_events_collector.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/birth_point_cfg_data.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

void MapCtl_Duel::OnFirstFrame() {
    MapModeBasicCtl::OnFirstFrame();
    inst = this;
}

void MapCtl_Duel::OnObjectDestroyed() {
    MapModeBasicCtl::OnObjectDestroyed();
    // Another duel may have registered itself in the meantime; its pointer must survive this one's
    // destruction.
    if (inst == this)
        inst = nullptr;
}

void MapCtl_Duel::InitLevelData() {
    duelData = CfgDataCollection::GetTextCfg<MapDuelDataMgr>()->GetDuelData(missionID);
    basicLevelData = duelData;
}

void MapCtl_Duel::MissionStart() {
    MapModeBasicCtl::MissionStart();
    InitLevelData();
    // The first plane is not a revival, hence the added one: 2 revivals give 3 planes, and missing
    // level data gives 1.
    revivalLimit = (duelData ? duelData->revivalTimes : 0) + 1;
    playerRevival = 0;
    aiRevival = 0;
    playerScore = 0;
    aiScore = 0;
    CreateDuelPlayer();
    Invoke("CreateNPC", ReviveTime, [this] { CreateNPC(); });
    FightTimeMgr::Inst()->Timing(duelData ? static_cast<float>(duelData->time) : 0.0f);
    ShowBanner("Icon_Score", "0:0");
}

void MapCtl_Duel::CreateDuelPlayer() {
    // Lives are passed before the count goes up, so with a limit of 3 successive planes get 3, 2
    // and 1.
    CreatePlayerPlane(std::string(), static_cast<std::uint8_t>(revivalLimit - playerRevival));
    ++playerRevival;
}

void MapCtl_Duel::CreateNPC() {
    UnitPos unitPos(SpecificType::RobotPlanes, duelData ? duelData->aiLev : 0);
    if (duelData != nullptr) {
        unitPos.unitCode = duelData->aiID;
        unitPos.alias = LocalizeUtils::GetPlaneName(duelData->aiID);
    }
    const engine::Vector3 player =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3();
    const auto points = CfgDataCollection::GetBirthPointCfgData();
    unitPos.position = points ? points->GetAIPoint(player, GameMode, 1) : engine::Vector3();
    unitPos.lifeCount = static_cast<std::uint8_t>(revivalLimit - aiRevival);
    CreateFacingPlayer(std::move(unitPos));
    ++aiRevival;
}

void MapCtl_Duel::RefreshFightStatus() {
    BattlefieldMsgNotifier::Inst()->UpdateFightStatus(fmt::format("{}:{}", playerScore, aiScore));
}

void MapCtl_Duel::Timeout() {
    // A draw, such as 1:1, fails the mission.
    if (aiScore < playerScore) {
        MissionCompleted();
    } else {
        if (isFighting)
            FightStatusDataMgr::NoteLoss(FightStatusDataMgr::LossCause::TimeUp);
        MissionFailed();
    }
}

void MapCtl_Duel::OnAIDestroy() {
    ++playerScore;
    RefreshFightStatus();
    // aiRevival already includes the plane just lost. With a limit of 3, the third loss finds 3 <
    // 3 false and completes the mission.
    if (aiRevival < revivalLimit)
        Invoke("CreateNPC", ReviveTime, [this] { CreateNPC(); });
    else
        MissionCompleted();
}

void MapCtl_Duel::OnPlayerDestroy() {
    ++aiScore;
    RefreshFightStatus();
    BattleEventsCollector::Inst().PlayerPlaneDestroy();
    if (playerRevival < revivalLimit)
        Invoke("CreatePlayer", ReviveTime, [this] { CreateDuelPlayer(); });
    else {
        if (isFighting)
            FightStatusDataMgr::NoteLoss(FightStatusDataMgr::LossCause::ShotDown);
        MissionFailed();
    }
}

} // namespace Zarn

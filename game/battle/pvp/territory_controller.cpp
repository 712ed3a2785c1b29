/*
 * Starts a territory battle with its own title, looks up the region fought over, and notes the
 * plane flown in the profile for this week. The score updates and the handling of deaths are
 * inherited from PvpController, while its event handling is replaced by the overtime notice alone.
 */
#include "game/battle/pvp/territory_controller.h"

#include "game/battle/flight/player_plane_action.h"
#include "game/battle/hud/battlefield_msg_notifier.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/world/territory/data/real_territory_cfg_data.h"
#include "game/world/territory/data/territory_profile.h"

namespace Zarn {

void TerritoryController::MissionStart() {
    // Calls past PvpController, whose version would also run its own UIMsgAtStart and announce the
    // mode a second time.
    BaseOnlineMissileController::MissionStart();
    UIMsgAtStart();
    RegionId = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->TerritoryId : 0;
    const auto row = CfgDataCollection::Get<RealTerritoryCfgData>()->GetTerritoryCfgItem(RegionId);
    // Without a room the id is 0, and an id with no row in the table leaves the level at 0.
    territoryLevel = row != nullptr ? row->level : 0;
    StartRoutine(RecordUsePlane());
}

void TerritoryController::UIMsgAtStart() {
    BattlefieldMsgNotifier& hud = *BattlefieldMsgNotifier::Inst();
    hud.InitFightStatus("Icon_Score", ScoreText);
    const enum ActMode act = GameRoomMgr::Exist() ? GameRoomMgr::Inst()->ActMode : ActMode::None;
    const std::string title =
        act != ActMode::None ? LocalizeUtils::GetActModeName(act) : LocalizeUtils::GetGameModeName(GameMode);
    hud.DelayShowGameMode(title, LocalizeUtils::GetGameModeInfo(GameMode, {}));
}

void TerritoryController::OnEventCall(std::uint8_t eventCode, const engine::Value&, std::int32_t) {
    if (eventCode == 30)
        BattlefieldMsgNotifier::Inst()->ShowGameInfoUseGameModeRes(LanguageManager::GetValue("PVPOverTime"),
                                                                   LanguageManager::GetValue("PVPOverTimeInfo"), 0.0f);
}

engine::Routine TerritoryController::RecordUsePlane() {
    // The player's unit may not exist yet when the mission starts, so this looks again at each
    // frame's end.
    while (BattleContext::CurrentPlayer() == nullptr)
        co_await engine::WaitForEndOfFrame{};
    const UnitManager* player = BattleContext::CurrentPlayer();
    const auto* plane = player->GetGameObject().GetComponent<PlayerPlaneAction>();
    // Without the plane component there is no plane code to note, so nothing is recorded.
    if (plane == nullptr)
        co_return;
    if (auto profile = ProfileMgr::Get<GameEtcProfile>())
        profile->AddUseTerritoryBattlePlane(TerritoryProfile::GetThisWeekBidSeq(), plane->PlaneCode);
}

} // namespace Zarn

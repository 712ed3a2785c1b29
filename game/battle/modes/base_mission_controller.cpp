/*
 * Sets up a battle and announces it. MissionStart prepares the seed and AI, copies the room's
 * details into the controller, reports them to the events collector and then starts a routine that
 * broadcasts "GameStart" once a plane exists.
 */
#include "game/battle/modes/base_mission_controller.h"

#include "engine/scene/game_object.h"
#include "game/battle/field/battle_events_collector.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/field/battle_seed.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/world/fade_control.h"
#include "game/core/base/messenger.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/planes/progression/plane_profile.h"

namespace Zarn {

void BaseMissionController::MissionStart() {
    BattleSeed::Apply();
    AIUtilities::StartBattle();
    if (FadeControl::Exist())
        FadeControl::Inst()->ToTransparent();
    battleMgr = BattleManager::Exist() ? BattleManager::Inst() : nullptr;
    // Without a room, the mode, terrain and mission id keep the values they had. They must be
    // settled before StartBattle below, which is given them.
    if (GameRoomMgr::Exist()) {
        GameRoomMgr* room = GameRoomMgr::Inst();
        GameMode = room->GetGameMode();
        terrain = room->GetTerrainName();
        missionID = room->MissionID();
    }
    isFighting = true;
    const auto planes = ProfileMgr::PlaneProfile();
    BattleEventsCollector::Inst().StartBattle(GameMode, terrain, missionID, planes ? planes->CurrentPlane() : "",
                                              GameRoomMgr::Exist() ? GameRoomMgr::Inst()->MapPosId : std::nullopt);
    // This dictionary is shared, so locks left from before must not carry into the new battle.
    BattleContext::MissileLockedPlayerDict.clear();
    StartRoutine(WaitForCreatePlayer());
}

engine::Routine BaseMissionController::WaitForCreatePlayer() {
    bool seen = false;
    while (true) {
        // Tested before the search, so the broadcast comes one frame after the plane is first
        // found. Until one is found, the search repeats every frame with no time limit.
        if (seen) {
            Messenger<>::Broadcast("GameStart");
            co_return;
        }
        seen = engine::Object::FindObjectOfType<PlaneActionBase>() != nullptr;
        co_await engine::NextFrame{};
    }
}

} // namespace Zarn

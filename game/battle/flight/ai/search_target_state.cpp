/*
 * Steers a pilot towards its target until it can fire or its search time runs out. AIEnter stamps
 * the start, and AIExcute measures both the first wait and the search from that stamp.
 * CalcSearchTime scales the configured time by a balance built from time left and health, score or
 * kills, and GetRealtimeSearchTime caches the result. The last wait index is static and so shared
 * by all pilots, while the first-search flag and the cache belong to each state object.
 */
#include "game/battle/flight/ai/search_target_state.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/flight/ai/ai_aerobatic_state.h"
#include "game/battle/flight/ai/ai_aerobatic_tool.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/ai/close_pass.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/modes/camp.h"
#include "game/battle/modes/fight_time_mgr.h"
#include "game/battle/modes/map_ctl_duel.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_manager.h"

#include <algorithm>

namespace Zarn {

float SearchTargetState::NextFirstSearchWaitTime() {
    int index = engine::Random::Shared().Range(0, 4);
    // A repeated draw moves on to the next entry and wraps at the end: after index 3, another 3
    // becomes 0, a wait of 2 seconds. The stored index starts at 0, so a first draw of 0 gives 4
    // seconds.
    if (index == lastWaitTimeIndex)
        index = (index + 1) % 4;
    lastWaitTimeIndex = index;
    return firstSearchWaitTimeList[static_cast<std::size_t>(index)];
}

void SearchTargetState::AIEnter(AIEntity& entity) {
    entity.lastEnterStateTime = AIUtilities::Now();
    // The flag is cleared in AIExcute once the wait is over, so a pilot that leaves during the
    // wait draws a new one on its next entry.
    if (isFirstEnterSearch)
        firstSearchWaitTime = NextFirstSearchWaitTime();
}

void SearchTargetState::AIExit(AIEntity& entity) {
    entity.lastEnterTime = AIUtilities::Now();
}

float SearchTargetState::CalcSearchTime(const AIEntity& entity) {
    const float base = entity.searchTime;
    // Pilots that do not adapt get the configured time as it is, without the clamp at the end.
    if (entity.AdaptiveDiff() <= 0.0f)
        return base;
    float balance = 0.0f;
    switch (BattleContext::GameMode()) {
    case GameMode::Map_Defence:
    case GameMode::Map_Survival:
    case GameMode::Map_Blitz:
    case GameMode::Map_Sweep:
    case GameMode::Map_Pilotless:
    case GameMode::Map_AirRaid:
    case GameMode::Map_Boss: {
        const UnitManager* player = BattleContext::CurrentPlayer();
        const PlaneActionBase* plane = AIUtilities::PlaneOf(player);
        // Health counts by its distance from one half, so 0.8 adds 0.3 and 0.2 takes 0.3 away. A
        // missing plane counts as health 0.
        const float hp = (plane != nullptr ? plane->GetHpProgress() : 0.0f) - 0.5f;
        float limit = 0.0f;
        float left = 0.0f;
        if (FightTimeMgr::Exist()) {
            limit = FightTimeMgr::Inst()->LimitTime();
            left = std::max(0.0f, limit - FightTimeMgr::Inst()->TotalFightTime());
        }
        // With health 0.8 and 240 of 300 seconds left, this is 0.3 + 90 / 300 + 1 = 1.6, a search
        // 1.6 times as long. Without a time limit the balance is 0, which the clamp below raises
        // to 0.5.
        balance = limit > 0.0f ? hp + (left - limit / 2.0f) / limit + 1.0f : 0.0f;
        break;
    }
    case GameMode::Map_Duel: {
        float limit = 0.0f;
        float left = 0.0f;
        if (FightTimeMgr::Exist()) {
            limit = FightTimeMgr::Inst()->LimitTime();
            left = std::max(0.0f, limit - FightTimeMgr::Inst()->TotalFightTime());
        }
        const auto lead = static_cast<float>(MapCtl_Duel::GetPlayerScore() - MapCtl_Duel::GetAiScore());
        // At half time the time term is 0, so a lead of 1 gives 1 / 2 + 1 = 1.5, a lead of 2
        // reaches the upper bound 2, and being 1 behind gives the lower bound 0.5.
        balance = limit > 0.0f ? ((left - limit / 2.0f) / limit + lead) / 2.0f + 1.0f : 0.0f;
        break;
    }
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4: {
        // Where the balance cannot be told, the pilot searches half its time rather than not at
        // all: a search time of 0 would end every search at once, and the pilot would never fire.
        if (!BattlefieldMgr::Exist() || !GameRoomMgr::Exist())
            break;
        // Kills of the players reached on the way to the second real one, by side.
        const engine::GameObject* own = entity.AIObj.Get();
        const UnitManager* self = own != nullptr ? own->GetComponent<UnitManager>() : nullptr;
        const Camp camp = self != nullptr ? self->Camp : Camp::Null;
        int real = 0;
        float kills = 0.0f;
        for (const auto& ref : BattlefieldMgr::Inst()->AllPlayers) {
            const Unit* player = ref.Get();
            if (player == nullptr)
                continue;
            // Virtual players add to the sum as well; they are left out just when the real ones
            // are counted below.
            kills += (CampHelper::IsTeammate(camp, player->Camp) ? 1.0f : -1.0f) * player->KillCount;
            if (!player->IsVirtual && ++real == 2)
                break;
        }
        // Kills matter only with exactly one real player. The loop stops early at the second one,
        // and this test then discards the incomplete sum, leaving the balance at 0.
        if (real != 1)
            break;
        const auto limit = static_cast<float>(GameRoomMgr::Inst()->MaxGameTime);
        const auto left = static_cast<float>(BattlefieldMgr::Inst()->LeftTime());
        balance = limit >= 1.0f ? ((left - limit / 2.0f) / limit + kills) / 2.0f + 1.0f : 0.0f;
        break;
    }
    default:
        break;
    }
    // The bounds keep the search between half and twice the configured time: a base of 10 gives 5
    // to 20 seconds, however lopsided the battle is.
    return base * engine::Mathf::Clamp(balance, 0.5f, 2.0f);
}

float SearchTargetState::GetRealtimeSearchTime(const AIEntity& entity) {
    const float now = AIUtilities::Now();
    // A result of 6 computed at time 100 is kept up to and including 106. The initial -1 forces
    // the first calculation. The cache does not note which entity it was made for, so a state
    // object has to serve a single pilot.
    if (now > nextCalcSearchTimeTime || lastCalcSearchTimeResult < 0.0f) {
        lastCalcSearchTimeResult = CalcSearchTime(entity);
        nextCalcSearchTimeTime = now + lastCalcSearchTimeResult;
    }
    return lastCalcSearchTimeResult;
}

bool SearchTargetState::AIExcute(AIEntity& entity) {
    const float now = AIUtilities::Now();
    if (isFirstEnterSearch) {
        // The wait neither steers nor claims the frame.
        if (now < entity.lastEnterStateTime + firstSearchWaitTime)
            return false;
        isFirstEnterSearch = false;
        // The search clock restarts here, so the wait is not charged to the search. Otherwise a
        // wait of 8 seconds with a search time of 5 would end the search as soon as it began.
        entity.lastEnterStateTime = now;
    }
    // The time limit is tested before sight, so a search that has run out ends even if the target
    // is visible in this frame.
    if (now > entity.lastEnterStateTime + GetRealtimeSearchTime(entity)) {
        AIUtilities::ChangeStateByDistance(entity);
        return false;
    }
    const float rate = entity.dynamicAgility ? entity.searchRotateSpeed * 2.0f : entity.searchRotateSpeed;
    if (AIUtilities::CanSeeTarget(entity)) {
        // Both sides are squared distances: 1300 apart gives 1690000, below 1960000, so the cannon
        // is chosen. Exactly 1400 apart already means missiles.
        if (AIUtilities::GetSqrDisToTarget(entity) < enterCannonStateDistance)
            entity.getFSM().EnterFireCannonState();
        else
            entity.getFSM().EnterFireMissileState();
        return false;
    }
    // When the close pass takes the turn, neither the manoeuvre nor the lead turn below runs, so
    // just one of them steers in a frame.
    if (closePass.Turn(entity, rate))
        return true;
    // The limit is squared too and stands for 1000. If one of these conditions fails, the pilot
    // goes on turning onto the lead point.
    if (AIUtilities::GetSqrDisToTarget(entity) < closeDistanceSqrtm && AIUtilities::isFrontOfTarget(entity) &&
        !entity.isInAerobatic && entity.isRobotAI && AIAerobaticTool::CanSearchSpecialBack(entity)) {
        AIAerobaticState::StartAerobaticMove(entity, AIAerobaticType::rapidBack);
        return true;
    }
    AIUtilities::setRotateDirection_predict(entity, rate);
    return true;
}

} // namespace Zarn

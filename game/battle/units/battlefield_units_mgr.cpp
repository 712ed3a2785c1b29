/*
 * Tracks the units in the battle and answers who is there, which one is the player's and how many
 * are enemies. AddToList and RemoveUnit keep a full list and a list without player planes in step.
 * The entries are references that can read as null, so lookups test each one before using it. The
 * enemy count rests on PlayerCamp, so it follows the room's camp online and the plane's offline.
 */
#include "game/battle/units/battlefield_units_mgr.h"

#include "engine/scene/game_object.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"

#include <algorithm>

namespace Zarn {

void BattlefieldUnitsMgr::AddToList(UnitManager& unitManager) {
    _allUnits.emplace_back(&unitManager);
    // The action decides which list the unit joins, so it has to be set before this call; a unit
    // without one counts as an ordinary other unit.
    const UnitActionBase* action = unitManager.Action.Get();
    if (action != nullptr && action->GetUnitType() == UnitType::PlayerPlane)
        PlayerUnitManager = &unitManager;
    else
        _otherUnits.emplace_back(&unitManager);
}

// Leaves PlayerUnitManager alone, so the player's camp and position can still be asked for after
// its plane has left the lists.
void BattlefieldUnitsMgr::RemoveUnit(UnitManager& unit) {
    const auto same = [&unit](const engine::Ref<UnitManager>& r) { return r.Get() == &unit; };
    std::erase_if(_allUnits, same);
    std::erase_if(_otherUnits, same);
}

UnitManager* BattlefieldUnitsMgr::GetUnitManager(std::uint8_t hashCode) const {
    for (const auto& unit : _allUnits) {
        if (UnitManager* u = unit.Get(); u != nullptr && u->HashCode == hashCode)
            return u;
    }
    return nullptr;
}

engine::GameObject* BattlefieldUnitsMgr::Player() const {
    const UnitManager* player = PlayerUnitManager.Get();
    const UnitHierarchyKeeper* keeper = player ? player->Keeper.Get() : nullptr;
    return keeper ? keeper->RootObj() : nullptr;
}

engine::Vector3 BattlefieldUnitsMgr::PlayerPosition() const {
    if (const engine::GameObject* player = Player())
        return player->GetTransform().GetPosition();
    // Without a plane, the middle of the flying area, where the autopilot steers back to.
    return PlayerAutoPilot::CenterPoint;
}

Camp BattlefieldUnitsMgr::PlayerCamp() const {
    if (BattleContext::IsOnlineGame() && GameRoomMgr::Exist())
        return GameRoomMgr::Inst()->MyCamp;
    if (const UnitManager* player = PlayerUnitManager.Get())
        return player->Camp;
    return Camp::Blue;
}

std::int32_t BattlefieldUnitsMgr::EnemyUnitCount() const {
    const Camp mine = PlayerCamp();
    return static_cast<std::int32_t>(std::count_if(_allUnits.begin(), _allUnits.end(), [mine](const auto& unit) {
        const UnitManager* u = unit.Get();
        return u != nullptr && u->Camp != mine;
    }));
}

// With CLG_BB the camps are not compared: everything but a balloon bomb qualifies. With CLG_SDW an
// opposing unit also needs UnitFlag 1.
bool BattlefieldUnitsMgr::IsPlayerCareTarget(const UnitManager* selfUnitManager, const UnitManager* otherUnitManager) {
    if (selfUnitManager == nullptr || otherUnitManager == nullptr)
        return false;
    switch (BattleContext::GameMode()) {
    case GameMode::CLG_BB:
        return otherUnitManager->SpecificType != SpecificType::BalloonBomb;
    case GameMode::CLG_SDW:
        return selfUnitManager->Camp != otherUnitManager->Camp && otherUnitManager->UnitFlag == 1;
    default:
        return selfUnitManager->Camp != otherUnitManager->Camp;
    }
}

} // namespace Zarn

/*
 * Scans the battle's units on each run and makes the nearest permitted one the pilot's target.
 * IsValidTarget applies the camp and mode rules, and AIExcute passes the outcome to both the
 * entity and its plane action. No choice is carried over, so the target changes as soon as another
 * unit is nearer.
 */
#include "game/battle/flight/ai/target_null_state.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"

#include <limits>

namespace Zarn {

bool TargetNullStateSingle::IsValidTarget(const UnitManager* self, const UnitManager* other) {
    if (self == nullptr || other == nullptr || self->Camp == other->Camp)
        return false;
    switch (BattleContext::GameMode()) {
    case GameMode::CLG_SDW:
        // A unit flagged 1 may attack just those flagged 0, and a unit with another flag just
        // those flagged 1.
        return self->UnitFlag == 1 ? other->UnitFlag == 0 : other->UnitFlag == 1;
    case GameMode::CLG_SC:
        // Only an attacker flagged 1 is restricted here, to units flagged 0; others may attack the
        // whole opposing camp.
        return self->UnitFlag != 1 || other->UnitFlag == 0;
    default:
        return true;
    }
}

bool TargetNullStateSingle::AIExcute(AIEntity& entity) {
    engine::GameObject* own = entity.AIObj.Get();
    // Leaving here keeps the target of the previous run.
    if (own == nullptr || !BattlefieldUnitsMgr::Exist())
        return false;
    const UnitManager* self = own->GetComponent<UnitManager>();
    const engine::Vector3 position = own->GetTransform().GetPosition();
    engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& ref : BattlefieldUnitsMgr::Inst()->GetAllUnits()) {
        const UnitManager* unit = ref.Get();
        if (unit == nullptr || unit == self || !AIUtilities::IsUnitAlive(unit) || !IsValidTarget(self, unit))
            continue;
        // Squared distances order the units just as real ones do, without a square root.
        const float squared = (unit->GetTransform().GetPosition() - position).SqrMagnitude();
        if (squared < best) {
            best = squared;
            nearest = &const_cast<UnitManager*>(unit)->GetTransform();
        }
    }
    // When no unit qualifies, nearest is still null and is passed on, so the plane action does not
    // keep an old target.
    entity.targetTransform(nearest);
    if (AIPlaneAction* plane = entity.aiPlaneAction.Get())
        plane->target = nearest;
    return false;
}

} // namespace Zarn

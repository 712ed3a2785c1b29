/*
 * Picks a wanted speed each frame from where the target lies and how it is heading, then eases the
 * plane's NowSpeed towards it. The tests run in a fixed order and the first match wins. AIControl
 * later moves the plane by NowSpeed, so this state changes no position itself.
 */
#include "game/battle/flight/ai/adjust_speed_state.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/plane_action_base.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"

namespace Zarn {

bool AdjustSpeedState::AIExcute(AIEntity& entity) {
    AIPlaneAction* plane = entity.aiPlaneAction.Get();
    engine::GameObject* own = entity.AIObj.Get();
    if (plane == nullptr || own == nullptr)
        return false;
    engine::Transform* target = AIUtilities::Target(entity);
    if (target != preTarget.Get()) {
        // The unit is looked up only when the target changes. After a target is lost the old unit
        // stays stored, but it is read only while there is a target.
        preTarget = target;
        if (target != nullptr)
            preUnitManager = entity.targetUnitManager();
    }
    const PlaneProperty& property = plane->PlaneProperty;
    float speed = property.NormalSpeed;
    float smoothing = 0.5f;
    if (target == nullptr) {
        smoothing = 2.0f;
    } else {
        const engine::Transform& mine = own->GetTransform();
        // closeDistance is a squared distance: its default of 40000 stands for 200 units.
        const bool close = AIUtilities::GetSqrDisToTarget(entity) < closeDistance;
        const bool behind = mine.InverseTransformPoint(target->GetPosition()).z < 0.0f;
        const float headings = engine::Vector3::Angle(mine.Forward(), target->Forward());
        const UnitManager* unit = preUnitManager.Get();
        const PlaneActionBase* targetPlane = AIUtilities::PlaneOf(unit);
        const bool boostingPlayer = BattlefieldUnitsMgr::Exist() &&
                                    plane->Camp != BattlefieldUnitsMgr::Inst()->PlayerCamp() && unit != nullptr &&
                                    unit->UnitType == UnitType::PlayerPlane && targetPlane != nullptr &&
                                    targetPlane->IsSpeedUp() && behind && headings < 30.0f;
        // The cast gives null when the current state is of another kind, which leaves the cruise
        // speed in place.
        const auto* manoeuvre = dynamic_cast<const AIMoveStateBeta*>(entity.getFSM().getCurrentState());
        // The order matters: a close target behind brings full speed even when the headings agree.
        // As boostingPlayer also requires the target to be behind, it decides only beyond the
        // close range.
        if (close && behind)
            speed = property.MaxSpeed;
        else if (close && headings < 60.0f)
            speed = property.MinSpeed;
        else if (boostingPlayer)
            speed = property.MaxSpeed;
        else if (manoeuvre != nullptr && manoeuvre->IsSpeedUp())
            speed = manoeuvre->SpeedScale() * property.NormalSpeed;
    }
    // The smoothing velocity lives in the entity because SmoothDamp needs it carried from frame to
    // frame.
    plane->NowSpeed =
        engine::Mathf::SmoothDamp(plane->NowSpeed, speed, entity.speedUpVelocity, smoothing, engine::Time::DeltaTime());
    return false;
}

} // namespace Zarn

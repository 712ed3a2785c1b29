/*
 * Decides once, as the target comes within range, whether ordinary steering can still cope, and
 * keeps that decision in the two flags until the distance opens again.
 */
#include "game/battle/flight/ai/close_pass.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/battle/flight/plane_action_base.h"

namespace Zarn {

bool ClosePass::Turn(AIEntity& entity, float rate) {
    const engine::Transform* target = AIUtilities::Target(entity);
    if (AIUtilities::GetSqrDisToTarget(entity) >= kVeryNearSqrDistance) {
        isVeryNear = false;
        return false;
    }
    if (!isVeryNear && target != nullptr) {
        isVeryNear = true;
        isVeryNearRotating = false;
        const PlaneActionBase* targetPlane = AIUtilities::PlaneOf(entity.targetUnitManager());
        const AIPlaneAction* own = entity.aiPlaneAction.Get();
        const float targetSpeed = targetPlane != nullptr ? targetPlane->GetSpeed() : 0.0f;
        if (targetSpeed != 0.0f && own != nullptr) {
            const float distance = AIUtilities::GetDisToTarget(entity);
            const float angle = engine::Vector3::Angle(-target->Forward(), entity.AIObj->GetTransform().Forward());
            // Distance over the summed speeds is the time until a head-on meeting, and times rate
            // it is the angle the pilot can turn by then. At 180 apart with speeds 100 and 80
            // there is 1 second; at rate 45, an angle of 60 starts the pass turn and 30 does not.
            if (angle > distance / (targetSpeed + own->GetSpeed()) * rate) {
                veryNearRotation = engine::Quaternion::LookRotation(-target->Forward());
                isVeryNearRotating = true;
            }
        }
    }
    if (!isVeryNearRotating)
        return false;
    AIUtilities::setRotateDirection_new2(entity, veryNearRotation, rate);
    return true;
}

} // namespace Zarn

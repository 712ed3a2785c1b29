/*
 * Answers low flight with a climb of fixed length along a rotation chosen once at its start, and
 * checks the height again only when that time is over.
 */
#include "game/battle/flight/ai/avoid_terrian_by_height_state.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

void AvoidTerrianByHeightState::AIEnter(AIEntity& entity) {
    sustain = CfgDataCollection::GetEtcParamCfgData()->aiAvoidTerrainHeightStateSustain();
    isAvoiding = false;
    if (AIPlaneAction* plane = entity.aiPlaneAction.Get();
        plane != nullptr && plane->NowSpeed < plane->PlaneProperty.NormalSpeed)
        plane->NowSpeed = plane->PlaneProperty.NormalSpeed;
}

bool AvoidTerrianByHeightState::AIExcute(AIEntity& entity) {
    if (entity.AIObj.Get() == nullptr)
        return false;
    const float now = AIUtilities::Now();
    if (now < avoidStartTime + sustain) {
        AIUtilities::setRotateDirection_new2(entity, targetRot, entity.searchRotateSpeed);
        isAvoiding = true;
        return true;
    }
    avoidStartTime = kNotAvoiding;
    // Exactly 500 is high enough. isAvoiding is set only by frames that steered a climb, so a
    // plane that was never low does not have its manoeuvre switched on each check.
    if (AIUtilities::GetHeight(entity) >= awareHeight) {
        if (isAvoiding) {
            AIMoveStateBeta::SwitchState(entity);
            isAvoiding = false;
        }
        return false;
    }
    avoidStartTime = now;
    const engine::Vector3 euler = entity.AIObj->GetTransform().GetEulerAngles();
    // Only the pitch is replaced; yaw and roll are those of this moment. Steering toward it begins
    // on the next frame.
    targetRot = engine::Quaternion::Euler(-90.0f, euler.y, euler.z);
    return true;
}

} // namespace Zarn

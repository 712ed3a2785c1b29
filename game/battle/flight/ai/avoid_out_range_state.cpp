/*
 * Turns a plane that has left the battle area back toward centerPoint for a fixed time, then
 * measures again and either starts another turn or, once inside, asks AIMoveStateBeta for a new
 * manoeuvre.
 */
#include "game/battle/flight/ai/avoid_out_range_state.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

void AvoidOutRangeState::AIEnter(AIEntity&) {
    sustain = CfgDataCollection::GetEtcParamCfgData()->aiAvoidOutRangeSustain();
    isAvoiding = false;
}

bool AvoidOutRangeState::AIExcute(AIEntity& entity) {
    if (entity.isInAerobatic || entity.AIObj.Get() == nullptr)
        return false;
    const float now = AIUtilities::Now();
    if (now < avoidStartTime + sustain) {
        AIUtilities::setRotateDirection_new2(entity, targetRotation, rotateSpeed);
        isAvoiding = true;
        return true;
    }
    avoidStartTime = kNotAvoiding;
    const auto limits = CfgDataCollection::GetEtcParamCfgData();
    const engine::Vector3 position = entity.AIObj->GetTransform().GetPosition();
    const float dx = position.x - centerPoint.x;
    const float dz = position.z - centerPoint.z;
    // Height is tested apart from the horizontal distance, which is compared squared to spare a
    // root. Offsets of 3000 and 4000 give 25,000,000, which is still inside a limit of 5000, since
    // only more than the limit counts.
    const bool outside =
        position.y > limits->aiLimitY() || dx * dx + dz * dz > limits->aiLimitRangeXZ() * limits->aiLimitRangeXZ();
    if (!outside) {
        if (isAvoiding) {
            isAvoiding = false;
            AIMoveStateBeta::SwitchState(entity);
        }
        return false;
    }
    avoidStartTime = now;
    const engine::Vector3 line = centerPoint - position;
    // At the centre itself the line has no direction to look along, so the former rotation stays.
    if (line.SqrMagnitude() > 1e-6f)
        targetRotation = engine::Quaternion::LookRotation(line);
    return true;
}

} // namespace Zarn

/*
 * Flies a timed two-step approach: the plane first turns toward its target, then holds the
 * orientation in lastRunAwayQuaternion, and after 3 + 5 = 8 seconds SwitchState picks what
 * follows.
 */
#include "game/battle/flight/ai/ai_ms_near_spiral.h"

#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

bool AIMs_near_leftSpiral::UseFixedRotation(const AIEntity& entity) {
    return entity.isRobotAI &&
           entity.intelligent() >= CfgDataCollection::GetEtcParamCfgData()->robotFixedRotateThreshold();
}

void AIMs_near_leftSpiral::AIEnter(AIEntity& entity) {
    AIMoveStateGen::AIEnter(entity);
    entity.lastEnterStateTime = AIUtilities::Now();
}

bool AIMs_near_leftSpiral::AIExcute(AIEntity& entity) {
    // The search outranks both steps. Entering it has already run this state's AIExit, so nothing
    // of the manoeuvre may run afterwards.
    if (AIUtilities::canSearchTime(entity)) {
        entity.getFSM().EnterSearchTargetState();
        return false;
    }
    const float now = AIUtilities::Now();
    const bool fixed = UseFixedRotation(entity);
    if (now <= entity.lastEnterStateTime + stepOneSustain) {
        AIUtilities::setRotateDirection_new2(entity, rotateSpeed);
        // Rewritten on each frame of step one, so step two inherits the last value and leaves it
        // alone.
        if (fixed)
            entity.lastRunAwayQuaternion = GetRotationByMoveStateType(entity);
        return true;
    }
    if (now <= entity.lastEnterStateTime + stepOneSustain + stepTwoSustain) {
        if (!fixed)
            entity.lastRunAwayQuaternion = GetRotationByMoveStateType(entity);
        Steer(entity);
        return true;
    }
    SwitchState(entity);
    return false;
}

void AIMs_near_leftSpiral::AIExit(AIEntity&) {
    isSpeedUp = false;
    speedScale = 1.0f;
}

} // namespace Zarn

/*
 * Flies the crossing in two stages: toward a point beside the target, then diagonally over its
 * path. One implementation serves both directions through leftSide, which mirrors the side offset,
 * the turn and the sector numbers. The course is worked out anew each frame because the target
 * keeps moving, and stageSustain, not the duration drawn by the base, limits each stage.
 */
#include "game/battle/flight/ai/ai_ms_etc_cross.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

void AIMs_etc_leftCross::AIEnter(AIEntity& entity) {
    AIMoveStateGen::AIEnter(entity);
    stage = 1;
    stageSustain = 0.0f;
    leftSide = true;
}

void AIMs_etc_rightCross::AIEnter(AIEntity& entity) {
    // The left crossing's entry sets leftSide to true, so the flag can only be turned after it.
    AIMs_etc_leftCross::AIEnter(entity);
    leftSide = false;
}

engine::Quaternion AIMs_etc_leftCross::GetMoveDirStage1(const AIEntity& entity) const {
    const engine::Transform* target = AIUtilities::Target(entity);
    if (target == nullptr)
        return engine::Quaternion::Identity();
    const engine::Vector3 side = target->Right().Normalized() * (leftSide ? -300.0f : 300.0f);
    const engine::Vector3 line = target->GetPosition() + side - entity.AIObj->GetTransform().GetPosition();
    // A direction cannot be taken from a line of almost no length, so the held orientation stays.
    return line.SqrMagnitude() > 1e-6f ? engine::Quaternion::LookRotation(line) : entity.lastRunAwayQuaternion;
}

engine::Quaternion AIMs_etc_leftCross::GetMoveDirStage2(const AIEntity& entity) const {
    const engine::Transform* target = AIUtilities::Target(entity);
    if (target == nullptr)
        return entity.lastRunAwayQuaternion;
    // For a target heading along +z the left crossing flies at yaw 45, from its left over to its
    // right.
    const engine::Vector3 across = engine::Quaternion::Euler(0.0f, leftSide ? 45.0f : -45.0f, 0.0f) * target->Forward();
    return engine::Quaternion::LookRotation(across);
}

bool AIMs_etc_leftCross::IsAreaToStage2(std::int32_t area) const {
    return leftSide ? area == 7 : area == 2;
}

bool AIMs_etc_leftCross::IsAreaToBreak(std::int32_t area) const {
    // The plane is already in front of the target or on the far side, so there is no flank left to
    // start from.
    return leftSide ? (area == 1 || area == 2 || area == 8) : (area == 1 || area == 7 || area == 8);
}

bool AIMs_etc_leftCross::AIExcute(AIEntity& entity) {
    if (AIUtilities::canSearchTime(entity)) {
        entity.getFSM().EnterSearchTargetState();
        return false;
    }
    const float dt = engine::Time::DeltaTime();
    if (stage == 1) {
        entity.lastRunAwayQuaternion = GetMoveDirStage1(entity);
        Steer(entity);
        const std::int32_t area = DetectTargetArea(entity);
        // Reaching the flank sector wins over the time limit. Without a target the sector is 0,
        // which neither advances nor breaks off, so only the 12 seconds end this stage.
        if (IsAreaToStage2(area)) {
            stage = 2;
            stageSustain = 0.0f;
        } else {
            stageSustain += dt;
            if (stageSustain > STATGE1_SUSTAIN || IsAreaToBreak(area))
                SwitchState(entity);
        }
        return true;
    }
    stageSustain += dt;
    entity.lastRunAwayQuaternion = GetMoveDirStage2(entity);
    Steer(entity);
    if (stageSustain > STATGE2_SUSTAIN)
        SwitchState(entity);
    return true;
}

} // namespace Zarn

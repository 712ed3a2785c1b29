/*
 * Flies the flee in two steps measured from the entry time: first toward the space ahead of the
 * target, swung to one side, then along the row's orientation, after which the next manoeuvre is
 * drawn. Left and right share the code and differ in nearDirectionLeft alone.
 */
#include "game/battle/flight/ai/ai_ms_near_flee.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

void AIMs_near_leftFlee::AIEnter(AIEntity& entity) {
    AIMoveStateGen::AIEnter(entity);
    entity.lastEnterStateTime = AIUtilities::Now();
    entity.nearDirectionLeft = true;
}

void AIMs_near_rightFlee::AIEnter(AIEntity& entity) {
    // The left flee's entry sets the direction to left, so the right one has to overwrite it
    // afterwards.
    AIMs_near_leftFlee::AIEnter(entity);
    entity.nearDirectionLeft = false;
}

bool AIMs_near_leftFlee::AIExcute(AIEntity& entity) {
    if (AIUtilities::canSearchTime(entity)) {
        entity.getFSM().EnterSearchTargetState();
        return false;
    }
    const float now = AIUtilities::Now();
    if (now <= entity.lastEnterStateTime + stepOneSustain) {
        // Without a target the plane is not turned in this step, but the time still runs.
        if (const engine::Transform* target = AIUtilities::Target(entity)) {
            engine::Vector3 ahead = target->Forward();
            ahead.y = 0.0f;
            ahead = ahead.Normalized() * 1500.0f;
            const engine::Vector3 point = target->GetPosition() + ahead;
            const engine::Vector3 line = point - entity.AIObj->GetTransform().GetPosition();
            if (line.SqrMagnitude() > 1e-6f) {
                // Drawn anew each frame, so the course wavers within the band: for a level line at
                // yaw 90, a draw of 40 gives 50 on the left flee and 130 on the right.
                const float yaw = static_cast<float>(engine::Random::Shared().Range(30, 70));
                const engine::Quaternion q =
                    engine::Quaternion::LookRotation(line) *
                    engine::Quaternion::Euler(0.0f, entity.nearDirectionLeft ? -yaw : yaw, 0.0f);
                AIUtilities::setRotateDirection_new2(entity, q, rotateSpeed);
            }
        }
        return true;
    }
    if (now <= entity.lastEnterStateTime + stepOneSustain + stepTwoSustain) {
        // Recomputed each frame, so unlike the plain timed manoeuvre this step follows the
        // target's movement.
        entity.lastRunAwayQuaternion = GetRotationByMoveStateType(entity);
        Steer(entity);
        return true;
    }
    SwitchState(entity);
    return false;
}

void AIMs_near_leftFlee::AIExit(AIEntity&) {
    isSpeedUp = false;
    speedScale = 1.0f;
}

} // namespace Zarn

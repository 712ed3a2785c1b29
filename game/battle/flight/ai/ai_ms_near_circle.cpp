/*
 * Flies the near circle in two timed steps, first from way point to way point, then along the
 * row's orientation. The way points are fixed on entry and stored in the AIEntity with the current
 * index, so they do not follow the target. The left and right circles differ only in
 * ResetDirection.
 */
#include "game/battle/flight/ai/ai_ms_near_circle.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_state_machine.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/data/tables/cfg_data_collection.h"

namespace Zarn {

namespace {

engine::Quaternion LookFrom(const AIEntity& entity, engine::Vector3 point) {
    const engine::Vector3 line = point - entity.AIObj->GetTransform().GetPosition();
    return line.SqrMagnitude() > 1e-6f ? engine::Quaternion::LookRotation(line) : entity.lastRunAwayQuaternion;
}

} // namespace

void AIMs_near_leftCircle::ResetDirection(AIEntity& entity) {
    entity.nearDirectionLeft = true;
}

void AIMs_near_rightCircle::ResetDirection(AIEntity& entity) {
    entity.nearDirectionLeft = false;
}

void AIMs_near_leftCircle::AIEnter(AIEntity& entity) {
    // Must precede getCirclePoints, which reads the direction to choose the sign of its 60 degree
    // steps.
    ResetDirection(entity);
    entity.lastEnterStateTime = AIUtilities::Now();
    isStepTwoStart = false;
    getCirclePoints(entity);
    entity.currentNearIndex = 0;
    // The circle is flown without a boost whatever its row says; as it never raises the scale, its
    // exit has nothing to restore.
    speedScale = 1.0f;
    isSpeedUp = false;
    ResetRotateSpeed(entity);
}

void AIMs_near_leftCircle::getCirclePoints(AIEntity& entity) const {
    const engine::Transform* target = AIUtilities::Target(entity);
    if (target == nullptr)
        return;
    const engine::Vector3 own = entity.AIObj->GetTransform().GetPosition();
    const engine::Vector3 aim = target->GetPosition();
    engine::Vector3 v = own - aim;
    v.y = 0.0f;
    const engine::Vector3 n = v.Normalized();
    const float radius = static_cast<float>(CfgDataCollection::GetEtcParamCfgData()->aiRhombusEdge());
    // Halfway between the two planes: 3000 and 2000 give a circle at 2500.
    const float height = (own.y + aim.y) * 0.5f;
    const float step = entity.nearDirectionLeft ? -60.0f : 60.0f;
    entity.nearCirclePoints[0] = {own.x, height, own.z};
    for (int i = 1; i <= 5; ++i) {
        const engine::Vector3 u =
            (engine::Quaternion::Euler(0.0f, step * static_cast<float>(i), 0.0f) * v).Normalized();
        // The centre lies one radius from the plane toward the target, which puts point 0 on the
        // plane itself. With the plane at x 0, z 0, the target toward -z and a radius of 100, the
        // centre is at z -100 and the left circle's point 1 at x -86.6, z -50.
        entity.nearCirclePoints[static_cast<std::size_t>(i)] = {own.x - n.x * radius + u.x * radius, height,
                                                                own.z - n.z * radius + u.z * radius};
    }
}

engine::Vector3 AIMs_near_leftCircle::getDestPosition(const AIEntity& entity) const {
    // The index names the point last passed, so the first goal is point 1, and index 5 wraps round
    // to point 0.
    return entity.nearCirclePoints[static_cast<std::size_t>((entity.currentNearIndex + 1) % 6)];
}

void AIMs_near_leftCircle::updateIndex(AIEntity& entity) const {
    entity.currentNearIndex = (entity.currentNearIndex + 1) % 6;
}

bool AIMs_near_leftCircle::AIExcute(AIEntity& entity) {
    if (AIUtilities::canSearchTime(entity)) {
        entity.getFSM().EnterSearchTargetState();
        return false;
    }
    const float now = AIUtilities::Now();
    if (now <= entity.lastEnterStateTime + STEP_ONE_SUSTAIN) {
        const engine::Vector3 own = entity.AIObj->GetTransform().GetPosition();
        // The limit is a squared distance: 22500 means within 150 of the point.
        if ((getDestPosition(entity) - own).SqrMagnitude() < pickNextWaypointDistance) {
            updateIndex(entity);
            entity.lastRunAwayQuaternion = LookFrom(entity, getDestPosition(entity));
            entity.lastRotateTime = now;
        }
        Steer(entity);
        // The plane leaves the straight line while it turns, so the course to the same point is
        // taken again every 0.3 seconds.
        if (now - entity.lastRotateTime > changeRotateTime) {
            entity.lastRunAwayQuaternion = LookFrom(entity, getDestPosition(entity));
            entity.lastRotateTime = now;
        }
        return true;
    }
    if (!isStepTwoStart) {
        isStepTwoStart = true;
        stepTwoStartTime = now;
        // Set once on the first frame of step two, so the plane holds this course for the whole
        // step.
        entity.lastRunAwayQuaternion = GetRotationByMoveStateType(entity);
    }
    if (now <= stepTwoStartTime + STEP_TWO_SUSTAIN)
        Steer(entity);
    else
        SwitchState(entity);
    return true;
}

} // namespace Zarn

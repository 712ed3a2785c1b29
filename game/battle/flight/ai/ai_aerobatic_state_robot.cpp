/*
 * Rolls a robot or boss pilot to the side away from an incoming missile. JudgeMissileFire runs
 * only while no aerobatic is active: it takes the lock, waits briefly, then tests distance and
 * direction on each frame it is called. Once started, the roll is stepped by AIAerobaticTool,
 * whose reset clears the lock and lets judging begin again.
 */
#include "game/battle/flight/ai/ai_aerobatic_state_robot.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_aerobatic_tool.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_utilities.h"

namespace Zarn {

bool AIAerobaticStateRobot::AIExcute(AIEntity& entity) {
    if (!entity.isInAerobatic) {
        JudgeMissileFire(entity);
        return false;
    }
    if (AIUtilities::isInCannonCondition(entity))
        CannonFireRotate(entity);
    DoAerobaticMove(entity);
    return true;
}

void AIAerobaticStateRobot::JudgeMissileFire(AIEntity& entity) {
    const engine::Transform* missile = entity.beFiringMissileTF.Get();
    if (missile == nullptr || entity.AIObj.Get() == nullptr)
        return;
    const float now = AIUtilities::Now();
    // A reset leaves the distance at zero, so no lock is taken until a distance has been written.
    if (entity.isBeFiring && entity.beFiringDistanceSqrm != 0.0f && !entity.isBeLocked) {
        entity.isBeLocked = true;
        entity.aerobaticAwareTime = now;
        entity.aerobaticAwareIntervalTime = 0.1f;
    }
    if (!entity.isBeLocked || now <= entity.aerobaticAwareTime + entity.aerobaticAwareIntervalTime)
        return;
    const engine::Transform& own = entity.AIObj->GetTransform();
    // Positive z in the plane's own frame means ahead, so a missile coming from behind starts no
    // roll.
    if (entity.beFiringDistanceSqrm < entity.beFiringAwareDistance &&
        own.InverseTransformPoint(missile->GetPosition()).z > 0.0f)
        StartAerobatic(entity);
}

void AIAerobaticStateRobot::StartAerobatic(AIEntity& entity) {
    const engine::Transform* missile = entity.beFiringMissileTF.Get();
    if (AIUtilities::Target(entity) == nullptr || missile == nullptr)
        return;
    const engine::Transform& own = entity.AIObj->GetTransform();
    // A positive dot product puts the missile on the right and gives a left roll; exactly zero
    // counts as left and gives a right roll.
    const bool fromRight = engine::Vector3::Dot(missile->GetPosition() - own.GetPosition(), own.Right()) > 0.0f;
    StartAerobaticMove(entity, fromRight ? AIAerobaticType::left : AIAerobaticType::right);
}

void AIAerobaticStateRobot::CannonFireRotate(AIEntity& entity) {
    AIUtilities::setRotateDirection_predict(entity, entity.searchRotateSpeed);
}

void AIAerobaticStateRobot::DoAerobaticMove(AIEntity& entity) {
    if (entity.currentSpecialBehaviour)
        AIAerobaticTool::DoAerobatic(entity, entity.currentSpecialBehaviour->command);
}

} // namespace Zarn

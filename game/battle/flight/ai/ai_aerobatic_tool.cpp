/*
 * Advances an aerobatic by one frame, with all progress held in the AIEntity. specialRotated
 * counts the degrees turned, roll in z and pitch in x, and also marks the phase: once past its
 * limit, a manoeuvre holds, levels out or finishes. Rolls turn only the model and slide the plane,
 * while pitching turns the plane itself. Manoeuvres finish through setSpecialMoveReset, which
 * zeroes the counters for the next one.
 */
#include "game/battle/flight/ai/ai_aerobatic_tool.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_utilities.h"

#include <algorithm>

namespace Zarn {

namespace {

/// How long the plane flies on after a half loop before it levels, and after a climb.
constexpr float kHoldTime = 1.0f;

// Needs AIObj to be set; DoAerobatic checks this before it picks a step.
engine::Transform& Own(AIEntity& entity) {
    return entity.AIObj->GetTransform();
}

} // namespace

void AIAerobaticTool::DoAerobatic(AIEntity& entity, AIAerobaticType type) {
    if (entity.AIObj.Get() == nullptr)
        return;
    switch (type) {
    case AIAerobaticType::left:
        DoLeft(entity);
        break;
    case AIAerobaticType::right:
        DoRight(entity);
        break;
    case AIAerobaticType::back:
        DoBack(entity);
        break;
    case AIAerobaticType::rapidBack:
        DoRapidBack(entity);
        break;
    // Values without a case, none included, fly the climb.
    default:
        DoTop(entity);
        break;
    }
}

void AIAerobaticTool::DoLeft(AIEntity& entity) {
    DoRoll(entity, 1.0f);
}

void AIAerobaticTool::DoRight(AIEntity& entity) {
    DoRoll(entity, -1.0f);
}

void AIAerobaticTool::DoRoll(AIEntity& entity, float side) {
    const float dt = engine::Time::DeltaTime();
    if (entity.specialRotated.z > 720.0f) {
        entity.horizSpeed = 0.0f;
        setSpecialMoveReset(entity);
        return;
    }
    const float z = entity.specialRotated.z;
    // The goal lies 90 degrees past the 720 limit, so the damped roll crosses the limit with speed
    // left instead of creeping up to it.
    const float next = engine::Mathf::SmoothDamp(z, 810.0f, entity.specialRotateVelocity.z, 1.0f, dt);
    // Only the turn up to 720 is shown: a step from 715 to 730 rolls the model by 5, and the
    // stored 730 ends the roll on the next call.
    if (engine::Transform* model = entity.fighterTF.Get())
        model->Rotate({0.0f, 0.0f, side * (std::min(next, 720.0f) - z)});
    entity.specialRotated.z = next;
    // Sideways speed builds towards 200 during the first full turn and fades during the second.
    // The unused y component holds its smoothing velocity, since z serves the roll.
    entity.horizSpeed = engine::Mathf::SmoothDamp(entity.horizSpeed, next <= 360.0f ? 200.0f : 0.0f,
                                                  entity.specialRotateVelocity.y, 0.5f, dt);
    // The left roll slides left (negative along the plane's own sideways axis).
    Own(entity).Translate(engine::Vector3::Right() * (-side * entity.horizSpeed * dt));
}

// Clamps in the same way as the roll. The goal must lie beyond the limit or the phase would never
// end, and x must not have passed the limit already, or the clamp would turn the nose back.
void AIAerobaticTool::Pitch(AIEntity& entity, float limit, float goal, float smoothTime) {
    const float x = entity.specialRotated.x;
    const float next =
        engine::Mathf::SmoothDamp(x, goal, entity.specialRotateVelocity.x, smoothTime, engine::Time::DeltaTime());
    // Negative pitch raises the nose.
    Own(entity).Rotate({-(std::min(next, limit) - x), 0.0f, 0.0f});
    entity.specialRotated.x = next;
}

void AIAerobaticTool::DoBack(AIEntity& entity) {
    if (entity.specialRotated.x <= 180.0f) {
        Pitch(entity, 180.0f, 270.0f, 1.0f);
        // Reached once, on the frame that crosses the limit, so the hold is timed from there and
        // later calls skip this block.
        if (entity.specialRotated.x > 180.0f) {
            entity.isAutoAdjustOver = false;
            entity.verticalRotateStartTime = AIUtilities::Now();
        }
        return;
    }
    if (isVerticalRotateStaticTime(entity))
        return;
    Level(entity);
}

void AIAerobaticTool::DoRapidBack(AIEntity& entity) {
    const engine::Transform* target = AIUtilities::Target(entity);
    if (target == nullptr)
        return;
    if (entity.specialRotated.x <= 235.0f) {
        Pitch(entity, 235.0f, 325.0f, 2.5f);
        const engine::Transform& own = Own(entity);
        // A nose within 10 degrees of the target ends the pull early; 235.1 is just past the
        // limit, so the next call goes on to level out.
        if (engine::Vector3::Angle(own.Forward(), target->GetPosition() - own.GetPosition()) < 10.0f) {
            entity.isAutoAdjustOver = false;
            entity.verticalRotateStartTime = AIUtilities::Now();
            entity.specialRotated.x = 235.1f;
        } else if (entity.specialRotated.x > 235.0f) {
            entity.isAutoAdjustOver = false;
            entity.verticalRotateStartTime = AIUtilities::Now();
        }
        return;
    }
    Level(entity);
}

void AIAerobaticTool::Level(AIEntity& entity) {
    // The flag is raised at the end of an earlier call, so the reset comes one call after the
    // plane is level.
    if (entity.isAutoAdjustOver) {
        setSpecialMoveReset(entity);
        entity.autoAdjustVelocity = engine::Vector3::Zero();
        return;
    }
    autoAdjustModel(entity, 0.3f);
    autoAdjustPlayer2(entity, 120.0f);
    const engine::Transform* model = entity.fighterTF.Get();
    // DeltaAngle gives a signed angle: a model roll of 359.8 counts as -0.2 and passes the
    // half-degree test. Without a model the roll counts as level.
    const float roll = model != nullptr ? engine::Mathf::DeltaAngle(0.0f, model->GetLocalEulerAngles().z) : 0.0f;
    if (engine::Quaternion::Angle(Own(entity).GetRotation(), entity.balanceRotateQua) < 0.5f && std::abs(roll) <= 0.5f)
        entity.isAutoAdjustOver = true;
}

void AIAerobaticTool::DoTop(AIEntity& entity) {
    if (entity.specialRotated.x <= 70.0f) {
        Pitch(entity, 70.0f, 90.0f, 0.5f);
        if (entity.specialRotated.x > 70.0f)
            entity.verticalSpeedStartTime = AIUtilities::Now();
        return;
    }
    // The climb has no levelling step; when the hold is over, the pilot is simply released at the
    // pitch it reached.
    if (isVerticalSpeedStaticTime(entity))
        return;
    setSpecialMoveReset(entity);
}

bool AIAerobaticTool::isVerticalSpeedStaticTime(const AIEntity& entity) {
    return AIUtilities::Now() < entity.verticalSpeedStartTime + kHoldTime;
}

bool AIAerobaticTool::isVerticalRotateStaticTime(const AIEntity& entity) {
    return AIUtilities::Now() < entity.verticalRotateStartTime + kHoldTime;
}

void AIAerobaticTool::autoAdjustModel(AIEntity& entity, float smoothTime) {
    engine::Transform* model = entity.fighterTF.Get();
    if (model == nullptr)
        return;
    const engine::Vector3 angles = model->GetLocalEulerAngles();
    // Only roll is eased to zero; pitch and yaw are written back as read.
    const float z = engine::Mathf::SmoothDampAngle(angles.z, 0.0f, entity.autoAdjustVelocity.z, smoothTime,
                                                   engine::Time::DeltaTime());
    model->SetLocalEulerAngles({angles.x, angles.y, z});
}

void AIAerobaticTool::autoAdjustPlayer2(AIEntity& entity, float rate) {
    engine::Transform& own = Own(entity);
    // RotateTowards stops at the goal. At 120 degrees a second, 90 degrees take 0.75 seconds.
    own.SetRotation(engine::Quaternion::RotateTowards(own.GetRotation(), entity.balanceRotateQua,
                                                      rate * engine::Time::DeltaTime()));
}

// Also called to dismiss a threat when no manoeuvre was flown. isBeFiring must fall together with
// isBeLocked, or the general state would lock again on its next run.
void AIAerobaticTool::setSpecialMoveReset(AIEntity& entity) {
    entity.specialRotated = engine::Vector3::Zero();
    entity.specialRotateVelocity = engine::Vector3::Zero();
    entity.isInAerobatic = false;
    entity.isBeLocked = false;
    entity.isBeFiring = false;
    entity.beFiringDistanceSqrm = 0.0f;
    entity.lastAerobaticFinishTime = AIUtilities::Now();
}

bool AIAerobaticTool::CanSearchSpecialBack(AIEntity& entity) {
    const float now = AIUtilities::Now();
    if (now - entity.lastSearchSpecialBackTime <= 2.0f)
        return false;
    // Stamped before the draw, so a failed draw also uses up the wait. Level 3 passes about three
    // draws in ten.
    entity.lastSearchSpecialBackTime = now;
    return engine::Random::Shared().Value() < static_cast<float>(entity.intelligent()) * 0.1f;
}

} // namespace Zarn

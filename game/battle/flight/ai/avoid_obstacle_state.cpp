/*
 * Probes the plane's surroundings at intervals and takes over the steering while something is in
 * the way. The last probe's result stays in isFindObstacle and targetDir, so the frames between
 * probes keep steering by it. The first clear probe after avoiding starts a calm stretch that
 * still claims the frame but steers nothing, and its end hands over to AIMoveStateBeta. A true
 * result means the frame is taken.
 */
#include "game/battle/flight/ai/avoid_obstacle_state.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/scene_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/ai/ai_entity.h"
#include "game/battle/flight/ai/ai_move_state_beta.h"
#include "game/battle/flight/ai/ai_plane_action.h"
#include "game/battle/flight/ai/ai_utilities.h"
#include "game/core/scene/layer_mgr.h"

#include <array>
#include <utility>

namespace Zarn {

namespace {

int AvoidLayer() {
    return (1 << LayerMgr::Layer_Terrain()) | (1 << LayerMgr::Layer_Water()) | (1 << LayerMgr::Layer_FightUnit());
}

/// Whether the ray meets anything but the plane it starts from and the target it closes on: a
/// pilot that took its own target for an obstacle would climb away from every attack run.
bool HitsOther(engine::Vector3 origin, engine::Vector3 direction, const engine::Transform& ownRoot,
               const engine::Transform* targetRoot) {
    for (const engine::RaycastHit& hit :
         engine::PhysicsWorld::Main().RaycastAll(origin, direction, AvoidObstacleState::raycastDistance, AvoidLayer(),
                                                 engine::QueryTriggerInteraction::Collide)) {
        const engine::SceneCollider* collider = engine::SceneCollider::Of(hit.collider);
        // A hit without a scene collider has no root to compare, so it does not count as an
        // obstacle.
        if (collider == nullptr)
            continue;
        // Comparing roots rather than colliders leaves out both planes whole, whichever child
        // object carries the collider that was hit.
        const engine::Transform& root = collider->GetTransform().GetRoot();
        if (&root == &ownRoot || &root == targetRoot)
            continue;
        return true;
    }
    return false;
}

void RaiseToNormalSpeed(AIEntity& entity) {
    if (AIPlaneAction* plane = entity.aiPlaneAction.Get();
        plane != nullptr && plane->NowSpeed < plane->PlaneProperty.NormalSpeed)
        plane->NowSpeed = plane->PlaneProperty.NormalSpeed;
}

} // namespace

engine::Vector3 AvoidObstacleState::EscapeDirection(const AIEntity& entity) {
    const engine::Transform& own = entity.AIObj->GetTransform();
    const engine::Vector3 p = own.GetPosition();
    const engine::Vector3 forward = own.Forward();
    const engine::Vector3 right = own.Right();
    const engine::Vector3 up = own.Up();
    // Two lanes run forward, 10 to the left and right of the plane's centre; the other four rays
    // start 10 out and point outward. The axes are the plane's own, so in a bank the side rays
    // tilt with it.
    const std::array<std::pair<engine::Vector3, engine::Vector3>, 6> probes{{
        {p - right * 10.0f, forward},
        {p + right * 10.0f, forward},
        {p + up * 10.0f, up},
        {p - right * 10.0f, -right},
        {p + right * 10.0f, right},
        {p - up * 10.0f, -up},
    }};
    const engine::Transform& root = const_cast<engine::Transform&>(own).GetRoot();
    engine::Transform* target = AIUtilities::Target(entity);
    const engine::Transform* targetRoot = target != nullptr ? &target->GetRoot() : nullptr;
    for (const auto& [origin, direction] : probes) {
        if (HitsOther(origin, direction, root, targetRoot))
            return engine::Vector3::Up();
    }
    return forward;
}

void AvoidObstacleState::AIEnter(AIEntity& entity) {
    isAvoiding = false;
    RaiseToNormalSpeed(entity);
}

void AvoidObstacleState::Steer(AIEntity& entity) {
    // Straight up cannot take world up as its up hint: the plane's own back stands in.
    const engine::Vector3 hint = engine::Vector3::Angle(targetDir, engine::Vector3::Up()) < 1.0f
                                     ? -entity.AIObj->GetTransform().Forward()
                                     : engine::Vector3::Up();
    // For a plane in level flight, this hint gives the roll it would have after pulling its nose
    // up 90 degrees, so it climbs without rolling over.
    targetRot = engine::Quaternion::LookRotation(targetDir, hint);
    AIUtilities::setRotateDirection_new2(entity, targetRot, rotateSpeed);
    isAvoiding = true;
}

bool AvoidObstacleState::AIExcute(AIEntity& entity) {
    if (entity.AIObj.Get() == nullptr)
        return false;
    const float now = AIUtilities::Now();
    // lastDetectTime starts far in the past, so the first call probes at once.
    if (now - lastDetectTime > detectObstacleIntervalTime) {
        lastDetectTime = now;
        const engine::Vector3 escape = EscapeDirection(entity);
        if (escape != entity.AIObj->GetTransform().Forward()) {
            isFindObstacle = true;
            targetDir = escape;
            Steer(entity);
            return true;
        }
        isFindObstacle = false;
    } else if (isFindObstacle) {
        Steer(entity);
        return true;
    }
    if (isAvoiding) {
        isAvoiding = false;
        sustainAfterAvoiding = true;
        // With a hit at 10.0 and a clear probe at 10.6, the calm stretch lasts until 16.6. A new
        // hit before then steers again, and the next clear probe sets a new end 6 seconds after
        // itself.
        sustainAfterAvoidingTo = now + 6.0f;
    }
    if (!sustainAfterAvoiding)
        return false;
    if (now > sustainAfterAvoidingTo) {
        sustainAfterAvoiding = false;
        AIMoveStateBeta::SwitchState(entity);
    }
    return true;
}

} // namespace Zarn

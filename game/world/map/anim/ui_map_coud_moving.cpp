/*
 * Fixes a start point and heading once at creation, then moves the cloud each frame by speed times
 * frame time.
 */
#include "game/world/map/anim/ui_map_coud_moving.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Zarn {

void UIMapCoudMoving::OnObjectCreated() {
    initPos = initPosTrans ? initPosTrans->GetPosition() : engine::Vector3{};
    direction = (GetTransform().GetPosition() - initPos).Normalized();
}

void UIMapCoudMoving::OnFrame() {
    Drift(engine::Time::DeltaTime());
}

void UIMapCoudMoving::Drift(float deltaTime) {
    engine::Transform& t = GetTransform();
    // At the default speed of 20, a frame of 0.05 seconds moves it one unit.
    const engine::Vector3 next = t.GetLocalPosition() + direction * (speed * deltaTime);
    t.SetLocalPosition(next);
    if (next.x > MAX_X || next.y > MAX_Y)
        t.SetPosition(initPos);
}

} // namespace Zarn

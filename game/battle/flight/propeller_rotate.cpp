/*
 * Turns a propeller in two alternating phases, with rotateTime as the clock of both. OnFrame skips
 * hidden blades and otherwise calls Turn, which picks the phase from isLowSpeedRotate, eases
 * rotateSpeed toward that phase's target and rotates the transform that OnObjectCreated stored.
 */
#include "game/battle/flight/propeller_rotate.h"

#include "engine/math/mathf.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"

namespace Zarn {
namespace {

constexpr float kIdleSpeed = 60.0f;
constexpr float kFastStart = 2000.0f;
constexpr float kFastTarget = -2000.0f;

} // namespace

void PropellerRotate::OnObjectCreated() {
    myTransform = &GetTransform();
}

void PropellerRotate::OnFrame() {
    // Off screen it waits: the renderer of the blades, when it has one, tells whether it is seen.
    const engine::Renderer* renderer = GetGameObject().GetComponentInChildren<engine::Renderer>();
    if (renderer != nullptr && !renderer->IsVisible())
        return;
    Turn(engine::Time::DeltaTime());
}

void PropellerRotate::Turn(float deltaTime) {
    if (isLowSpeedRotate) {
        if (rotateTime < lowSpeedTime) {
            rotateTime += deltaTime;
        } else {
            rotateTime = 0.0f;
            isLowSpeedRotate = false;
            // The fast phase starts almost at rest and, easing at a tenth of the slow phase's
            // rate, gets to about -1100 in 8 seconds.
            rotateSpeed = -1.0f;
        }
        rotateSpeed = engine::Mathf::Lerp(rotateSpeed, kIdleSpeed, deltaTime);
    } else {
        if (rotateTime < highSpeedTime) {
            rotateTime += deltaTime;
        } else {
            // The slow phase inherits this 2000 and eases it toward 60; in 6 seconds the gap
            // shrinks to roughly 5.
            rotateTime = 0.0f;
            rotateSpeed = kFastStart;
            isLowSpeedRotate = true;
        }
        rotateSpeed = engine::Mathf::Lerp(rotateSpeed, kFastTarget, 0.1f * deltaTime);
    }
    myTransform->Rotate(engine::Vector3{0.0f, 0.0f, rotateSpeed * deltaTime}, engine::Space::Self);
}

} // namespace Zarn

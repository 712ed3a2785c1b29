/*
 * Sweeps a wing between three angles, driven by speed messages rather than by a frame callback.
 * OnObjectCreated sets the starting angle and subscribes, each handler passes its target and
 * smoothing time to Step, and currentAngle and velocity carry over between calls, so a change of
 * message bends the motion without a jump.
 */
#include "game/battle/flight/rotate_wing.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"

namespace Zarn {

void RotateWing::OnObjectCreated() {
    myTransform = &GetTransform();
    // Mirroring flips the stored angles in place, so it must run once: -35 becomes 35, and a
    // second pass would undo it.
    if (!isLeft) {
        slowAngle = -slowAngle;
        normalAngle = -normalAngle;
        speedAngle = -speedAngle;
    }
    currentAngle = normalAngle;
    engine::Vector3 euler = myTransform->GetLocalEulerAngles();
    euler.y = currentAngle;
    myTransform->SetLocalEulerAngles(euler);
    Messenger<>::AddListener("InUpSpeed", {this, &RotateWing::OnUpSpeed});
    Messenger<>::AddListener("InDownSpeed", {this, &RotateWing::OnDownSpeed});
    Messenger<>::AddListener("InAdjustSpeed", {this, &RotateWing::OnAdjustSpeed});
}

void RotateWing::OnObjectDestroyed() {
    Messenger<>::RemoveListener("InUpSpeed", {this, &RotateWing::OnUpSpeed});
    Messenger<>::RemoveListener("InDownSpeed", {this, &RotateWing::OnDownSpeed});
    Messenger<>::RemoveListener("InAdjustSpeed", {this, &RotateWing::OnAdjustSpeed});
}

void RotateWing::Step(float target, float smoothTime) {
    currentAngle =
        engine::Mathf::SmoothDampAngle(currentAngle, target, velocity, smoothTime, engine::Time::DeltaTime());
    // Only y is replaced; the pivot keeps its own x and z.
    engine::Vector3 euler = myTransform->GetLocalEulerAngles();
    euler.y = currentAngle;
    myTransform->SetLocalEulerAngles(euler);
}

void RotateWing::OnUpSpeed() {
    Step(speedAngle, 0.5f);
}

void RotateWing::OnDownSpeed() {
    Step(slowAngle, 0.17f);
}

void RotateWing::OnAdjustSpeed() {
    Step(normalAngle, 0.2f);
}

} // namespace Zarn

/*
 * Flies an object along its own forward direction while that direction turns towards straight
 * down. Enabling draws a new speed and tilt, and disabling resets the local position and rotation,
 * so that a reused object starts again from its parent's place.
 */
#include "game/battle/effects/plane_fire_move.h"

#include "engine/math/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Zarn {

using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float kTurnDegreesPerSecond = 10.0f;
constexpr float kTiltDegrees = 60.0f;

} // namespace

void PlaneFireMove::OnObjectCreated() {
    myTransform = GetTransform();
}

void PlaneFireMove::OnEnabled() {
    engine::Random& random = engine::Random::Shared();
    // The up hint is forward because the usual up is parallel to the view direction here and would
    // leave the roll undefined.
    targetRot = Quaternion::LookRotation(Vector3::Down(), Vector3::Forward());
    // Gives a speed from 100 to 200 units a second.
    speed = 100.0f + 100.0f * random.Value();
    const Vector3 r = random.InsideUnitSphere();
    // Each angle lies within 60 degrees either way, as no component of a point in the unit sphere
    // exceeds 1.
    GetTransform().SetLocalEulerAngles(r * kTiltDegrees);
}

void PlaneFireMove::OnFrame() {
    engine::Transform& self = GetTransform();
    const float dt = engine::Time::DeltaTime();
    // A piece flying level needs 90 / 10 = 9 seconds to point straight down.
    self.SetRotation(Quaternion::RotateTowards(self.GetRotation(), targetRot, kTurnDegreesPerSecond * dt));
    self.SetPosition(self.GetPosition() + self.Forward() * (speed * dt));
}

void PlaneFireMove::OnDisabled() {
    GetTransform().SetLocalPosition(Vector3::Zero());
    GetTransform().SetLocalRotation(Quaternion::Identity());
}

} // namespace Zarn

/*
 * Moves the nozzle petals only when a speed message arrives. Either message sets a target angle
 * and then advances one shared smoothed angle by a single step, from which all six petals are
 * posed.
 */
#include "game/battle/flight/tailpipe_control.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/core/base/messenger.h"

namespace Zarn {
namespace {

constexpr float kSmoothTime = 0.2f;

void Pose(const engine::Ref<engine::Transform>& petal, engine::Vector3 euler) {
    if (petal)
        petal->SetLocalEulerAngles(euler);
}

} // namespace

void TailpipeControl::OnObjectCreated() {
    Messenger<>::AddListener("InUpSpeed", {this, &TailpipeControl::OnUpSpeed});
    Messenger<>::AddListener("InAdjustSpeed", {this, &TailpipeControl::OnAdjustSpeed});
}

void TailpipeControl::OnObjectDestroyed() {
    Messenger<>::RemoveListener("InUpSpeed", {this, &TailpipeControl::OnUpSpeed});
    Messenger<>::RemoveListener("InAdjustSpeed", {this, &TailpipeControl::OnAdjustSpeed});
}

void TailpipeControl::Step() {
    // `velocity` carries the smoothing rate from call to call, so a target that changes halfway
    // turns the petals around without a jump.
    tempAngle =
        engine::Mathf::SmoothDampAngle(tempAngle, tempTailpipeAngle, velocity, kSmoothTime, engine::Time::DeltaTime());
    const float a = tempAngle;
    Pose(l1, {-a, 0.0f, 0.0f});
    Pose(r1, {-a, 0.0f, 0.0f});
    // Left and right yaw in mirror image: at 15 degrees `l2` gets -15 and `r2` gets 15.
    Pose(l2, {0.0f, -a, 0.0f});
    Pose(r2, {0.0f, a, 0.0f});
    Pose(l3, {0.0f, a, 0.0f});
    Pose(r3, {0.0f, -a, 0.0f});
}

void TailpipeControl::OnUpSpeed() {
    tempTailpipeAngle = tailpipeAngle;
    Step();
}

void TailpipeControl::OnAdjustSpeed() {
    tempTailpipeAngle = 0.0f;
    Step();
}

} // namespace Zarn

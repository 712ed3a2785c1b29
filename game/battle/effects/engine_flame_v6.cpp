/*
 * Stretches the flame's meshes and changes the lifetime of its ring particles to match the
 * throttle. The three speed messages, or a direct call, only choose targets and smoothing times in
 * ChangeSpeedStatus; the per-frame update then moves the current values toward them. Length and
 * ring each keep a current value, a target and a velocity that must survive between frames.
 * Enabling snaps the length back to normal, while the ring's starting lifetime is read from the
 * particle system on the first frame.
 */
#include "game/battle/effects/engine_flame_v6.h"

#include "engine/math/mathf.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"

namespace Zarn {

namespace {

constexpr float kEaseTime = 0.5f;
constexpr float kSwingTime = 0.2f;
constexpr float kRingTime = 0.2f;

void ScaleAlong(engine::Transform* mesh, float z) {
    if (mesh == nullptr)
        return;
    engine::Vector3 scale = mesh->GetLocalScale();
    scale.z = z;
    mesh->SetLocalScale(scale);
}

} // namespace

void EngineFlameV6::OnObjectCreated() {
    // Listening lasts from creation to destruction, so messages still reach a disabled flame; the
    // reset in OnEnabled then discards whatever state they left.
    Messenger<>::AddListener("InUpSpeed", {this, &EngineFlameV6::OnUpSpeed});
    Messenger<>::AddListener("InDownSpeed", {this, &EngineFlameV6::OnDownSpeed});
    Messenger<>::AddListener("InAdjustSpeed", {this, &EngineFlameV6::OnAdjustSpeed});
}

void EngineFlameV6::OnObjectDestroyed() {
    Messenger<>::RemoveListener("InUpSpeed", {this, &EngineFlameV6::OnUpSpeed});
    Messenger<>::RemoveListener("InDownSpeed", {this, &EngineFlameV6::OnDownSpeed});
    Messenger<>::RemoveListener("InAdjustSpeed", {this, &EngineFlameV6::OnAdjustSpeed});
}

void EngineFlameV6::OnEnabled() {
    ResetToNormalState();
}

void EngineFlameV6::OnFirstFrame() {
    InitData();
}

void EngineFlameV6::OnFrame() {
    if (!TimeEx::IsPaused())
        UpdateEffect();
}

void EngineFlameV6::ResetToNormalState() {
    // The current length is set along with the target, so a re-enabled flame starts at normal
    // length and does not ease from its old one.
    targetScaleZ = majorScaleZ = fix_NormalScaleZ;
    SetScaleZ();
    ChangeSpeedStatus(SpeedStatus::Normal);
}

void EngineFlameV6::InitData() {
    if (engine::ParticleSystem* ring = circleMove.Get()) {
        const engine::ParticleCurve& lifetime = ring->main.startLifetime;
        // The whole curve is copied, but only its constant is eased later; the first ring update
        // writes that constant back and replaces any range.
        circleMoveStartLifeTimeCurve = lifetime;
        // A range is driven by its upper end, which then holds for the whole ring.
        if (lifetime.mode == engine::CurveMode::TwoConstants)
            circleMoveStartLifeTimeCurve.constant = lifetime.constantMax;
    }
    circleMoveTarget = fix_NormalCircleMoveTime;
}

void EngineFlameV6::SetEmitterLocalVelocity(SpeedStatus newStatus) {
    // Clearing the state gets past the repeat check. Coming from None also matches none of the
    // easing branches, so the smoothing times stay as the last change left them.
    curSpeedStatus = SpeedStatus::None;
    ChangeSpeedStatus(newStatus);
}

void EngineFlameV6::ChangeSpeedStatus(SpeedStatus newStatus) {
    if (newStatus == curSpeedStatus)
        return;
    const SpeedStatus from = curSpeedStatus;
    switch (newStatus) {
    case SpeedStatus::Normal:
        targetScaleZ = fix_NormalScaleZ;
        circleMoveTarget = fix_NormalCircleMoveTime;
        if (from == SpeedStatus::SpeedUp || from == SpeedStatus::SpeedDown) {
            scaleZVelocityTime = kEaseTime;
            circleMoveSmoothTime = kRingTime;
        }
        break;
    case SpeedStatus::SpeedDown:
        targetScaleZ = fix_MinScaleZ;
        circleMoveTarget = fix_MinCircleMoveTime;
        if (from == SpeedStatus::Normal || from == SpeedStatus::SpeedUp) {
            scaleZVelocityTime = kEaseTime;
            circleMoveSmoothTime = kRingTime;
        }
        break;
    case SpeedStatus::SpeedUp:
        targetScaleZ = fix_MaxScaleZ;
        circleMoveTarget = fix_MaxCircleMoveTime;
        if (from == SpeedStatus::Normal || from == SpeedStatus::SpeedDown) {
            // A boost stretches faster than the other changes: a smoothing time of 0.2 against
            // 0.5.
            scaleZVelocityTime = kSwingTime;
            circleMoveSmoothTime = kRingTime;
        }
        break;
    case SpeedStatus::None:
        targetScaleZ = 1.0f;
        break;
    }
    // Old velocities would carry the last movement into the new one, so both eases start from
    // rest.
    circleMoveVelocity = 0.0f;
    scaleZVelocity = 0.0f;
    curSpeedStatus = newStatus;
}

void EngineFlameV6::UpdateEffect() {
    UpdateScaleZ();
    UpdateCircleMove();
    UpdateOutline();
}

void EngineFlameV6::UpdateScaleZ() {
    majorScaleZ = engine::Mathf::SmoothDamp(majorScaleZ, targetScaleZ, scaleZVelocity, scaleZVelocityTime,
                                            engine::Time::DeltaTime());
    SetScaleZ();
}

void EngineFlameV6::SetScaleZ() {
    // The flicker multiplies the eased length without feeding back into it: at 2.2 with a factor
    // of 1.03 the outer mesh gets a z scale of 2.266.
    ScaleAlong(meshOut.Get(), majorScaleZ * meshOutRndZ);
    ScaleAlong(meshOutline.Get(), majorScaleZ * meshOutlineRndZ);
    ScaleAlong(meshIn.Get(), majorScaleZ * meshInRndZ);
}

void EngineFlameV6::UpdateCircleMove() {
    engine::ParticleSystem* ring = circleMove.Get();
    if (ring == nullptr)
        return;
    float& lifetime = circleMoveStartLifeTimeCurve.constant;
    lifetime = engine::Mathf::SmoothDamp(lifetime, circleMoveTarget, circleMoveVelocity, circleMoveSmoothTime,
                                         engine::Time::DeltaTime());
    ring->main.startLifetime = engine::ParticleCurve(lifetime);
}

void EngineFlameV6::UpdateOutline() {
    meshOutRndZ = _flicker.Range(0.97f, 1.03f);
    meshInRndZ = _flicker.Range(0.95f, 1.05f);
    meshOutlineRndZ = _flicker.Range(0.95f, 1.05f);
}

} // namespace Zarn

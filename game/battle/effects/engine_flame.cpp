/*
 * Eases a flame's particle velocity and tint alpha towards targets chosen by the speed status.
 * Broadcast messages or a direct call pick the status, which sets the targets and the spread, and
 * OnFrame moves the current values towards them. Both velocity parts, the main one and the random
 * spread, are merged in SetVelocity, the one place that writes to the particle system.
 */
#include "game/battle/effects/engine_flame.h"

#include "engine/math/mathf.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader_values.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/field/battle_manager.h"
#include "game/core/base/messenger.h"

namespace Zarn {

using engine::Vector3;

namespace {

// Smoothing times in seconds for SmoothDamp, roughly how long a value takes to reach its target.
// At 0.02 the change is over within a frame or two; at 0.5 it is clearly seen.
constexpr float kAlphaSmoothTime = 1.5f;
constexpr float kSwingTime = 0.02f;
constexpr float kEaseTime = 0.5f;

bool IsZero(Vector3 v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Equal ends become a constant instead of a range of zero width.
engine::ParticleCurve Axis(float min, float max) {
    return min == max ? engine::ParticleCurve(min) : engine::ParticleCurve::Range(min, max);
}

} // namespace

void EngineFlame::OnObjectCreated() {
    _tintColorId = engine::ShaderValues::PropertyToID("_TintColor");
    // The listeners are added before the early return below, so the removals in OnObjectDestroyed
    // have a match in either case.
    Messenger<>::AddListener("InUpSpeed", {this, &EngineFlame::OnUpSpeed});
    Messenger<>::AddListener("InDownSpeed", {this, &EngineFlame::OnDownSpeed});
    Messenger<>::AddListener("InAdjustSpeed", {this, &EngineFlame::OnAdjustSpeed});
    particle = GetComponent<engine::ParticleSystem>();
    myRenderer = GetComponent<engine::Renderer>();
    // Outside a battle the hangar's engine display switches the flame on and off itself.
    if (!BattleManager::Exist()) {
        SetEnabled(false);
        return;
    }
    if (particle) {
        targetEmitterLocalVelocity = normalEmitterLocalVelocity;
        curEmitterChangeVelocity = Vector3::Zero();
    }
    alphaChangeVelocity = 0.0f;
    curSpeedStatus = SpeedStatus::None;
}

void EngineFlame::OnObjectDestroyed() {
    Messenger<>::RemoveListener("InUpSpeed", {this, &EngineFlame::OnUpSpeed});
    Messenger<>::RemoveListener("InDownSpeed", {this, &EngineFlame::OnDownSpeed});
    Messenger<>::RemoveListener("InAdjustSpeed", {this, &EngineFlame::OnAdjustSpeed});
}

void EngineFlame::OnEnabled() {
    Messenger<bool>::Broadcast("PlaneEngineFlameOpen", true);
}

void EngineFlame::OnDisabled() {
    // Returns to cruise values at once, without easing, so the next enabling does not start in the
    // middle of a boost. Status None lets the next message of any kind count as a change.
    targetEmitterLocalVelocity = normalEmitterLocalVelocity;
    curSpeedStatus = SpeedStatus::None;
    alpha = targetAlpha = normalAlpha;
    if (particle) {
        SetLocalVelocity(normalEmitterLocalVelocity);
        SetRndVelocity(Vector3::Zero());
    }
    Messenger<bool>::Broadcast("PlaneEngineFlameOpen", false);
}

void EngineFlame::ApplyTint() {
    if (!myRenderer)
        return;
    const std::shared_ptr<engine::Material>& material = myRenderer->GetMaterial();
    if (!material)
        return;
    material->SetColor(_tintColorId, color);
    // The engine's unlit particle shader tints by "_Color".
    material->SetColor(engine::ShaderValues::PropertyToID("_Color"), color);
}

// The colour's own alpha becomes the cruise level, x the braking level and y the boosting level.
// With a colour alpha of 0.7 and limits (0.4, 1.0) the flame rests at 0.7, dims towards 0.4 and
// brightens towards 1.0. Current and target alpha are set together, so no fade follows.
void EngineFlame::ResetColor(engine::Color col, engine::Vector2 minAndMaxAlpha) {
    color = col;
    speedDownAlpha = minAndMaxAlpha.x;
    speedUpAlpha = minAndMaxAlpha.y;
    normalAlpha = alpha = targetAlpha = col.a;
    if (!myRenderer)
        myRenderer = GetComponent<engine::Renderer>();
    ApplyTint();
}

void EngineFlame::SetEmitterLocalVelocity(SpeedStatus newStatus) {
    // Forgetting the status first keeps ChangeSpeedStatus from returning early when the same
    // status is asked for again. The velocity then jumps to the target instead of easing there;
    // the alpha still eases.
    curSpeedStatus = SpeedStatus::None;
    ChangeSpeedStatus(newStatus);
    if (particle)
        SetLocalVelocity(targetEmitterLocalVelocity);
}

void EngineFlame::ChangeSpeedStatus(SpeedStatus newStatus) {
    // A repeated message must not go further, since it would zero the smoothing velocities below
    // and hold up a change already under way.
    if (newStatus == curSpeedStatus)
        return;
    const SpeedStatus from = curSpeedStatus;
    Vector3 spread = Vector3::Zero();
    switch (newStatus) {
    case SpeedStatus::Normal:
        targetEmitterLocalVelocity = normalEmitterLocalVelocity;
        targetAlpha = normalAlpha;
        // The easing time changes only when coming from another known status; from None the
        // earlier value stays.
        if (from == SpeedStatus::SpeedUp || from == SpeedStatus::SpeedDown)
            curEmitterVelocityTime = kEaseTime;
        break;
    case SpeedStatus::SpeedUp:
        targetEmitterLocalVelocity = maxEmitterLocalVelocity;
        targetAlpha = speedUpAlpha;
        spread = speedUpEmitterRndVelocity;
        if (from == SpeedStatus::Normal || from == SpeedStatus::SpeedDown)
            curEmitterVelocityTime = kSwingTime;
        break;
    case SpeedStatus::SpeedDown:
        targetEmitterLocalVelocity = minEmitterLocalVelocity;
        targetAlpha = speedDownAlpha;
        if (from == SpeedStatus::Normal || from == SpeedStatus::SpeedUp)
            curEmitterVelocityTime = kEaseTime;
        break;
    case SpeedStatus::None:
        break;
    }
    curSpeedStatus = newStatus;
    // SmoothDamp carries its rate of change between frames. Zeroing it makes the move to the new
    // target start from rest, not with the momentum of the old one.
    curEmitterChangeVelocity = Vector3::Zero();
    alphaChangeVelocity = 0.0f;
    if (particle)
        SetRndVelocity(spread);
}

void EngineFlame::SetLocalVelocity(Vector3 velocity) {
    _localVelocity = velocity;
    SetVelocity();
}

void EngineFlame::SetRndVelocity(Vector3 velocity) {
    _rndVelocity = velocity;
    SetVelocity();
}

// Each particle gets a velocity between main minus spread and main plus spread. On a boost, (0, 0,
// -15) with spread (2, 2, 0) gives x and y from -2 to 2 and a constant z of -15, in local space so
// that the stream turns with the plane.
void EngineFlame::SetVelocity() {
    if (!particle)
        return;
    const Vector3 l = _localVelocity;
    const Vector3 r = _rndVelocity;
    Vector3 min;
    Vector3 max;
    auto& setting = particle->velocityOverLifetime;
    if (!IsZero(l)) {
        setting.space = engine::SimulationSpace::Local;
        min = l - r;
        max = l + r;
    } else if (!IsZero(r)) {
        // With no main velocity the spread alone applies, evenly around zero and along the world
        // axes.
        setting.space = engine::SimulationSpace::World;
        min = r * -1.0f;
        max = r;
    } else {
        // With both parts zero the particle system keeps the velocity settings it last had.
        return;
    }
    setting.enabled = true;
    setting.x = Axis(min.x, max.x);
    setting.y = Axis(min.y, max.y);
    setting.z = Axis(min.z, max.z);
}

void EngineFlame::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // alphaChangeVelocity is both read and updated by the call, so it has to persist from frame to
    // frame.
    alpha = engine::Mathf::SmoothDamp(alpha, targetAlpha, alphaChangeVelocity, kAlphaSmoothTime, dt);
    color.a = alpha;
    ApplyTint();
    // _localVelocity is the smoothed value itself, and going through the setter combines it with
    // the current spread again every frame.
    if (particle)
        SetLocalVelocity(Vector3::SmoothDamp(_localVelocity, targetEmitterLocalVelocity, curEmitterChangeVelocity,
                                             curEmitterVelocityTime, dt));
}

} // namespace Zarn

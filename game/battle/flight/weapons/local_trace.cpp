/*
 * Steers a missile through its drop, its launch turn and then its homing. SetUp has to come first,
 * as it stores the references and starting values that the other steps read. Trace runs once per
 * frame and always moves the missile forward, while Track only turns it and decides whether to
 * keep the target. After the target is dropped the missile flies straight on.
 */
#include "game/battle/flight/weapons/local_trace.h"

#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/flight/weapons/missile_com_attr.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/modes/battle_context.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_manager.h"

#include <cmath>

namespace Zarn {

// Fast at first, slow at the end: from 100 to 200, a value of 0.5 already gives 187.5.
float LocalTrace::EaseOutCubic(float start, float end, float value) {
    value -= 1.0f;
    return (end - start) * (value * value * value + 1.0f) + start;
}

void LocalTrace::SetUp(const MissileProperty& missileProperty, UnitManager* attacker, engine::Transform& transform,
                       engine::Transform* target, float targetInitDistance, float beginRotateTime, float downTime,
                       float startSpeed, engine::Vector3 rotateSpeed, float traceAbility) {
    _missileProperty = &missileProperty;
    _attacker = attacker;
    _transform = transform;
    _target = target;
    _targetInitDistance = targetInitDistance;
    _beginRotateTime = beginRotateTime;
    _downTime = downTime;
    _startSpeed = startSpeed;
    _missileInitRotate = rotateSpeed;
    _traceAbility = traceAbility;
    _missileInitForward = transform.Forward();
    _lastDisMul = 1.0f;
    _realMaxSpeed = startSpeed + missileProperty.SpeedUp * MissileComAttr::SpeedUpTime;
    if (_realMaxSpeed < missileProperty.Speed)
        _realMaxSpeed = missileProperty.Speed;
    else if (_realMaxSpeed > MissileComAttr::MaxSpeed)
        _realMaxSpeed = MissileComAttr::MaxSpeed;
    // Gives the first velocity estimate a real earlier position to start from.
    if (target != nullptr)
        _lastTargetPosition = target->GetPosition();
    _nowSpeed = startSpeed;
    _maxRotateAngle = MissileComAttr::MaxAngleAdd + traceAbility;
}

void LocalTrace::SpeedStep(float t) {
    const float speedUp = _missileProperty->SpeedUp;
    // From 200 to 500 at 100 per second takes 3 seconds; the easing has already reached 462.5
    // after half of that.
    const float accelerationTime = speedUp > 0.0f ? (_realMaxSpeed - _startSpeed) / speedUp : 0.0f;
    // Acceleration is timed from the end of the drop, not from launch.
    const float u = t - _downTime;
    if (accelerationTime <= 0.0f) {
        _nowSpeed = _realMaxSpeed;
        return;
    }
    if (u <= accelerationTime)
        _nowSpeed = EaseOutCubic(_startSpeed, _realMaxSpeed, std::fmax(u, 0.0f) / accelerationTime);
}

void LocalTrace::Trace(float flyTime, float deltaTime) {
    engine::Transform& self = *_transform;
    bool tracking = true;
    // Homing waits until `_beginRotateTime`. During the drop the missile also keeps its start
    // speed, since SpeedStep is not called.
    if (flyTime < _beginRotateTime) {
        tracking = false;
        const bool dropping = flyTime < _downTime;
        if (dropping)
            self.Translate(engine::Vector3::Down() * (DownSpeed * deltaTime));
        if (_missileInitRotate != engine::Vector3::Zero()) {
            self.Rotate(_missileInitRotate * engine::Time::SmoothDeltaTime());
            // Track measures its turn limit from this direction, so the launch turn must not count
            // against it.
            _missileInitForward = self.Forward();
        }
        if (!dropping)
            SpeedStep(flyTime);
    } else {
        SpeedStep(flyTime);
    }
    if (_target && _target->GetGameObject().IsActiveInHierarchy()) {
        if (tracking)
            Track(deltaTime);
        // Recorded before homing begins too, so the first tracked velocity spans one frame only.
        // Checked again because Track may have just dropped the target.
        if (_target)
            _lastTargetPosition = _target->GetPosition();
    }
    self.Translate(engine::Vector3::Forward() * (_nowSpeed * deltaTime));
}

void LocalTrace::Track(float dt) {
    engine::Transform& self = *_transform;
    const engine::Vector3 targetPosition = _target->GetPosition();
    const engine::Vector3 v = dt > 0.0f ? (targetPosition - _lastTargetPosition) / dt : engine::Vector3::Zero();
    const engine::Vector3 line = targetPosition - self.GetPosition();
    const float d = line.Magnitude();
    const float a = _traceAbility;

    const float exponent = MissileComAttr::TracePreBasic + a * MissileComAttr::TracePreDec;
    const float ratio = _targetInitDistance > 0.0f ? d / _targetInitDistance : 1.0f;
    // The factor can only fall. With an exponent of 1, closing from 1000 to 500 units gives 0.5,
    // and it stays 0.5 if the target pulls away to 800.
    _lastDisMul = std::fmin(std::pow(ratio, exponent), _lastDisMul);
    const float m = _lastDisMul;

    const float speed = v.Magnitude();
    const float theta = engine::Vector3::Angle(v, line) * engine::Mathf::kDeg2Rad;
    const float baseSpeed = _missileProperty->Speed;
    // Solves the intercept triangle. A missile speed of 500 against a target crossing at 300, 800
    // units away, gives a root of 400 and a meeting time of 2 seconds. A negative value means no
    // meeting point, so `aim` stays zero and the missile does not turn this frame.
    const float under = baseSpeed * baseSpeed - speed * speed * std::sin(theta) * std::sin(theta);
    engine::Vector3 aim = engine::Vector3::Zero();
    if (under >= 0.0f) {
        const float closing = std::sqrt(under) - speed * std::cos(theta);
        const float ti = closing != 0.0f ? d / closing : 0.0f;
        const float nearMul = MissileComAttr::LastBasicMul + a * MissileComAttr::LastMul;
        const float farMul = MissileComAttr::InitBasicMul +
                             a * MissileComAttr::InitMul * (1.0f - _targetInitDistance * MissileComAttr::InitDisMul);
        // Blends the lead from `farMul` when `m` is 1 to `nearMul` as `m` nears 0.
        const float k = nearMul + m * (farMul - nearMul);
        aim = (targetPosition + v * (ti * k) - self.GetPosition()).Normalized();
    }
    if (aim != engine::Vector3::Zero()) {
        // Trace ability acts as degrees per second, scaled by a factor that goes from InitTraceMul
        // + 0.5 at `m` = 1 to 1.5 at `m` = 0.
        const float maxDegrees = a * (1.5f + m * (MissileComAttr::InitTraceMul - 1.0f)) * dt;
        self.SetRotation(engine::Quaternion::RotateTowards(
            self.GetRotation(), engine::Quaternion::LookRotation(aim, self.Up()), maxDegrees));
    }
    // Two separate limits lose the target: how far the missile has turned since launch, and how
    // far the target lies off its nose.
    if (engine::Vector3::Angle(self.Forward(), _missileInitForward) >= _maxRotateAngle) {
        SetTargetNull(true);
        return;
    }
    if (engine::Vector3::Angle(self.Forward(), line) > _maxRotateAngle) {
        SetTargetNull(true);
        return;
    }
    // Offline, guidance also ends when the shooter is gone or dead; online games skip this test.
    if (!BattleContext::IsOnlineGame()) {
        const UnitManager* attacker = _attacker.Get();
        if (attacker == nullptr || !attacker->Action || !attacker->Action->IsAlive())
            SetTargetNull(true);
    }
}

void LocalTrace::SetTargetNull(bool needSendMsg) {
    // Cleared before the callback, so the target is already gone when `_missileTrace` hears of it.
    _target.Reset();
    _missileTrace->OnTargetDropped(needSendMsg);
}

} // namespace Zarn

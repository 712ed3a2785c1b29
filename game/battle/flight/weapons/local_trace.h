#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

class MissileTrace;
class UnitManager;
struct MissileProperty;

/// A missile's steering: the drop off the pylon, the launch stage that keeps turning like the
/// launching plane, the ease-out climb to top speed, and the lead pursuit of the target, whose
/// lead and turn rate shrink as the missile closes in. It gives the target up for good when the
/// missile would have to turn too far from where it was launched or from the line of sight.
class LocalTrace {
public:
    /// Units a second of the drop off the pylon.
    static constexpr float DownSpeed = 100.0f;

    explicit LocalTrace(MissileTrace& missileTrace) : _missileTrace(&missileTrace) {}

    void SetUp(const MissileProperty& missileProperty, UnitManager* attacker, engine::Transform& transform,
               engine::Transform* target, float targetInitDistance, float beginRotateTime, float downTime,
               float startSpeed, engine::Vector3 rotateSpeed, float traceAbility);
    /// One frame of flight; `flyTime` is the time flown before it.
    void Trace(float flyTime, float deltaTime);
    /// Drops the target; with `needSendMsg` the other clients hear of it.
    void SetTargetNull(bool needSendMsg);

    static float EaseOutCubic(float start, float end, float value);

    bool HasTarget() const { return static_cast<bool>(_target); }
    float NowSpeed() const { return _nowSpeed; }
    float RealMaxSpeed() const { return _realMaxSpeed; }
    float MaxRotateAngle() const { return _maxRotateAngle; }
    float TraceAbility() const { return _traceAbility; }
    float LastDisMul() const { return _lastDisMul; }
    float BeginRotateTime() const { return _beginRotateTime; }

private:
    void SpeedStep(float t);
    void Track(float dt);

    float _beginRotateTime = 0.0f;
    engine::Vector3 _missileInitForward;
    float _lastDisMul = 1.0f;
    engine::Vector3 _missileInitRotate;
    float _nowSpeed = 0.0f;
    float _startSpeed = 0.0f;
    float _realMaxSpeed = 0.0f;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _lastTargetPosition;
    float _targetInitDistance = 0.0f;
    const MissileProperty* _missileProperty = nullptr;
    float _traceAbility = 40.0f;
    float _maxRotateAngle = 0.0f;
    engine::Ref<UnitManager> _attacker;
    float _downTime = 0.0f;
    MissileTrace* _missileTrace;
};

} // namespace Zarn

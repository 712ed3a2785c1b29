#pragma once

namespace Zarn {

/// The guidance constants every missile shares: how its top speed is bounded, how long its
/// launch stage lasts, how its lead and turn rate change between launch distance and the target,
/// and when it gives the target up.
struct MissileComAttr {
    /// Seconds of acceleration counted into the top speed.
    static constexpr float SpeedUpTime = 1.0f;
    /// Upper clamp of a missile's top speed.
    static constexpr float MaxSpeed = 700.0f;
    /// Distance subtracted before dividing by the missile's ParamY in the launch-stage length.
    static constexpr float FormulaParamX = 0.0f;
    static constexpr float RotateMinTime = 0.0f;
    /// Upper clamp of the launch-stage length, and its length without a target.
    static constexpr float RotateMaxTime = 0.5f;
    /// Seconds the missile drops after release.
    static constexpr float MissileDownTime = 0.03f;
    static constexpr float TracePreBasic = 0.95f;
    /// Change of the distance factor's exponent per point of trace ability.
    static constexpr float TracePreDec = -0.015f;
    static constexpr float LastBasicMul = 1.15f;
    static constexpr float LastMul = -0.005f;
    static constexpr float InitBasicMul = 1.05f;
    static constexpr float InitMul = 0.015f;
    /// Reduction of the launch lead multiplier per unit of launch distance.
    static constexpr float InitDisMul = 0.0001f;
    static constexpr float InitTraceMul = 2.5f;
    /// Degrees added to the trace ability to give the angle at which the target is lost.
    static constexpr float MaxAngleAdd = 35.0f;
    /// Squared distance (20 units) at which two hostile missiles destroy each other.
    static constexpr float M2MTriggerSqrDis = 400.0f;
};

} // namespace Zarn

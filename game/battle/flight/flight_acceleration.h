#pragma once

#include "engine/math/vector.h"

namespace Zarn {

/// The device's tilt as a stick: the angle of the gravity reading away from a calibrated level
/// attitude, about the device's sideways and lengthways axes, in radians and clamped to the same
/// full deflection as the on-screen stick. The calibration is process-wide and each battle start
/// takes a new one; until the first, the tilt reads as level.
class FlightAcceleration {
public:
    /// Full deflection of either axis, radians (about 23.7 degrees).
    static constexpr float kMaxRadius = 0.4144478f;
    static constexpr float arcCos90Radius = 1.5707963f;

    /// Takes the current reading as level.
    static void setNeutralVector();
    /// Takes `reading` as level.
    static void SetNeutralVector(engine::Vector3 reading);
    static void OnUpdate();
    /// Called when the entry animation ends; the tilt has nothing to forget.
    static void ResetInput() {}

    static engine::Vector3 currentAcceleration() { return _currentAcceleration; }
    static engine::Vector3 maxAcceleration() { return _maxRadiusGap; }
    static void SetMaxRadiusGap(engine::Vector3 gap) { _maxRadiusGap = gap; }

    /// The clamped tilt of a reading.
    static engine::Vector3 getFighterAcceleration(engine::Vector3 reading);
    /// The unclamped tilt angles of a reading; zero for a zero reading or before calibration.
    static engine::Vector3 getAccelerator2(engine::Vector3 reading);
    static engine::Vector3 ClampAccelerator(engine::Vector3 angles);

    /// Back to the state of a fresh start (tests and a new login).
    static void Reset();

private:
    static inline engine::Vector3 _currentAcceleration{};
    static inline engine::Vector3 _neutralVector3{-0.63f, 0.0f, -0.92f};
    static inline engine::Vector3 _maxRadiusGap{kMaxRadius, kMaxRadius, 0.0f};
    static inline engine::Vector3 ax{}, ay{}, az{};

    static void CalcArgsAfterResetNeutral();
};

} // namespace Zarn

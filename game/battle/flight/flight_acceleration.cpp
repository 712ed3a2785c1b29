/*
 * Measures the device's tilt as two angles from a calibrated attitude. Calibration turns the
 * neutral reading into perpendicular axes; an update then takes the current reading's angles
 * against two of them and clamps the result. The state is static, and calibration has to run
 * before the tilt can leave zero.
 */
#include "game/battle/flight/flight_acceleration.h"

#include "engine/input/input.h"
#include "engine/math/mathf.h"

#include <cmath>

namespace Zarn {

using engine::Vector3;

namespace {

// Dot products of unit vectors can round just past ±1; the arc cosine must stay defined.
float SafeAcos(float cosine) {
    return std::acos(engine::Mathf::Clamp(cosine, -1.0f, 1.0f));
}

Vector3 NormalisedOrZero(Vector3 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? v / length : Vector3::Zero();
}

} // namespace

void FlightAcceleration::setNeutralVector() {
    SetNeutralVector(engine::Input::Main().Acceleration());
}

void FlightAcceleration::SetNeutralVector(Vector3 reading) {
    _neutralVector3 = reading;
    CalcArgsAfterResetNeutral();
}

void FlightAcceleration::CalcArgsAfterResetNeutral() {
    ax = Vector3::Right();
    ay = _neutralVector3;
    // A neutral reading along Right makes this product zero, which leaves ax zero too and the tilt
    // at zero. For (-0.63, 0, -0.92), az becomes (0, -1, 0) and ax points along (0.92, 0, -0.63).
    az = NormalisedOrZero(Vector3::Cross(ay, ax));
    ax = NormalisedOrZero(Vector3::Cross(az, ay));
    ay = NormalisedOrZero(ay);
}

void FlightAcceleration::OnUpdate() {
    _currentAcceleration = getFighterAcceleration(engine::Input::Main().Acceleration());
}

Vector3 FlightAcceleration::getFighterAcceleration(Vector3 reading) {
    return ClampAccelerator(getAccelerator2(reading));
}

Vector3 FlightAcceleration::getAccelerator2(Vector3 reading) {
    const Vector3 a = NormalisedOrZero(reading);
    if (a == Vector3::Zero() || ax == Vector3::Zero())
        return Vector3::Zero();
    // A right angle minus the arc cosine gives a signed angle that is 0 for the neutral reading,
    // since that is perpendicular to both axes. A dot product of 0.5 gives about 0.524, which the
    // default clamp cuts to 0.414.
    const float x = arcCos90Radius - SafeAcos(Vector3::Dot(a, ax));
    const float y = arcCos90Radius - SafeAcos(-Vector3::Dot(a, az));
    return {x, y, 0.0f};
}

Vector3 FlightAcceleration::ClampAccelerator(Vector3 angles) {
    return {engine::Mathf::Clamp(angles.x, -_maxRadiusGap.x, _maxRadiusGap.x),
            engine::Mathf::Clamp(angles.y, -_maxRadiusGap.y, _maxRadiusGap.y), 0.0f};
}

void FlightAcceleration::Reset() {
    _currentAcceleration = Vector3::Zero();
    _neutralVector3 = {-0.63f, 0.0f, -0.92f};
    _maxRadiusGap = {kMaxRadius, kMaxRadius, 0.0f};
    ax = ay = az = Vector3::Zero();
}

} // namespace Zarn

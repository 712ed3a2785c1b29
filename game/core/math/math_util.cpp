/*
 * Stateless angle arithmetic in degrees, with radians used just inside the rotations. `ClampAngle`
 * ties the angle helpers together: it wraps its three arguments with `PruneAngleTo_0_360`, tests
 * them with `IsAngleBetween`, and otherwise splits the excluded arc at its middle to find the
 * nearer limit.
 */
#include "game/core/math/math_util.h"

#include "engine/math/mathf.h"

#include <cmath>
#include <cstdint>

namespace Zarn {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTurn = 360.0f;
constexpr float kHalfTurn = 180.0f;
constexpr float kDegToRad = 0.017453292f;

// Whole turns are counted as an integer, 64 bits wide so that no finite angle overflows it.
float Turns(std::int64_t turns) {
    return static_cast<float>(turns * 360);
}

} // namespace

Vector2 MathUtil::GetVerticalVec(Vector2 sourceVec, bool clockwise) {
    return clockwise ? Vector2{sourceVec.y, -sourceVec.x} : Vector2{-sourceVec.y, sourceVec.x};
}

Vector3 MathUtil::RotateVector2(Vector2 sourceVec, float angle) {
    return static_cast<Vector3>(RotateVector2(sourceVec.x, sourceVec.y, angle));
}

Vector2 MathUtil::RotateVector2(float x, float y, float angle) {
    const float r = angle * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
}

// Rodrigues' rotation formula multiplied out as a matrix. With p = (1, 0, 0), n = (0, 0, 1) and 90
// degrees, c = 0 and s = 1 give (0, 1, 0). An axis that is not of unit length distorts the result.
Vector3 MathUtil::RotateVector3(Vector3 p, Vector3 n, float angle) {
    const float r = angle * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const float k = 1.0f - c;
    return {p.x * (c + n.x * n.x * k) + p.y * (n.x * n.y * k - n.z * s) + p.z * (n.x * n.z * k + n.y * s),
            p.x * (n.x * n.y * k + n.z * s) + p.y * (c + n.y * n.y * k) + p.z * (n.y * n.z * k - n.x * s),
            p.x * (n.x * n.z * k - n.y * s) + p.y * (n.y * n.z * k + n.x * s) + p.z * (c + n.z * n.z * k)};
}

float MathUtil::PruneAngleTo_0_360(float angle) {
    // Infinity and not-a-number go back unchanged, since converting them to an integer is
    // undefined.
    if (!std::isfinite(angle))
        return angle;
    // Rounding up lifts a negative angle just far enough: -30 gains one turn and gives 330, -400
    // gains two and gives 320.
    if (angle < 0.0f)
        return angle + Turns(static_cast<std::int64_t>(std::ceil(angle / -kTurn)));
    if (angle > kTurn)
        return angle - Turns(static_cast<std::int64_t>(std::floor(angle / kTurn)));
    return angle;
}

// From 350 to 10 the difference -340 gains one turn and gives 20. No more than one turn is added,
// so pass wrapped angles.
float MathUtil::CalcIncludedAngle(float fromAngle, float toAngle) {
    const float swept = toAngle - fromAngle;
    return toAngle < fromAngle ? swept + kTurn : swept;
}

bool MathUtil::IsAngleBetween(float angle, float angleFrom, float angleTo) {
    if (angleFrom <= angleTo)
        return angleFrom <= angle && angle <= angleTo;
    // A range from 350 to 10 is tested as 0..10 and 350..360, so an unwrapped -5 fails although
    // 355 passes.
    return (0.0f <= angle && angle <= angleTo) || (angleFrom <= angle && angle <= kTurn);
}

float MathUtil::ClampAngle(float angle, float angleFrom, float angleTo) {
    const float a = PruneAngleTo_0_360(angle);
    const float from = PruneAngleTo_0_360(angleFrom);
    const float to = PruneAngleTo_0_360(angleTo);
    if (IsAngleBetween(a, from, to))
        return a;
    if (from > to) {
        // The range passes through 0, so the excluded arc runs from `to` up to `from`.
        const float middle = (from + to) / 2.0f;
        return a <= middle ? to : from;
    }
    // The excluded arc runs from `to` up through 360 to `from`.
    const float middle = PruneAngleTo_0_360((from + to) / 2.0f + kHalfTurn);
    if (from < middle)
        return (a <= from || a >= middle) ? from : to;
    // Here the middle has wrapped below `from`: limits 200 and 300 give 70, so 350 and 50 go to
    // 300, while 100 goes to 200.
    if (a > from)
        return to;
    return a >= middle ? from : to;
}

} // namespace Zarn

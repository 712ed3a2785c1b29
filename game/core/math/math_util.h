#pragma once

#include "engine/math/vector.h"

namespace Zarn {

/// Rotations of vectors and arithmetic of angles on the 0..360 degree circle, for the computer
/// pilots' manoeuvres and the hangar camera's limits.
class MathUtil {
public:
    /// The perpendicular of the vector: (y, −x) clockwise, else (−y, x).
    static engine::Vector2 GetVerticalVec(engine::Vector2 sourceVec, bool clockwise);
    /// Turns the vector counter-clockwise by `angle` degrees; the result has z = 0.
    static engine::Vector3 RotateVector2(engine::Vector2 sourceVec, float angle);
    static engine::Vector2 RotateVector2(float x, float y, float angle);
    /// Turns `p` about the unit axis `n` by `angle` degrees, right-handed about n (n is used as it
    /// is, not normalised).
    static engine::Vector3 RotateVector3(engine::Vector3 p, engine::Vector3 n, float angle);

    /// Whole turns removed so that the angle lies in 0..360; 360 itself stays 360.
    static float PruneAngleTo_0_360(float angle);
    /// The angle swept going up from `fromAngle` to `toAngle`.
    static float CalcIncludedAngle(float fromAngle, float toAngle);
    /// Whether `angle` lies from `angleFrom` up to `angleTo`, through 0 when `angleFrom` is the
    /// larger; the arguments are taken as they are, not wrapped.
    static bool IsAngleBetween(float angle, float angleFrom, float angleTo);
    /// The angle, wrapped, kept within the range; outside it goes to the nearer limit.
    static float ClampAngle(float angle, float angleFrom, float angleTo);
};

} // namespace Zarn

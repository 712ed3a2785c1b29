#pragma once

#include "engine/math/vector.h"

namespace Zarn {

/// Points, tangents and arc lengths of quadratic and cubic Bézier curves. The curve parameter t
/// is clamped to 0..1 everywhere but in `Bezier2InvertLength`, whose search may step outside.
class BezierUtils {
public:
    static engine::Vector3 Bezier3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                   float t);
    /// The unit tangent of the cubic curve (zero where its derivative vanishes).
    static engine::Vector3 Bezier3Tangent(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                          engine::Vector3 p3, float t);
    /// The quadratic curve; with p1 on p2 it is the straight segment from p0 to p1.
    static engine::Vector3 Bezier2(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector3 Bezier2Tangent(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    /// The arc length of the quadratic curve from 0 to t, in closed form.
    static float Bezier2Length(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    /// The length of the quadratic curve's derivative at t.
    static float Bezier2Speed(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    /// The parameter at which the arc length reaches `l`, by Newton steps from the guess `t`.
    static float Bezier2InvertLength(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t, float l);
};

} // namespace Zarn

#include "game/core/math/bezier_utils.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace Zarn {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr double kInvertTolerance = 1e-6;
// Newton's method on the length converges in a handful of steps; this many means it will not.
constexpr int kInvertMaxSteps = 64;
// Simpson intervals for the lengths where the closed form has no finite value.
constexpr int kSimpsonIntervals = 64;

struct Quadratic {
    float a; // 4·(a·a)
    float b; // 4·(a·b)
    float c; // b·b
};

Quadratic SpeedTerms(Vector3 p0, Vector3 p1, Vector3 p2) {
    const Vector3 a = p0 - p1 * 2.0f + p2;
    const Vector3 b = (p1 - p0) * 2.0f;
    return {4.0f * Vector3::Dot(a, a), 4.0f * Vector3::Dot(a, b), Vector3::Dot(b, b)};
}

float Speed(const Quadratic& q, float t) {
    return std::sqrt(q.a * t * t + q.b * t + q.c);
}

// A straight curve (a = 0) or one that doubles back on itself leaves the closed form without a
// finite value; the length is then integrated numerically.
float IntegratedLength(const Quadratic& q, float t) {
    const float h = t / static_cast<float>(kSimpsonIntervals);
    float sum = Speed(q, 0.0f) + Speed(q, t);
    for (int i = 1; i < kSimpsonIntervals; ++i)
        sum += (i % 2 == 1 ? 4.0f : 2.0f) * Speed(q, h * static_cast<float>(i));
    return sum * h / 3.0f;
}

} // namespace

Vector3 BezierUtils::Bezier3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Mathf::Clamp01(t);
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 BezierUtils::Bezier3Tangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = Mathf::Clamp01(t);
    const float u = 1.0f - t;
    const Vector3 d = p0 * (-3.0f * u * u) + p1 * (3.0f * (u * u - 2.0f * t * u)) +
                      p2 * (3.0f * (2.0f * t * u - t * t)) + p3 * (3.0f * t * t);
    return d.Normalized();
}

Vector3 BezierUtils::Bezier2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Mathf::Clamp01(t);
    if (Vector3::NearlyEqual(p1, p2))
        return p0 + (p1 - p0) * t;
    const float u = 1.0f - t;
    return p0 * (u * u) + p1 * (2.0f * t * u) + p2 * (t * t);
}

Vector3 BezierUtils::Bezier2Tangent(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Mathf::Clamp01(t);
    if (Vector3::NearlyEqual(p1, p2))
        return (p1 - p0).Normalized();
    const float u = 1.0f - t;
    return (p0 * (-2.0f * u) + p1 * (2.0f * (1.0f - 2.0f * t)) + p2 * (2.0f * t)).Normalized();
}

float BezierUtils::Bezier2Length(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = Mathf::Clamp01(t);
    if (Vector3::NearlyEqual(p1, p2))
        return (p1 - p0).Magnitude() * t;
    const Quadratic q = SpeedTerms(p0, p1, p2);
    const float s = Speed(q, t);
    const float rootA = std::sqrt(q.a);
    const float rootC = std::sqrt(q.c);
    const float length = (2.0f * rootA * (2.0f * q.a * t * s + q.b * (s - rootC)) +
                          (q.b * q.b - 4.0f * q.a * q.c) * (std::log(q.b + 2.0f * rootA * rootC) -
                                                            std::log(q.b + 2.0f * q.a * t + 2.0f * rootA * s))) /
                         (8.0f * std::pow(q.a, 1.5f));
    return std::isfinite(length) ? length : IntegratedLength(q, t);
}

float BezierUtils::Bezier2Speed(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return Speed(SpeedTerms(p0, p1, p2), Mathf::Clamp01(t));
}

float BezierUtils::Bezier2InvertLength(Vector3 p0, Vector3 p1, Vector3 p2, float t, float l) {
    // Beyond the curve's ends the length stops changing and the steps would never shrink; the
    // step cap and the zero-speed stop end the search there with the last iterate.
    for (int step = 0; step < kInvertMaxSteps; ++step) {
        const float speed = Bezier2Speed(p0, p1, p2, t);
        if (!(speed > 0.0f))
            return t;
        const float next = t - (Bezier2Length(p0, p1, p2, t) - l) / speed;
        if (!std::isfinite(next))
            return t;
        if (std::fabs(static_cast<double>(t) - static_cast<double>(next)) < kInvertTolerance)
            return next;
        t = next;
    }
    return t;
}

} // namespace Zarn

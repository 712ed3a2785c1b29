/*
 * Settings and colours are read here in two steps: the mode picks which fields count, then `t`
 * picks the place on a curve or gradient and `random` blends between two bounds. Callers pass the
 * same `random` again to keep one particle on the same blend throughout its life.
 */
#include "engine/particles/particle_curve.h"

#include "engine/math/mathf.h"

#include <algorithm>

namespace engine {

ParticleCurve ParticleCurve::Range(float min, float max) {
    ParticleCurve c;
    c.mode = CurveMode::TwoConstants;
    c.constantMin = min;
    c.constantMax = max;
    return c;
}

ParticleCurve ParticleCurve::Over(AnimationCurve curve, float multiplier) {
    ParticleCurve c;
    c.mode = CurveMode::Curve;
    c.curve = std::move(curve);
    c.multiplier = multiplier;
    return c;
}

float ParticleCurve::Evaluate(float t, float random) const {
    switch (mode) {
    case CurveMode::Constant:
        return constant;
    case CurveMode::TwoConstants:
        return Mathf::Lerp(constantMin, constantMax, random);
    case CurveMode::Curve:
        return curve.Evaluate(t) * multiplier;
    // A `random` of 0 follows `curveMin` and 1 follows `curve`; the multiplier scales the blended
    // result.
    case CurveMode::TwoCurves:
        return Mathf::Lerp(curveMin.Evaluate(t), curve.Evaluate(t), random) * multiplier;
    }
    return constant;
}

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty())
        return Color::White();
    if (t <= keys.front().time)
        return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The scan relies on keys in ascending time and stops at the first one not before `t`.
        // With keys at 0.2 and 0.6, a `t` of 0.3 blends a quarter of the way.
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            return Color::Lerp(a.color, b.color, span <= 0.0f ? 1.0f : (t - a.time) / span);
        }
    }
    return keys.back().color;
}

Color ParticleColor::Evaluate(float t, float random) const {
    switch (mode) {
    case Mode::Color:
        return color;
    case Mode::TwoColors:
        return Color::Lerp(colorMin, colorMax, random);
    case Mode::Gradient:
        return gradient.Evaluate(t);
    }
    return color;
}

} // namespace engine

#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace engine {

/// How a particle setting varies: one number, a random pick between two, a curve over the
/// particle's life (or the system's duration), or a random blend between two curves.
enum class CurveMode : std::uint8_t { Constant, TwoConstants, Curve, TwoCurves };

/// A particle setting that is a constant, a range or a curve. `t` is where in its life (0 ... 1)
/// it is read; `random` (0 ... 1) is the particle's own pick between the two bounds.
struct ParticleCurve {
    CurveMode mode = CurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    AnimationCurve curve;
    /// The lower curve of `TwoCurves`.
    AnimationCurve curveMin;
    /// Scales the curves.
    float multiplier = 1.0f;

    ParticleCurve() = default;
    ParticleCurve(float value) : constant(value) {}
    static ParticleCurve Range(float min, float max);
    static ParticleCurve Over(AnimationCurve curve, float multiplier = 1.0f);

    float Evaluate(float t, float random = 0.0f) const;
};

/// Colours at times 0 ... 1, blended linearly between keys, held past the ends.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float t) const;
};

/// A particle colour: one, a random pick between two, or read from a gradient.
struct ParticleColor {
    enum class Mode : std::uint8_t { Color, TwoColors, Gradient };
    Mode mode = Mode::Color;
    Color color = Color::White();
    Color colorMin = Color::White();
    Color colorMax = Color::White();
    ColorGradient gradient;

    ParticleColor() = default;
    ParticleColor(Color c) : color(c) {}

    Color Evaluate(float t, float random = 0.0f) const;
};

} // namespace engine

/*
 * Computes easing curves from a few base shapes. Evaluate picks the formula for an Ease value, and
 * most out shapes are their in shape turned around, 1 - in(1 - t). InOut joins two half-size
 * copies of an in shape, while bounce starts from the out shape and derives the others. Nothing is
 * stored between calls.
 */
#include "engine/tween/ease.h"

#include "engine/math/mathf.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::kPi * 0.5f;

// Four parabolas of equal steepness that meet at height 1. As kScale is kStep squared, the first
// reaches 1 at t = 1 / 2.75; changing one constant alone opens gaps between the arcs.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kStep = 2.75f;
    if (t < 1.0f / kStep)
        return kScale * t * t;
    if (t < 2.0f / kStep) {
        // Centres the arc on its lowest point. At either edge t is 0.5 / 2.75 from it, which gives
        // 0.25 + 0.75 = 1.
        t -= 1.5f / kStep;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kStep) {
        t -= 2.25f / kStep;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kStep;
    return kScale * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // The ends are returned exactly, because the formula leaves a residue of up to about 0.001 at
    // t = 0.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter period of shift puts the sine at -1 when t reaches 1, so the negated result lands
    // on 1. The period is a divisor and must not be zero.
    const float s = period / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Mathf::kPi) / period));
}

float OutElastic(float t, float period) {
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Mathf::kPi) / period) + 1.0f;
}

// Both halves of an in-out shape are the in shape, the second mirrored.
template <typename F>
float InOut(float t, F in) {
    // With a quadratic in shape, t = 0.25 gives 0.25 * 0.5 = 0.125 and t = 0.75 gives 1 - 0.125 =
    // 0.875. Both halves meet at 0.5.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Negative while x is below overshoot / (overshoot + 1), about 0.63 by default: that is the
    // pull back before the move.
    const auto inBack = [overshoot](float x) { return x * x * ((overshoot + 1.0f) * x - overshoot); };
    // The power alone would give about 0.001 at 0, hence the exact zero.
    const auto inExpo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    // The max keeps an x slightly above 1 from giving the square root of a negative number.
    const auto inCirc = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    const auto inSine = [](float x) { return 1.0f - std::cos(x * kHalfPi); };
    const auto power = [](float x, int n) {
        float r = 1.0f;
        for (int i = 0; i < n; ++i)
            r *= x;
        return r;
    };
    switch (ease) {
    case Ease::Linear:
    case Ease::Custom:
        return t;
    case Ease::InSine:
        return inSine(t);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return InOut(t, inSine);
    case Ease::InQuad:
        return power(t, 2);
    case Ease::OutQuad:
        return 1.0f - power(1.0f - t, 2);
    case Ease::InOutQuad:
        return InOut(t, [&](float x) { return power(x, 2); });
    case Ease::InCubic:
        return power(t, 3);
    case Ease::OutCubic:
        return 1.0f - power(1.0f - t, 3);
    case Ease::InOutCubic:
        return InOut(t, [&](float x) { return power(x, 3); });
    case Ease::InQuart:
        return power(t, 4);
    case Ease::OutQuart:
        return 1.0f - power(1.0f - t, 4);
    case Ease::InOutQuart:
        return InOut(t, [&](float x) { return power(x, 4); });
    case Ease::InQuint:
        return power(t, 5);
    case Ease::OutQuint:
        return 1.0f - power(1.0f - t, 5);
    case Ease::InOutQuint:
        return InOut(t, [&](float x) { return power(x, 5); });
    case Ease::InExpo:
        return inExpo(t);
    case Ease::OutExpo:
        return 1.0f - inExpo(1.0f - t);
    case Ease::InOutExpo:
        return InOut(t, inExpo);
    case Ease::InCirc:
        return inCirc(t);
    case Ease::OutCirc:
        return 1.0f - inCirc(1.0f - t);
    case Ease::InOutCirc:
        return InOut(t, inCirc);
    case Ease::InBack:
        return inBack(t);
    case Ease::OutBack:
        return 1.0f - inBack(1.0f - t);
    case Ease::InOutBack:
        return InOut(t, inBack);
    case Ease::InElastic:
        return InElastic(t, period);
    case Ease::OutElastic:
        return OutElastic(t, period);
    case Ease::InOutElastic:
        return InOut(t, [period](float x) { return InElastic(x, period); });
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    // Reached only by a value that matches no enumerator; it reads as linear.
    return t;
}

} // namespace engine

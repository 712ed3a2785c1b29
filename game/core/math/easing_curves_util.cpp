/*
 * Maps a progress value, normally 0 to 1, onto a path from start to end, with one function for
 * each curve shape. Easing picks the shape from a table by its enum number; the shapes are
 * stateless and can be called directly too. The in-out shapes double the value and join two
 * half-size curves at the midpoint, and the bounce variants are all derived from easeOutBounce.
 * Only linear and spring clamp the value, so the others extrapolate outside 0 to 1. clerp, for
 * angles, and punch, an oscillation around zero, are not in the table.
 */
#include "game/core/math/easing_curves_util.h"

#include <cmath>

namespace Zarn {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;
// The elastic shapes: one period of 0.3 with the sine starting a quarter period in.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticOffset = 0.075f;
// How far the back shapes pull back before they go, and the same pull for the in-out form.
constexpr float kBackPull = 1.70158f;
// Each PlusOne constant must stay exactly 1 above its pull: the back shapes end on their
// difference, 2.70158 - 1.70158 = 1, and would otherwise miss the end value.
constexpr float kBackPullPlusOne = 2.70158f;
// The in-out pull is kBackPull times 1.525.
constexpr float kBackInOutPull = 2.5949094f;
constexpr float kBackInOutPullPlusOne = 3.5949094f;
// This is 2.75 squared, so a distance of k/2.75 from an arc's centre adds k squared; the arcs of
// easeOutBounce meet only because of that.
constexpr float kBounce = 7.5625f;

float Clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

float Exp2(float power) {
    return std::exp2(power);
}

// At u = 0 the sine is a quarter period behind and gives -1, which is what lets the elastic shapes
// meet their start, end or midpoint there.
float ElasticWave(float u) {
    return std::sin((u - kElasticOffset) * kTwoPi / kElasticPeriod);
}

} // namespace

float EasingCurvesUtil::Easing(float start, float end, float value, EaseType easeType) {
    using Shape = float (*)(float, float, float);
    // In the order of EaseType, 0 to 31.
    static constexpr Shape kShapes[] = {
        easeInQuad,    easeOutQuad,    easeInOutQuad,  easeInCubic,      easeOutCubic,    easeInOutCubic, easeInQuart,
        easeOutQuart,  easeInOutQuart, easeInQuint,    easeOutQuint,     easeInOutQuint,  easeInSine,     easeOutSine,
        easeInOutSine, easeInExpo,     easeOutExpo,    easeInOutExpo,    easeInCirc,      easeOutCirc,    easeInOutCirc,
        linear,        spring,         easeInBounce,   easeOutBounce,    easeInOutBounce, easeInBack,     easeOutBack,
        easeInOutBack, easeInElastic,  easeOutElastic, easeInOutElastic,
    };
    // The number indexes the table directly, so a new enum value needs its entry at the same
    // position. Numbers outside the table fall back to linear.
    const int index = static_cast<int>(easeType);
    if (index < 0 || index >= static_cast<int>(std::size(kShapes)))
        return linear(start, end, value);
    return kShapes[index](start, end, value);
}

float EasingCurvesUtil::easeInQuad(float start, float end, float value) {
    const float c = end - start;
    return c * value * value + start;
}

float EasingCurvesUtil::easeOutQuad(float start, float end, float value) {
    const float c = end - start;
    return -c * value * (value - 2.0f) + start;
}

float EasingCurvesUtil::easeInOutQuad(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return c / 2.0f * w * w + start;
    // At w = 1 the bracket is -1 and gives half the range, meeting the first branch; at w = 2 it
    // is -2 and gives the whole range.
    return -c / 2.0f * ((w - 1.0f) * (w - 3.0f) - 1.0f) + start;
}

float EasingCurvesUtil::easeInCubic(float start, float end, float value) {
    return (end - start) * value * value * value + start;
}

float EasingCurvesUtil::easeOutCubic(float start, float end, float value) {
    // u runs from -1 to 0, so the curve is the in shape turned around: value 0.5 gives -0.125 + 1
    // = 0.875 of the range.
    const float u = value - 1.0f;
    return (end - start) * (u * u * u + 1.0f) + start;
}

float EasingCurvesUtil::easeInOutCubic(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return c / 2.0f * w * w * w + start;
    const float u = w - 2.0f;
    return c / 2.0f * (u * u * u + 2.0f) + start;
}

float EasingCurvesUtil::easeInQuart(float start, float end, float value) {
    return (end - start) * value * value * value * value + start;
}

float EasingCurvesUtil::easeOutQuart(float start, float end, float value) {
    const float u = value - 1.0f;
    // An even power loses the sign of u, so the term is negated here where the cubic and quintic
    // forms add 1. Value 0.5 gives 1 - 0.0625 = 0.9375 of the range.
    return -(end - start) * (u * u * u * u - 1.0f) + start;
}

float EasingCurvesUtil::easeInOutQuart(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return c / 2.0f * w * w * w * w + start;
    const float u = w - 2.0f;
    // Negated for the same even power: u = -1 gives 1, half the range, and u = 0 gives 2, all of
    // it.
    return -c / 2.0f * (u * u * u * u - 2.0f) + start;
}

float EasingCurvesUtil::easeInQuint(float start, float end, float value) {
    return (end - start) * value * value * value * value * value + start;
}

float EasingCurvesUtil::easeOutQuint(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * (u * u * u * u * u + 1.0f) + start;
}

float EasingCurvesUtil::easeInOutQuint(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return c / 2.0f * w * w * w * w * w + start;
    const float u = w - 2.0f;
    return c / 2.0f * (u * u * u * u * u + 2.0f) + start;
}

float EasingCurvesUtil::easeInSine(float start, float end, float value) {
    const float c = end - start;
    return -c * std::cos(value * kHalfPi) + c + start;
}

float EasingCurvesUtil::easeOutSine(float start, float end, float value) {
    return (end - start) * std::sin(value * kHalfPi) + start;
}

float EasingCurvesUtil::easeInOutSine(float start, float end, float value) {
    return -(end - start) / 2.0f * (std::cos(kPi * value) - 1.0f) + start;
}

float EasingCurvesUtil::easeInExpo(float start, float end, float value) {
    // The power is 1/1024 at value 0, not 0, so the curve begins slightly off start: a range of 0
    // to 1024 begins at 1.
    return (end - start) * Exp2(10.0f * (value - 1.0f)) + start;
}

float EasingCurvesUtil::easeOutExpo(float start, float end, float value) {
    // The mirror case stops short of end: 0 to 1024 finishes at 1023.
    return (end - start) * (-Exp2(-10.0f * value) + 1.0f) + start;
}

float EasingCurvesUtil::easeInOutExpo(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return c / 2.0f * Exp2(10.0f * (w - 1.0f)) + start;
    return c / 2.0f * (-Exp2(-10.0f * (w - 1.0f)) + 2.0f) + start;
}

// The root needs a value from -1 to 1; beyond that its argument is negative and the result is NaN.
// The out form accepts 0 to 2 and the in-out form -0.5 to 1.5.
float EasingCurvesUtil::easeInCirc(float start, float end, float value) {
    return -(end - start) * (std::sqrt(1.0f - value * value) - 1.0f) + start;
}

float EasingCurvesUtil::easeOutCirc(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * std::sqrt(1.0f - u * u) + start;
}

float EasingCurvesUtil::easeInOutCirc(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return -c / 2.0f * (std::sqrt(1.0f - w * w) - 1.0f) + start;
    const float u = w - 2.0f;
    return c / 2.0f * (std::sqrt(1.0f - u * u) + 1.0f) + start;
}

float EasingCurvesUtil::linear(float start, float end, float value) {
    return start + (end - start) * Clamp01(value);
}

float EasingCurvesUtil::spring(float start, float end, float value) {
    // Clamping also keeps rest from going negative, where the fractional power below would give
    // NaN.
    const float p = Clamp01(value);
    const float rest = 1.0f - p;
    // A fading sine is added to p and the sum scaled by up to 2.2, which overshoots: p = 0.5 gives
    // about 1.05. At p = 1 rest is 0, both extras vanish and the result is end.
    const float y = (std::sin(p * kPi * (0.2f + 2.5f * p * p * p)) * std::pow(rest, 2.2f) + p) * (1.0f + 1.2f * rest);
    return start + (end - start) * y;
}

float EasingCurvesUtil::easeInBounce(float start, float end, float value) {
    const float c = end - start;
    // Plays the out bounce backwards from a zero start, then subtracts it from the range. Value 0
    // asks for the bounce at 1, which is c, and so yields start.
    return c - easeOutBounce(0.0f, c, 1.0f - value) + start;
}

float EasingCurvesUtil::easeOutBounce(float start, float end, float value) {
    const float c = end - start;
    // Four parabolas touch the full range where they meet. Their low points after the first are
    // 0.75, 0.9375 and 0.984375, so the gaps shrink fourfold: 1/4, 1/16, 1/64.
    if (value < 1.0f / 2.75f)
        return c * (kBounce * value * value) + start;
    if (value < 2.0f / 2.75f) {
        const float u = value - 1.5f / 2.75f;
        return c * (kBounce * u * u + 0.75f) + start;
    }
    // Compared at double precision: 2.5/2.75 has no exact float, and the shape was drawn from it.
    if (static_cast<double>(value) < 2.5 / 2.75) {
        const float u = value - 2.25f / 2.75f;
        return c * (kBounce * u * u + 0.9375f) + start;
    }
    const float u = value - 2.625f / 2.75f;
    return c * (kBounce * u * u + 0.984375f) + start;
}

float EasingCurvesUtil::easeInOutBounce(float start, float end, float value) {
    const float c = end - start;
    // Each half runs a whole bounce at half size. Value 0.25 asks for the bounce at 0.5, 0.765625,
    // and gives (1 - 0.765625) / 2, about 0.117 of the range.
    if (value < 0.5f)
        return (c - easeOutBounce(0.0f, c, 1.0f - value * 2.0f)) / 2.0f + start;
    return easeOutBounce(0.0f, c, value * 2.0f - 1.0f) / 2.0f + c / 2.0f + start;
}

float EasingCurvesUtil::easeInBack(float start, float end, float value) {
    // The bracket is negative until value reaches about 0.63, so the result first moves away from
    // end: at 0.5 it is about 0.088 of the range behind start.
    return (end - start) * value * value * (kBackPullPlusOne * value - kBackPull) + start;
}

float EasingCurvesUtil::easeOutBack(float start, float end, float value) {
    const float u = value - 1.0f;
    return (end - start) * (u * u * (kBackPullPlusOne * u + kBackPull) + 1.0f) + start;
}

float EasingCurvesUtil::easeInOutBack(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (w < 1.0f)
        return c / 2.0f * (w * w * (kBackInOutPullPlusOne * w - kBackInOutPull)) + start;
    const float u = w - 2.0f;
    return c / 2.0f * (u * u * (kBackInOutPullPlusOne * u + kBackInOutPull) + 2.0f) + start;
}

float EasingCurvesUtil::easeInElastic(float start, float end, float value) {
    const float c = end - start;
    // Both ends are returned outright because the formula leaves a residue at value 0, about
    // 0.0005 of the range.
    if (value == 0.0f)
        return start;
    if (value == 1.0f)
        return start + c;
    const float u = value - 1.0f;
    return -(c * Exp2(10.0f * u) * ElasticWave(u)) + start;
}

float EasingCurvesUtil::easeOutElastic(float start, float end, float value) {
    const float c = end - start;
    if (value == 0.0f)
        return start;
    // Here the residue is at value 1, where the decay is still 1/1024 and the wave 0.5.
    if (value == 1.0f)
        return start + c;
    return c * Exp2(-10.0f * value) * ElasticWave(value) + c + start;
}

float EasingCurvesUtil::easeInOutElastic(float start, float end, float value) {
    const float c = end - start;
    const float w = value * 2.0f;
    if (value == 0.0f)
        return start;
    if (w == 2.0f)
        return start + c;
    // u is 0 at the midpoint, where the wave is -1 and both branches give half the range.
    const float u = w - 1.0f;
    if (w < 1.0f)
        return -0.5f * (c * Exp2(10.0f * u) * ElasticWave(u)) + start;
    return c * Exp2(-10.0f * u) * ElasticWave(u) * 0.5f + c + start;
}

// Interpolates degrees the short way round, correcting by one turn at most, so the inputs should
// lie within the same turn. The result is not wrapped: 350 to 10 goes up to 370, and 10 to 350
// goes down to -10. A gap of exactly 180 is taken directly.
float EasingCurvesUtil::clerp(float start, float end, float value) {
    constexpr float kTurn = 360.0f;
    constexpr float kHalfTurn = 180.0f;
    const float d = end - start;
    if (d < -kHalfTurn)
        return start + (kTurn - start + end) * value;
    if (d > kHalfTurn)
        return start - (kTurn - end + start) * value;
    return start + d * value;
}

// Returns an offset to add to a resting value. The sine has a period of 0.3 and decays from the
// outset, so amplitude is not reached: at 0.075 an amplitude of 10 gives about 5.9. Value 1 is
// forced to 0 because the sine is mid-swing there.
float EasingCurvesUtil::punch(float amplitude, float value) {
    if (value == 0.0f || value == 1.0f)
        return 0.0f;
    return amplitude * Exp2(-10.0f * value) * std::sin(value * kTwoPi / kElasticPeriod);
}

} // namespace Zarn

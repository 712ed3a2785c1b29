/*
 * Implements scalar float helpers that build on one another. Repeat wraps a value, DeltaAngle uses
 * it to find the shorter turn, and the angle forms of Lerp, MoveTowards and SmoothDamp add that
 * turn to the starting angle and go on as with plain numbers. The roundings that return an int
 * pass through ToIntTruncated, which deals with values no int can hold. Nothing is stored between
 * calls; SmoothDamp's velocity lives with the caller.
 */
#include "engine/math/mathf.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// The smallest smoothing time; shorter ones would divide by nearly nothing.
constexpr float kMinSmoothTime = 0.0001f;
constexpr float kRelativeTolerance = 1e-6f;

} // namespace

// Not-a-number fails both comparisons and comes back unchanged.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

float Mathf::Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float Mathf::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

// a may be the larger end: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target once it is within one step prevents overshoot and jitter around it. A
    // negative maxDelta never meets this test and moves away from the target.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
    // Repeat brings the difference into 0..360, and anything over half a turn becomes a negative
    // turn. From 350 to 10: -340 wraps to 20. From 10 to 350: 340 becomes -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within one step the target is returned as given; otherwise the result continues from current
    // without wrapping. From 350 toward 10 by at most 15 gives 365, not 5.
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::Repeat(float t, float length) {
    // Because floor rounds down, negative input wraps upward: t = -1 with length 3 gives -1 + 3 =
    // 2. The clamp catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // One full bounce takes twice the length. With length 3, t = 5 stays 5 and gives 3 - 2 = 1, on
    // the way back down.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The closed form of a critically damped spring, with the exponential replaced by its
    // rational approximation, which is stable for any step.
    smoothTime = std::fmax(kMinSmoothTime, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Kept because target is moved below when the gap is limited, while the final check needs the
    // caller's own goal.
    const float goal = target;
    // Speed is limited by limiting the gap the spring sees: maxSpeed 10 and smoothTime 0.5 allow a
    // gap of 5. An infinite maxSpeed leaves the gap as it is.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the goal: stop on it instead.
    if ((goal - current > 0.0f) == (output > goal)) {
        // Reached when output is above a goal approached from below, or no longer above one
        // approached from above. Clearing the velocity lets the next call start at rest.
        output = goal;
        velocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                             float deltaTime) {
    // Restates the target next to current, so 350 toward 10 aims at 370. The result can therefore
    // leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, maxSpeed, deltaTime);
}

float Mathf::SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDampAngle(current, target, velocity, smoothTime, kInfinity, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The second term matters near zero: for two zeros the relative tolerance is 0, and the strict
    // comparison would call them different.
    return std::fabs(b - a) < std::fmax(kRelativeTolerance * std::fmax(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float Mathf::Round(float value) {
    // Follows the floating-point rounding mode, by default halves to even: 2.5 gives 2 and 3.5
    // gives 4.
    return std::nearbyint(value);
}

int Mathf::RoundToInt(float value) {
    return ToIntTruncated(std::nearbyint(value));
}

int Mathf::FloorToInt(float value) {
    return ToIntTruncated(std::floor(value));
}

int Mathf::CeilToInt(float value) {
    return ToIntTruncated(std::ceil(value));
}

float Mathf::Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

int Mathf::ToIntTruncated(float value) {
    // 2^31 is exact in a float; anything at or beyond it (or NaN) has no int.
    constexpr float kLimit = 2147483648.0f;
    // Written as a negated range test so that not-a-number, which fails every comparison, also
    // lands here. The cast below would be undefined for such values. -2^31 itself is turned away
    // too, but INT_MIN is the same number.
    if (!(value > -kLimit && value < kLimit))
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace engine

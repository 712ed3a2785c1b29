#pragma once

#include <limits>

namespace engine {

/// Scalar helpers in 32-bit floats: clamping, blending, angles on the 0..360 circle, rounding and
/// the critically damped smoothing that flight, cameras and AI use every frame.
///
/// Angles are in degrees. Conversions to integers round as the game's numbers do (halves to
/// even) and never fault: not-a-number and values beyond the 32-bit range give INT_MIN.
class Mathf {
public:
    static constexpr float kPi = 3.14159274f;
    static constexpr float kDeg2Rad = 0.0174532924f;
    static constexpr float kRad2Deg = 57.2957802f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    /// The smallest positive float; the floor of `Approximately`'s tolerance.
    static constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    /// a + (b − a)·t with t clamped to 0..1.
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    /// Where `value` lies from a to b, clamped to 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);

    /// The shortest signed difference from `current` to `target`, in (−180, 180].
    static float DeltaAngle(float current, float target);
    /// Blends two angles along the shorter way round; t clamped to 0..1.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    /// t wrapped into 0..length (length excluded, but float rounding may reach it).
    static float Repeat(float t, float length);
    /// t bouncing between 0 and length.
    static float PingPong(float t, float length);
    /// Hermite blend from `from` to `to`, easing in and out; t clamped to 0..1.
    static float SmoothStep(float from, float to, float t);

    /// Critically damped smoothing of `current` toward `target` over `deltaTime`. `velocity` is
    /// the caller's, kept between frames; `smoothTime` is about the time to reach the target
    /// (at least 0.0001); `maxSpeed` limits the rate. The result never passes the target.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                            float deltaTime);
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
    /// `SmoothDamp` of an angle, toward `target` by the shorter direction.
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                                 float deltaTime);
    static float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

    /// True when a and b differ by less than one part in a million of the larger (or are both tiny).
    static bool Approximately(float a, float b);
    /// To the nearest whole number, halves to even.
    static float Round(float value);
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    /// 1 for zero and above, −1 below.
    static float Sign(float value);
    /// A float to an int, truncated; INT_MIN where the value has no int (never undefined).
    static int ToIntTruncated(float value);
};

} // namespace engine

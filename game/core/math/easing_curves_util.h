#pragma once

namespace Zarn {

/// The easing shapes that flight controls, cameras, labels, pages and the campaign map take from
/// their configuration. Each maps a progress `value` (normally elapsed time over duration, 0 to 1)
/// to a value from `start` to `end`; none takes a duration.
///
/// Only `linear` and `spring` clamp the progress; the others extrapolate beyond 0..1, and the
/// circular ones give not-a-number there. The member names and values of `EaseType` are read from
/// configuration texts, so they stay as they are.
class EasingCurvesUtil {
public:
    enum class EaseType : int {
        easeInQuad = 0,
        easeOutQuad = 1,
        easeInOutQuad = 2,
        easeInCubic = 3,
        easeOutCubic = 4,
        easeInOutCubic = 5,
        easeInQuart = 6,
        easeOutQuart = 7,
        easeInOutQuart = 8,
        easeInQuint = 9,
        easeOutQuint = 10,
        easeInOutQuint = 11,
        easeInSine = 12,
        easeOutSine = 13,
        easeInOutSine = 14,
        easeInExpo = 15,
        easeOutExpo = 16,
        easeInOutExpo = 17,
        easeInCirc = 18,
        easeOutCirc = 19,
        easeInOutCirc = 20,
        linear = 21,
        spring = 22,
        easeInBounce = 23,
        easeOutBounce = 24,
        easeInOutBounce = 25,
        easeInBack = 26,
        easeOutBack = 27,
        easeInOutBack = 28,
        easeInElastic = 29,
        easeOutElastic = 30,
        easeInOutElastic = 31,
        /// Reachable only by name: `Easing` treats it as `linear`.
        punch = 32,
    };

    /// The function that `easeType` names; `linear` for any value outside 0..31.
    static float Easing(float start, float end, float value, EaseType easeType);

    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float linear(float start, float end, float value);
    /// Overshoots `end` and settles on it exactly at progress 1.
    static float spring(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);

    /// An angle in degrees blended the short way round the circle; not wrapped back into 0..360
    /// (350 to 10 at one half gives 360).
    static float clerp(float start, float end, float value);
    /// A decaying shake offset of `amplitude`; 0 at progress 0 and 1.
    static float punch(float amplitude, float value);
};

} // namespace Zarn

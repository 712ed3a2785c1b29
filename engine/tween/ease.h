#pragma once

#include <cstdint>

namespace engine {

/// The shapes a tween's progress can follow from 0 to 1. `Custom` means the tween's own curve.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Custom,
};

/// Evaluates the standard easing shapes. Each maps 0 to 0 and 1 to 1; back and elastic shapes
/// overshoot in between.
class Easing {
public:
    /// What a tween follows when nobody chose: a quick start that settles gently.
    static constexpr Ease kDefault = Ease::OutQuad;
    static constexpr float kDefaultOvershoot = 1.70158f;
    static constexpr float kDefaultPeriod = 0.3f;

    /// Progress at `t` (0..1). `overshoot` shapes back eases; `period` elastic ones. `Custom`
    /// reads as linear here.
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = kDefaultPeriod);
};

} // namespace engine

/*
 * Supplies the default lean response, where input 0.25 yields 0.25, as both inner tangents are 1.
 */
#include "game/battle/flight/fly_ctl_params.h"

namespace Zarn {

FlyCtlParams::FlyCtlParams() : SX(LinearCurve()) {}

engine::AnimationCurve FlyCtlParams::LinearCurve() {
    return engine::AnimationCurve({engine::Keyframe{0.0f, 0.0f, 0.0f, 1.0f}, engine::Keyframe{1.0f, 1.0f, 1.0f, 0.0f}});
}

} // namespace Zarn

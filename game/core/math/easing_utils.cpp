#include "game/core/math/easing_utils.h"

namespace Zarn {

float EasingUtils::Easing(float start, float end, float value, EaseType easeType) {
    // The two enumerations share their values 0 to 31; anything else is linear in both.
    return EasingCurvesUtil::Easing(start, end, value, static_cast<EasingCurvesUtil::EaseType>(easeType));
}

} // namespace Zarn

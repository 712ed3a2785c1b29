/*
 * Keeps slider values on whole-number steps and inside the range. Set runs each value through
 * ClampValue before handing it to the base class, and changing the step sends the current value
 * down the same path.
 */
#include "game/ui/widgets/text/custom_slider.h"

#include <algorithm>
#include <cmath>

namespace Zarn::CustomUI {

void CustomSlider::SetWholeNumberStep(int step) {
    m_WholeNumberStep = step;
    Set(GetValue(), false);
}

void CustomSlider::Set(float value, bool sendCallback) {
    Slider::Set(ClampValue(value), sendCallback);
}

float CustomSlider::ClampValue(float value) const {
    float v = value;
    if (GetWholeNumbers()) {
        v = std::nearbyint(v); // halves to the even neighbour
        if (m_WholeNumberStep >= 2) {
            const float step = static_cast<float>(m_WholeNumberStep);
            const float r = std::fmod(v, step);
            const float whole = std::trunc(v / step);
            if (r >= 5)
                v = step * (whole + 1);
            else if (r > 0)
                v = step * whole;
        }
    }
    // The range wins over the step: with step 10 and a maximum of 25, 26 becomes 30 and then 25.
    return std::clamp(v, GetMinValue(), GetMaxValue());
}

} // namespace Zarn::CustomUI

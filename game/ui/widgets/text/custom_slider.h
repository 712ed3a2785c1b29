#pragma once

#include "engine/ui/slider.h"

namespace Zarn::CustomUI {

/// The engine's slider with an optional whole-number step: with whole numbers and a step of 2
/// or more, values are rounded to a multiple of the step (a remainder of 5 or more rounds up).
class CustomSlider : public engine::Slider {
public:
    int WholeNumberStep() const { return m_WholeNumberStep; }
    /// Stores the step and applies the current value again, without the value-changed event.
    void SetWholeNumberStep(int step);

protected:
    void Set(float value, bool sendCallback) override;
    float ClampValue(float value) const override;

private:
    int m_WholeNumberStep = 0;
};

} // namespace Zarn::CustomUI

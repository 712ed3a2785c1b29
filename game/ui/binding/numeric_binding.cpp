/*
 * Carries numbers between a model property and a control, with an optional step that maps them to
 * a fraction of a range. A change reads the property in `OnChange` and reaches `ApplyNewValue`;
 * the bounded variant refreshes its bounds there before converting. The way back goes through
 * `SliderToData` and `SetValue`.
 */
#include "game/ui/binding/numeric_binding.h"

#include <cmath>
#include <limits>

namespace Zarn {

void NumericBinding::Bind() {
    _property = FillNumericProperties(Path, ProcessedPath);
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void NumericBinding::Unbind() {
    Unsubscribe(_property);
}

void NumericBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    // The value is read now, into the closure, so it is the one current at the change.
    ApplyOnMainThread([this, value = GetValue()] { ApplyNewValue(value); });
}

void NumericBinding::SetValue(double value) {
    WriteBack([&] { SetNumericValue(_property.Get(), value); });
}

void CustomBoundsNumericBinding::Bind() {
    NumericBinding::Bind();
    if (!MinPath.empty()) {
        _minProperty = FillNumericProperties(MinPath, {});
        Subscribe(_minProperty.Get());
    }
    if (!MaxPath.empty()) {
        _maxProperty = FillNumericProperties(MaxPath, {});
        Subscribe(_maxProperty.Get());
    }
}

void CustomBoundsNumericBinding::Unbind() {
    NumericBinding::Unbind();
    Unsubscribe(_minProperty);
    Unsubscribe(_maxProperty);
}

double CustomBoundsNumericBinding::DataToSlider(double data) const {
    const double range = Max - Min;
    // No positive double is smaller than `denorm_min`, so the test holds only for a range of
    // exactly 0 and prevents a division by it. With bounds 10 and 20, 15 gives 0.5 and 25 gives
    // 1.5.
    return std::fabs(range) < std::numeric_limits<double>::denorm_min() ? 0.0 : (data - Min) / range;
}

double CustomBoundsNumericBinding::SliderToData(double fraction) const {
    const double range = Max - Min;
    return std::fabs(range) < std::numeric_limits<double>::denorm_min() ? 0.0 : Min + range * fraction;
}

void CustomBoundsNumericBinding::SetCustomBoundsNumericValue(double fraction) {
    SetValue(SliderToData(fraction));
}

void CustomBoundsNumericBinding::ApplyNewValue(double value) {
    // The bounds come first because the conversion below uses them. A bound without a path keeps
    // the value set in its field.
    if (!MaxPath.empty())
        Max = GetNumericValue(_maxProperty.Get());
    if (!MinPath.empty())
        Min = GetNumericValue(_minProperty.Get());
    ApplyNewCustomBoundsValue(DataToSlider(value));
}

} // namespace Zarn

/*
 * Reduces a bound property to one bool and, for the plain flag check, writes a control's bool
 * back. Binding finds the property and subscribes to it; a change notice then evaluates the check
 * and hands the result to the derived class, at once or through the main-thread dispatcher. After
 * unbinding, evaluation falls back to the default value.
 */
#include "game/ui/binding/boolean_binding.h"

#include "game/ui/binding/model_view.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Zarn {
namespace {

bool Accepted(const PropertyBase* property) {
    return dynamic_cast<const Property<bool>*>(property) != nullptr || BaseBinding::IsTextLike(property);
}

// 3.9 gives 3 and -3.9 gives -3; NaN, infinities and values beyond the 32-bit range, such as 3e9,
// give the smallest int. The range is tested first because casting such a double is undefined
// behaviour.
std::int32_t TruncateToInt(double value) {
    if (!std::isfinite(value) || value >= 2147483648.0 || value <= -2147483649.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(value));
}

} // namespace

void BooleanBinding::Bind() {
    // A copy, because GetModelView takes the leading '/' marks off its argument and `Path` must
    // keep them for the next bind.
    std::string path = Path;
    Zarn::ModelView* modelView = GetModelView(path);
    if (modelView == nullptr)
        return;
    PropertyBase* found = modelView->FindProperty(path, ProcessedPath);
    // A property of a kind the checks cannot use is treated as missing.
    _property = Accepted(found) ? found : nullptr;
    IsPropertyFound = _property.Get() != nullptr;
    Subscribe(_property.Get());
}

void BooleanBinding::Unbind() {
    Unsubscribe(_property);
}

bool BooleanBinding::Evaluate() const {
    bool result = DefaultValue;
    if (_property.Get() != nullptr) {
        const auto* flag = dynamic_cast<const Property<bool>*>(_property.Get());
        const auto* text = dynamic_cast<const Property<std::string>*>(_property.Get());
        const auto* whole = dynamic_cast<const Property<std::int32_t>*>(_property.Get());
        const double number = GetNumericValue(_property.Get());
        switch (CheckType) {
        case CHECK_TYPE::Boolean:
            if (flag != nullptr)
                result = flag->Value;
            break;
        case CHECK_TYPE::EqualToString:
            if (text != nullptr)
                result = text->IsNull() ? false : text->Value == StringReference;
            break;
        case CHECK_TYPE::IsEmpty:
            if (text != nullptr)
                result = text->IsNull() || text->Value.empty();
            break;
        case CHECK_TYPE::IsEven:
            // The lowest bit also works for negative numbers: -4 is even and -3 is odd.
            if (whole != nullptr)
                result = (whole->Value & 1) == 0;
            break;
        case CHECK_TYPE::EqualToReference:
            // The tolerance is the smallest positive float, about 1.4e-45, so in practice the
            // numbers must be exactly equal.
            result = std::fabs(number - Reference) < std::numeric_limits<float>::denorm_min();
            break;
        case CHECK_TYPE::GreaterThanReference:
            result = number > Reference;
            break;
        case CHECK_TYPE::LessThanReference:
            result = number < Reference;
            break;
        case CHECK_TYPE::Between:
            // Both bounds are exclusive: with 1 and 5, the value 5 gives false.
            result = number > ReferenceMin && number < ReferenceMax;
            break;
        case CHECK_TYPE::BitTrue: {
            // Bit 31 is the sign: masked into a negative number it never counts as set.
            const std::int32_t value = TruncateToInt(number);
            // The mask keeps the shift within 0 to 31, so a Reference of 33 tests bit 1. For the
            // value 6 that is 6 & 2 = 2, hence true.
            const std::int32_t bit = TruncateToInt(Reference) & 31;
            result = (value & static_cast<std::int32_t>(1u << bit)) > 0;
            break;
        }
        }
    }
    // The default is inverted as well: with `DefaultValue` false and `Invert` set, a missing
    // property gives true.
    return result != Invert;
}

void BooleanBinding::OnChange(bool forceChange) {
    if (IgnoreChanges && !forceChange)
        return;
    // The value is computed here and not when a queued update runs, so the control gets the state
    // at the time of the notice.
    ApplyOnMainThread([this, value = Evaluate()] { ApplyNewValue(value); });
}

void BooleanBinding::ApplyInputValue(bool input) {
    if (CheckType != CHECK_TYPE::Boolean)
        return;
    // Undoes the inversion made by Evaluate: with `Invert` set, an input of true stores false,
    // which then shows as true again.
    if (auto* flag = dynamic_cast<Property<bool>*>(_property.Get()))
        flag->SetValue(input != Invert, false);
}

} // namespace Zarn

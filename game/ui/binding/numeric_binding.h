#pragma once

#include "game/ui/binding/single_binding.h"

#include <string>

namespace Zarn {

/// Shows any numeric property as a double, and writes a double back in the property's own type.
class NumericBinding : public SingleBinding {
public:
    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;

    /// 0 when unbound.
    double GetValue() const { return GetNumericValue(_property.Get()); }
    void SetValue(double value);

protected:
    virtual void ApplyNewValue(double value) = 0;

    BoundMember<PropertyBase> _property;
};

/// A number shown as a fraction of [`Min`, `Max`]; either bound may follow a property of its own,
/// whose change also redraws. Nothing is clamped: the controls clamp where they must.
class CustomBoundsNumericBinding : public NumericBinding {
public:
    double Max = 1.0;
    std::string MaxPath;
    double Min = 0.0;
    std::string MinPath;

    void Bind() override;
    void Unbind() override;

    /// 0 for equal bounds.
    double DataToSlider(double data) const;
    double SliderToData(double fraction) const;
    /// A fraction from the control into the model, by the bounds last read.
    void SetCustomBoundsNumericValue(double fraction);

protected:
    void ApplyNewValue(double value) override;
    virtual void ApplyNewCustomBoundsValue(double fraction) = 0;

private:
    BoundMember<PropertyBase> _maxProperty;
    BoundMember<PropertyBase> _minProperty;
};

} // namespace Zarn

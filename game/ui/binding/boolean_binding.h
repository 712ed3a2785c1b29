#pragma once

#include "game/ui/binding/single_binding.h"

#include <string>

namespace Zarn {

/// Shows a property as true or false: a flag as it is, a text compared or tested for emptiness,
/// a number compared with a reference, tested for evenness or for one bit. A missing property,
/// or one the check does not read, gives `DefaultValue`; `Invert` turns the result round, and a
/// control's input round before it is stored.
class BooleanBinding : public SingleBinding {
public:
    enum class CHECK_TYPE {
        Boolean = 0,
        EqualToReference = 1,
        GreaterThanReference = 2,
        LessThanReference = 3,
        Between = 4,
        EqualToString = 5,
        IsEmpty = 6,
        IsEven = 7,
        BitTrue = 8,
    };

    CHECK_TYPE CheckType = CHECK_TYPE::Boolean;
    bool DefaultValue = false;
    bool Invert = false;
    double Reference = 0.0;
    double ReferenceMax = 0.0;
    double ReferenceMin = 0.0;
    std::string StringReference;

    void Bind() override;
    void Unbind() override;
    void OnChange(bool forceChange) override;

    /// The value the check gives now, `Invert` applied.
    bool Evaluate() const;
    /// A control's input into a flag property; only for the `Boolean` check. The caller sets
    /// `IgnoreChanges` around it.
    void ApplyInputValue(bool input);

protected:
    virtual void ApplyNewValue(bool value) = 0;

private:
    BoundMember<PropertyBase> _property;
};

} // namespace Zarn

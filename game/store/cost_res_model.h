#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// One resource row of a price or a shortfall: its icon, amount and drawing scale, and whether the
/// player holds it. The pages that list it set all four.
class CostResModel : public ItemContext {
public:
    CostResModel();

    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(const std::string& value) { _privateIconProperty.SetValue(value); }
    std::int32_t Val() const { return _privateValProperty.Value; }
    void SetVal(std::int32_t value) { _privateValProperty.SetValue(value); }
    engine::Vector3 Scale() const { return _privateScaleProperty.Value; }
    void SetScale(engine::Vector3 value) { _privateScaleProperty.SetValue(value); }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    void SetMoneyEnough(bool value) { _privateMoneyEnoughProperty.SetValue(value); }

private:
    Property<std::string> _privateIconProperty;
    IntProperty _privateValProperty;
    Vector3Property _privateScaleProperty;
    BoolProperty _privateMoneyEnoughProperty;
};

} // namespace Zarn

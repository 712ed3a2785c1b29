#pragma once

#include "game/store/res_cost.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace Zarn {

/// A price as a page shows it: the resource's icon, the amount, and white when the player can pay
/// it or red when not. The colour is worked out when `Refresh` runs, not as the holding changes.
class CostItem : public Context {
public:
    /// The cost "gold" 0, which is always affordable.
    CostItem();
    explicit CostItem(ResCost cost);
    CostItem(std::string costType, std::int32_t costValue);

    const ResCost& Cost() const { return _cost; }
    void Refresh();
    void Refresh(const ResCost& cost);
    /// Shows or hides the icon and the whole price together.
    void SetIconActive(bool active);

    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    void SetCostIcon(const std::string& value) { _privateCostIconProperty.SetValue(value); }
    std::string CostValue() const { return _privateCostValueProperty.Value; }
    void SetCostValue(const std::string& value) { _privateCostValueProperty.SetValue(value); }
    engine::Color CostColor() const { return _privateCostColorProperty.Value; }
    void SetCostColor(engine::Color value) { _privateCostColorProperty.SetValue(value); }
    bool CostIconActive() const { return _privateCostIconActiveProperty.Value; }
    void SetCostIconActive(bool value) { _privateCostIconActiveProperty.SetValue(value); }
    bool CostActive() const { return _privateCostActiveProperty.Value; }
    void SetCostActive(bool value) { _privateCostActiveProperty.SetValue(value); }
    /// Whether the player can pay the price now, diamonds covering what another resource lacks.
    bool CanPay() const { return _privateCanPayProperty.Value; }
    /// Whether the player holds the price in its own resource: the price is white, not red. The
    /// action beside it is lit only then; short of it, a tap leads to the shortfall.
    bool HasEnough() const { return _privateHasEnoughProperty.Value; }

private:
    ResCost _cost;
    Property<std::string> _privateCostIconProperty;
    Property<std::string> _privateCostValueProperty;
    ColorProperty _privateCostColorProperty;
    BoolProperty _privateCostIconActiveProperty;
    BoolProperty _privateCostActiveProperty;
    BoolProperty _privateCanPayProperty;
    BoolProperty _privateHasEnoughProperty;
};

} // namespace Zarn

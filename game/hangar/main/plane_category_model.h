#pragma once

#include "game/planes/catalogue/plane_category.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One category tab of the main hangar page: its name, whether it is chosen, and the count of
/// planes in it the player has not looked at yet.
class PlaneCategoryModel : public Zarn::ItemContext {
public:
    Zarn::PlaneCategory category = Zarn::PlaneCategory::C;
    std::int32_t planeCount = 0;

    bool Selected() const { return _privateSelectedProperty.Value; }
    void SetSelected(bool value) { _privateSelectedProperty.SetValue(value); }
    std::string Label() const { return _privateLabelProperty.Value; }
    void SetLabel(std::string value) { _privateLabelProperty.SetValue(std::move(value)); }
    std::string SubscriptIcon() const { return _privateSubscriptIconProperty.Value; }
    void SetSubscriptIcon(std::string value) { _privateSubscriptIconProperty.SetValue(std::move(value)); }
    std::int32_t SubscriptValue() const { return _privateSubscriptValueProperty.Value; }
    void SetSubscriptValue(std::int32_t value) {
        _privateSubscriptValueProperty.SetValue(value);
        _privateHasSubscriptProperty.SetValue(value > 0);
    }

private:
    Zarn::BoolProperty _privateSelectedProperty;
    Zarn::Property<std::string> _privateLabelProperty;
    Zarn::Property<std::string> _privateSubscriptIconProperty;
    Zarn::IntProperty _privateSubscriptValueProperty;
    Zarn::BoolProperty _privateHasSubscriptProperty;
};

} // namespace ZarnGUI

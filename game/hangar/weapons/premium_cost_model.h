#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// A prototype module on the premium tab: one cost of a premium's price, or one kind of module
/// the player holds (`costType` set), whose tap explains the module in a bubble.
class PremiumCostModel : public Zarn::ItemContext {
public:
    std::string costType;

    void Click() override;

    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(const std::string& value) { _privateIconProperty.SetValue(value); }
    std::string Val() const { return _privateValProperty.Value; }
    void SetVal(const std::string& value) { _privateValProperty.SetValue(value); }
    engine::Color ValColor() const { return _privateValColorProperty.Value; }
    void SetValColor(engine::Color value) { _privateValColorProperty.SetValue(value); }
    /// Whether the amount shows in the red of a missing cost; the template colours by it.
    bool IsShort() const { return _privateIsShortProperty.Value; }
    void SetIsShort(bool value) { _privateIsShortProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateValProperty;
    Zarn::ColorProperty _privateValColorProperty;
    Zarn::BoolProperty _privateIsShortProperty;
};

} // namespace ZarnGUI

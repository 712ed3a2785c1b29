#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One currency of a page's currency bar: which resource, its coin and the amount held.
class EconomyModel : public Zarn::ItemContext {
public:
    /// "gold" or "diamond".
    std::string ResId;

    void Init(std::string resId);
    /// Reads the amount held again.
    void RefreshVal();
    std::string Icon() const { return _privateIconProperty.Value; }
    std::int32_t Val() const { return _privateValProperty.Value; }
    bool IsGold() const { return _privateIsGoldProperty.Value; }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::IntProperty _privateValProperty;
    Zarn::BoolProperty _privateIsGoldProperty;
};

} // namespace ZarnGUI

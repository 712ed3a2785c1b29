/*
 * Backs one list row with bindable properties: a single call replaces both texts and the
 * visibility flag, and the flag can also be cleared alone.
 */
#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One row of a chest's probabilities: what may come out and how likely it is.
class PropInfoItem : public Zarn::ItemContext {
public:
    std::string Name() const { return _privateNameProperty.Value; }
    std::string Prop() const { return _privatePropProperty.Value; }
    bool Visible() const { return _privateVisibleProperty.Value; }
    // Writes the three properties one after another, the flag last, so a row being shown already
    // has its new texts.
    void Set(std::string name, std::string prop, bool visible) {
        _privateNameProperty.SetValue(std::move(name));
        _privatePropProperty.SetValue(std::move(prop));
        _privateVisibleProperty.SetValue(visible);
    }
    // Touches the flag alone; both texts keep their last values until the next Set.
    void Hide() { _privateVisibleProperty.SetValue(false); }

private:
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privatePropProperty;
    Zarn::BoolProperty _privateVisibleProperty;
};

} // namespace ZarnGUI

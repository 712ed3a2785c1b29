#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One row of a chest's guaranteed blueprints: the class, its count, icon and colour.
class LeastBpItem : public Zarn::ItemContext {
public:
    std::string BpNum() const { return _privateBpNumProperty.Value; }
    std::string BpName() const { return _privateBpNameProperty.Value; }
    std::string BpIcon() const { return _privateBpIconProperty.Value; }
    engine::Color BpColor() const { return _privateBpColorProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }

    /// The guaranteed count of a plane class ("C", "B", "A" or "S").
    void SetUp(const std::string& category, int count);
    void SetActive(bool active) { _privateActiveProperty.SetValue(active); }

private:
    Zarn::Property<std::string> _privateBpNumProperty;
    Zarn::Property<std::string> _privateBpNameProperty;
    Zarn::Property<std::string> _privateBpIconProperty;
    Zarn::ColorProperty _privateBpColorProperty;
    Zarn::BoolProperty _privateActiveProperty;
};

} // namespace ZarnGUI

#pragma once

#include "game/planes/attributes/plane_attr_type.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One row of the plane information page's lists: an attribute's icon, name and value; a tap
/// explains the attribute.
class PlaneAttrModel : public Zarn::ItemContext {
public:
    Zarn::PlaneAttrType type = Zarn::PlaneAttrType::None;

    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(std::string value) { _privateIconProperty.SetValue(std::move(value)); }
    std::string Label() const { return _privateLabelProperty.Value; }
    void SetLabel(std::string value) { _privateLabelProperty.SetValue(std::move(value)); }
    std::string Value() const { return _privateValueProperty.Value; }
    void SetValue(std::string value) { _privateValueProperty.SetValue(std::move(value)); }
    /// 0 the normal colour, 1 the highlight.
    std::int32_t ValueColorIndex() const { return _privateValueColorIndexProperty.Value; }
    void SetValueColorIndex(std::int32_t value) { _privateValueColorIndexProperty.SetValue(value); }
    bool Visible() const { return _privateVisibleProperty.Value; }
    void SetVisible(bool value) { _privateVisibleProperty.SetValue(value); }

    /// The general bubble above the row with the attribute's name and what it does; the summary
    /// rows, which name no attribute, explain nothing.
    void OnTapItem();

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateLabelProperty;
    Zarn::Property<std::string> _privateValueProperty;
    Zarn::IntProperty _privateValueColorIndexProperty;
    Zarn::BoolProperty _privateVisibleProperty{true};
};

} // namespace ZarnGUI

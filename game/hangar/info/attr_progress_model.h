#pragma once

#include "game/planes/attributes/plane_attr_type.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <string>

namespace ZarnGUI {

/// One attribute bar: the attribute's icon and name, its gain as text, and two fills over the
/// attribute's reference range, the basic value and the value as the player has it. A tap
/// explains the value in a bubble.
class AttrProgressModel : public Zarn::ItemContext {
public:
    Zarn::PlaneAttrType type = Zarn::PlaneAttrType::None;

    /// Explains the value in a bubble above the bar.
    void Click() override;

    std::string Icon() const { return _privateIconProperty.Value; }
    void SetIcon(std::string value) { _privateIconProperty.SetValue(std::move(value)); }
    std::string AttrName() const { return _privateAttrNameProperty.Value; }
    void SetAttrName(std::string value) { _privateAttrNameProperty.SetValue(std::move(value)); }
    std::string AttrVal() const { return _privateAttrValProperty.Value; }
    void SetAttrVal(std::string value) { _privateAttrValProperty.SetValue(std::move(value)); }
    float BasicProgress() const { return _privateBasicProgressProperty.Value; }
    void SetBasicProgress(float value) { _privateBasicProgressProperty.SetValue(value); }
    float OwnProgress() const { return _privateOwnProgressProperty.Value; }
    void SetOwnProgress(float value) { _privateOwnProgressProperty.SetValue(value); }
    /// 0 normal, 1 a gain, 2 a loss.
    std::int32_t AttrValColorIndex() const { return _privateAttrValColorIndexProperty.Value; }
    void SetAttrValColorIndex(std::int32_t value) { _privateAttrValColorIndexProperty.SetValue(value); }

private:
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateAttrNameProperty;
    Zarn::Property<std::string> _privateAttrValProperty;
    Zarn::FloatProperty _privateBasicProgressProperty;
    Zarn::FloatProperty _privateOwnProgressProperty;
    Zarn::IntProperty _privateAttrValColorIndexProperty;
};

} // namespace ZarnGUI

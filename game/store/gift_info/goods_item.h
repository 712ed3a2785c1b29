#pragma once

#include "game/chests/reward_content_item.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One reward of a package as its contents page lists it: a plane's picture or the reward's icon,
/// its name in its colour and the amount; an equipment reward also names its effect.
class GoodsItem : public Zarn::ItemContext {
public:
    /// `equipNature` is an equipment nature, or below 0 for a piece whose nature is not fixed
    /// (its effect is then shown as a range).
    void SetUp(const Zarn::RewardContentItem& reward, std::int32_t equipNature);
    void SetActive(bool active) { _privateActiveProperty.SetValue(active); }
    void Click() override;
    void OnTapInfo();

    bool IsPlane() const { return _privateIsPlaneProperty.Value; }
    bool IsBox() const { return _privateIsBoxProperty.Value; }
    bool IsBp() const { return _privateIsBpProperty.Value; }
    std::string Category() const { return _privateCategoryProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    engine::Color NameColor() const { return _privateNameColorProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string FJIcon() const { return _privateFJIconProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }
    bool IsEquipment() const { return _privateIsEquipmentProperty.Value; }
    std::string EquipAttrName() const { return _privateEquipAttrNameProperty.Value; }
    std::string EquipAttr() const { return _privateEquipAttrProperty.Value; }

    std::string PlaneCode;
    std::int32_t ChestId = 0;

private:
    void SetUpEquipment(const std::string& equipmentId, std::int32_t nature);

    Zarn::BoolProperty _privateIsPlaneProperty;
    Zarn::BoolProperty _privateIsBoxProperty;
    Zarn::BoolProperty _privateIsBpProperty;
    Zarn::Property<std::string> _privateCategoryProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::ColorProperty _privateNameColorProperty{engine::Color::White()};
    Zarn::IntProperty _privateAmountProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateFJIconProperty;
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::BoolProperty _privateIsEquipmentProperty;
    Zarn::Property<std::string> _privateEquipAttrNameProperty;
    Zarn::Property<std::string> _privateEquipAttrProperty;
};

} // namespace ZarnGUI

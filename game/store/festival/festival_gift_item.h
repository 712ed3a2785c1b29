/*
 * Keeps what a store view shows for one festival package as bindable properties, on top of the
 * purchase item it inherits from. Control enters through SetUp, which names the package by primary
 * key and passes a free flag, and later through the two taps. The getters compute nothing: they
 * hand out the current Value of the matching property, so what a view reads is whatever was last
 * written there.
 */
#pragma once

#include "game/store/items/base_store_item.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

/// One package of the running festival: what it holds (chest, equipment, diamonds, gold, chips,
/// parts), its display factor and what is left of its purchase limit in this festival.
class FestivalGiftItem : public Zarn::BaseIAPItem {
public:
    using BaseIAPItem::SetUp;
    // Declaring a SetUp here would hide the overloads inherited from BaseIAPItem, so the
    // using-declaration above has to stay for them to remain callable on this class.
    void SetUp(std::int32_t primaryKey, bool hasFree);
    /// The package's contents page.
    void OnTapInfo();
    void Click() override;

    std::string ChestName() const { return _privateChestNameProperty.Value; }
    std::string RankName() const { return _privateRankNameProperty.Value; }
    std::int32_t Gold() const { return _privateGoldProperty.Value; }
    // Presence and quantity are separate properties for gold, parts, diamonds and XP. Nothing in
    // the types ties a flag to its number, so code that changes one must keep the other in step.
    bool HasGold() const { return _privateHasGoldProperty.Value; }
    bool HasParts() const { return _privateHasPartsProperty.Value; }
    bool HasDiamond() const { return _privateHasDiamondProperty.Value; }
    bool HasXP() const { return _privateHasXPProperty.Value; }
    std::int32_t XPNum() const { return _privateXPNumProperty.Value; }
    std::string PartsIcon() const { return _privatePartsIconProperty.Value; }
    std::int32_t PartsNum() const { return _privatePartsNumProperty.Value; }
    bool HasChest() const { return _privateHasChestProperty.Value; }
    bool HasEquipment() const { return _privateHasEquipmentProperty.Value; }
    std::string EquipmentName() const { return _privateEquipmentNameProperty.Value; }
    std::string EquipIcon() const { return _privateEquipIconProperty.Value; }
    std::int32_t Diamond() const { return _privateDiamondProperty.Value; }
    bool HasFree() const { return _privateHasFreeProperty.Value; }
    // Text here, unlike the float of the same name in FestivalPushPlaneItem, so the two are not
    // interchangeable in a binding or a calculation.
    std::string Scale() const { return _privateScaleProperty.Value; }
    bool CanBuy() const { return _privateCanBuyProperty.Value; }
    std::string LimitStr() const { return _privateLimitStrProperty.Value; }

private:
    Zarn::Property<std::string> _privateChestNameProperty;
    Zarn::Property<std::string> _privateRankNameProperty;
    Zarn::IntProperty _privateGoldProperty;
    Zarn::BoolProperty _privateHasGoldProperty;
    Zarn::BoolProperty _privateHasPartsProperty;
    Zarn::BoolProperty _privateHasDiamondProperty;
    Zarn::BoolProperty _privateHasXPProperty;
    Zarn::IntProperty _privateXPNumProperty;
    Zarn::Property<std::string> _privatePartsIconProperty;
    Zarn::IntProperty _privatePartsNumProperty;
    Zarn::BoolProperty _privateHasChestProperty;
    Zarn::BoolProperty _privateHasEquipmentProperty;
    Zarn::Property<std::string> _privateEquipmentNameProperty;
    Zarn::Property<std::string> _privateEquipIconProperty;
    Zarn::IntProperty _privateDiamondProperty;
    Zarn::BoolProperty _privateHasFreeProperty;
    Zarn::Property<std::string> _privateScaleProperty;
    Zarn::BoolProperty _privateCanBuyProperty;
    Zarn::Property<std::string> _privateLimitStrProperty;
};

} // namespace ZarnGUI

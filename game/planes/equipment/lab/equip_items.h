#pragma once

#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The line that names what a piece of equipment adds: "Speed +3%", twice the value while it is
/// being strengthened.
std::string EquipEffectLine(const Zarn::EquipmentRecordIndexDetail& detail, float modulus = 1.0f);

/// A list item that shows something for the plane the hangar shows now.
class BaseEquipment : public Zarn::ItemContext {
public:
    Zarn::EquipmentType equipType = Zarn::EquipmentType::none;
    /// The code of the plane the hangar shows; empty without a hangar.
    static std::string selectedPlane();
};

/// One piece of equipment: its icon on its rarity's plate, its name with its nature and its effect.
class EquipItem : public BaseEquipment {
public:
    void SetUp(const std::string& id, const Zarn::EquipmentRecordIndexDetail& detail);
    /// Hidden, but kept for the next refresh.
    void DeActive() { _privateActiveProperty.SetValue(false); }

    std::string EquipmentName() const { return _privateEquipmentNameProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string EquippedBKG() const { return _privateEquippedBKGProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    bool Active() const { return _privateActiveProperty.Value; }
    bool IsEmpty() const { return _privateIsEmptyProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    std::string EquipIdx() const { return _privateEquipIdxProperty.Value; }

protected:
    Zarn::Property<std::string> _privateEquipmentNameProperty;
    Zarn::Property<std::string> _privateAttrProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateEquippedBKGProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::BoolProperty _privateActiveProperty;
    Zarn::BoolProperty _privateIsEmptyProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    Zarn::Property<std::string> _privateEquipIdxProperty;
};

/// A piece in the storage; in the storage's selection mode it can be picked for recycling.
class OwnEquipItem : public EquipItem {
public:
    /// The storage tab decides what a tap means.
    void Click() override;
    bool IsSelect() const { return _privateIsSelectProperty.Value; }
    void SetIsSelect(bool value) { _privateIsSelectProperty.SetValue(value); }

private:
    Zarn::BoolProperty _privateIsSelectProperty;
};

/// A spare piece that fits the plane, offered on the installation tab.
class InstallEquipItem : public EquipItem {
public:
    /// Asks to fit it, at the plane's price; a plane that already carries the kind is told to
    /// take that piece off first.
    void OnTapInstall();
};

/// One rarity of the kind shown on the creation tab, with its price; a tap opens the creation
/// of that kind and rarity.
class EquipmentItem : public Zarn::ItemContext {
public:
    Zarn::EquipmentType equipmentType = Zarn::EquipmentType::none;
    Zarn::EquipmentRarity equipmentRarity = Zarn::EquipmentRarity::None;

    void Refresh(Zarn::EquipmentType type);
    void OnTapCreateEquipItem();

    bool Ability() const { return _privateAbilityProperty.Value; }
    std::string EquipmentLevel() const { return _privateEquipmentLevelProperty.Value; }
    std::string EquipmentPriceIcon() const { return _privateEquipmentPriceIconProperty.Value; }
    std::int32_t EquipmentPriceValue() const { return _privateEquipmentPriceValueProperty.Value; }
    engine::Color EquipmentPriceColor() const { return _privateEquipmentPriceColorProperty.Value; }
    std::string EquipmentIcon() const { return _privateEquipmentIconProperty.Value; }
    std::string BKG() const { return _privateBKGProperty.Value; }

private:
    Zarn::BoolProperty _privateAbilityProperty;
    Zarn::Property<std::string> _privateEquipmentLevelProperty;
    Zarn::Property<std::string> _privateEquipmentPriceIconProperty;
    Zarn::IntProperty _privateEquipmentPriceValueProperty;
    Zarn::ColorProperty _privateEquipmentPriceColorProperty;
    Zarn::Property<std::string> _privateEquipmentIconProperty;
    Zarn::Property<std::string> _privateBKGProperty;
};

} // namespace ZarnGUI

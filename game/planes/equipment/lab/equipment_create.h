#pragma once

#include "engine/base/value_list.h"
#include "game/planes/equipment/lab/equip_items.h"
#include "game/ui/binding/collection.h"
#include "game/ui/pages/abstract_page.h"

#include <array>

namespace ZarnGUI {

/// The laboratory's creation tab: one kind at a time, its three rarities with their prices, red
/// while the materials held fall short. It opens on the engine every time.
class Equipment_Create : public AbstractPage {
public:
    static constexpr std::array<Zarn::EquipmentType, 4> typeList{Zarn::EquipmentType::engine,
                                                                 Zarn::EquipmentType::armor, Zarn::EquipmentType::radar,
                                                                 Zarn::EquipmentType::crane};

    void OnTapTopBtn(engine::ValueList args);
    void OnTapEngine() { OnTapTopBtn(engine::ValueList{engine::Value(0)}); }
    void OnTapArmor() { OnTapTopBtn(engine::ValueList{engine::Value(1)}); }
    void OnTapRadar() { OnTapTopBtn(engine::ValueList{engine::Value(2)}); }
    void OnTapCrane() { OnTapTopBtn(engine::ValueList{engine::Value(3)}); }
    void ShowInfoPage();
    void Refresh();
    /// Says the storage is full, and offers the way to it.
    static void WarnEquipmentStorageFull();

    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }
    Zarn::Collection<EquipmentItem>& ItemList() { return _privateItemList; }

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::IntProperty _privateActiveIndexProperty;
    Zarn::Collection<EquipmentItem> _privateItemList;
};

} // namespace ZarnGUI

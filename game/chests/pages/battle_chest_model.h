#pragma once

#include "engine/scene/routine.h"
#include "game/chests/battle_chest.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ZarnGUI {

class PopPage_Chest;

/// One slot of the chest slots page: an extra slot for sale, an empty slot, a locked chest, a
/// chest whose timer runs, or one ready to open. A tap buys, opens or shows the chest's details.
class BattleChestModel : public Zarn::ItemContext {
public:
    /// The slot's display state: -1 not owned, 0 empty, 1 locked, 2 timing, 3 ready.
    static std::int32_t DisplayState(const Zarn::BattleChest* chest);

    bool Own() const { return _privateOwnProperty.Value; }
    std::string BgIcon() const { return _privateBgIconProperty.Value; }
    std::string ChestIcon() const { return _privateChestIconProperty.Value; }
    std::int32_t SlotPrice() const { return _privateSlotPriceProperty.Value; }
    std::int32_t ChestState() const { return _privateChestStateProperty.Value; }
    bool AnyCountdown() const { return _privateAnyCountdownProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string LeagueStr() const { return _privateLeagueStrProperty.Value; }
    /// The chest's own name, the card's title; where it came from is `LeagueStr`, under it.
    std::string ChestName() const { return _privateChestNameProperty.Value; }
    std::int32_t AdvancePrice() const { return _privateAdvancePriceProperty.Value; }
    bool AnimEnable() const { return _privateAnimEnableProperty.Value; }
    bool MoneyEnough() const { return _privateMoneyEnoughProperty.Value; }
    bool CanQueue() const { return _privateCanQueueProperty.Value; }
    bool IsCounting() const { return _privateIsCountingProperty.Value; }

    const std::string& SlotId() const { return _slotId; }
    std::shared_ptr<Zarn::BattleChest> Chest() const { return _chest; }

    void SetSlot(const std::string& slotId, std::int32_t slotPrice);
    /// Takes the slot's chest (none for an extra slot not owned) and shows it.
    void SetChest(std::shared_ptr<Zarn::BattleChest> chest, bool hasPrivilege, bool anyCountdown);
    /// Updates what a chest of an owned slot shows.
    void UpdateDisplay(bool hasPrivilege, bool anyCountdown);
    void SetAnimEnable(bool enable) { _privateAnimEnableProperty.SetValue(enable); }

    void Click() override;
    /// The page that handles purchases of the slot.
    PopPage_Chest* owner = nullptr;

private:
    std::string _slotId;
    std::shared_ptr<Zarn::BattleChest> _chest;

    Zarn::BoolProperty _privateOwnProperty;
    Zarn::Property<std::string> _privateBgIconProperty;
    Zarn::Property<std::string> _privateChestIconProperty;
    Zarn::IntProperty _privateSlotPriceProperty;
    Zarn::IntProperty _privateChestStateProperty;
    Zarn::BoolProperty _privateAnyCountdownProperty;
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateLeagueStrProperty;
    Zarn::Property<std::string> _privateChestNameProperty;
    Zarn::IntProperty _privateAdvancePriceProperty;
    Zarn::BoolProperty _privateAnimEnableProperty;
    Zarn::BoolProperty _privateMoneyEnoughProperty;
    Zarn::BoolProperty _privateCanQueueProperty;
    Zarn::BoolProperty _privateIsCountingProperty;
};

} // namespace ZarnGUI

/*
 * Declares the page that buys several pieces of equipment in one go: a count moved by the minus
 * and plus taps, a cost to show for it, and a result view fed with the ids of the new pieces. Both
 * taps go through one handler that takes a signed step, so the count is changed along a single
 * path. What the page shows sits in private properties, which outside code can read through the
 * getters but not write.
 */
#pragma once

#include "engine/base/value_list.h"
#include "game/planes/equipment/equipment_type.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// Creates one to ten pieces of a kind and rarity: the player picks the count (never more than
/// the storage has room for), pays the total through the spending flow, and then sees what the
/// server made. A purchase under way ignores further taps; one that fails or is cancelled frees
/// the button again.
class PopPage_BatchCreateEquipConfirmPage : public AbstractPage {
public:
    // Takes its step as the first entry of the list: minus hands in -1 and plus hands in 1, the
    // same form in which a bound control passes its arguments.
    void OnTapChuckChange(engine::ValueList args);
    void OnTapMinus() { OnTapChuckChange(engine::ValueList{engine::Value(-1)}); }
    void OnTapPlus() { OnTapChuckChange(engine::ValueList{engine::Value(1)}); }
    void OnTapPurchase();
    void OnTapClose() override;
    void DisplayResCost();
    // Takes a list, unlike the single-piece page, because one purchase can yield up to ten ids.
    void Refresh(const std::vector<std::string>& ids);
    bool Purchasing() const { return _purchasing; }

    std::string Title() const { return _privateTitleProperty.Value; }
    bool IsBuy() const { return _privateIsBuyProperty.Value; }
    std::string TabIcon() const { return _privateTabIconProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    std::string NatureIcon() const { return _privateNatureIconProperty.Value; }
    bool NatureIconActive() const { return _privateNatureIconActiveProperty.Value; }
    std::int32_t ChuckNum() const { return _privateChuckNumProperty.Value; }
    bool IsMax() const { return _privateIsMaxProperty.Value; }
    bool IsMin() const { return _privateIsMinProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    std::int32_t CostValue() const { return _privateCostValueProperty.Value; }
    std::string Name() const { return _privateNameProperty.Value; }
    bool IsEnough() const { return _privateIsEnoughProperty.Value; }
    bool IsNormalIcon() const { return _privateIsNormalIconProperty.Value; }
    std::string GotTips() const { return _privateGotTipsProperty.Value; }
    std::string Attr() const { return _privateAttrProperty.Value; }

protected:
    // Nothing is prepared at creation; the setup is left to OnBringIn.
    void OnCreate() override {}
    void OnBringIn() override;
    void OnFinishDismiss(bool destroyed) override;

private:
    Zarn::ResCost resCost;
    // Kind and rarity start as none, so they name nothing until they are set.
    Zarn::EquipmentType EquipmentType = Zarn::EquipmentType::none;
    Zarn::EquipmentRarity EquipmentRarity = Zarn::EquipmentRarity::None;
    bool _purchasing = false;
    // The count starts at the lower bound, so with these defaults a first step of -1 would leave
    // the range of 1 to 10.
    std::int32_t curNum = 1;
    std::int32_t minNum = 1;
    std::int32_t maxNum = 10;

    // Each property backs the getter that bears its name without the prefix.
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateIsBuyProperty;
    Zarn::Property<std::string> _privateTabIconProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::Property<std::string> _privateNatureIconProperty;
    Zarn::BoolProperty _privateNatureIconActiveProperty;
    Zarn::IntProperty _privateChuckNumProperty;
    Zarn::BoolProperty _privateIsMaxProperty;
    Zarn::BoolProperty _privateIsMinProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::BoolProperty _privateIsEnoughProperty;
    Zarn::BoolProperty _privateIsNormalIconProperty;
    Zarn::Property<std::string> _privateGotTipsProperty;
    Zarn::Property<std::string> _privateAttrProperty;
};

} // namespace ZarnGUI

/*
 * Declares a pop-up in which one chosen number drives the price and the new capacity on show. The
 * minus and plus taps both go through OnTapChuckChange, which keeps the number within its limits,
 * and DisplayCost then renews the properties that the getters read.
 */
#pragma once

#include "engine/base/value_list.h"
#include "game/store/res_cost.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Buys places in the equipment storage with diamonds, a chosen number at a time, up to the
/// largest storage there is.
class PopPage_AddEquipRep : public AbstractPage {
public:
    // The first value of the list is a signed step, not the new number; an empty list changes
    // nothing.
    void OnTapChuckChange(engine::ValueList args);
    void OnTapMinus() { OnTapChuckChange(engine::ValueList{engine::Value(-1)}); }
    void OnTapPlus() { OnTapChuckChange(engine::ValueList{engine::Value(1)}); }
    void OnTapPurchase();

    std::string Title() const { return _privateTitleProperty.Value; }
    std::int32_t ChuckNum() const { return _privateChuckNumProperty.Value; }
    bool IsMax() const { return _privateIsMaxProperty.Value; }
    bool IsMin() const { return _privateIsMinProperty.Value; }
    std::string CostIcon() const { return _privateCostIconProperty.Value; }
    // The total for the chosen number, not the price of one place: at 20 a place and 3 places it
    // is 60.
    std::int32_t CostValue() const { return _privateCostValueProperty.Value; }
    bool IsEnough() const { return _privateIsEnoughProperty.Value; }
    std::int32_t CurVal() const { return _privateCurValProperty.Value; }
    // The capacity after the purchase, CurVal plus ChuckNum; 50 and 3 give 53.
    std::int32_t NewVal() const { return _privateNewValProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    // To be called after each change of curNum or its limits, since the getters do not look at
    // those fields themselves.
    void DisplayCost();

    // The price of a single place; it stays the same while the number changes.
    Zarn::ResCost resCost;
    std::int32_t curNum = 1;
    std::int32_t minNum = 1;
    std::int32_t maxNum = 1;

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::IntProperty _privateChuckNumProperty;
    Zarn::BoolProperty _privateIsMaxProperty;
    Zarn::BoolProperty _privateIsMinProperty;
    Zarn::Property<std::string> _privateCostIconProperty;
    Zarn::IntProperty _privateCostValueProperty;
    Zarn::BoolProperty _privateIsEnoughProperty;
    Zarn::IntProperty _privateCurValProperty;
    Zarn::IntProperty _privateNewValProperty;
};

} // namespace ZarnGUI

/*
 * Turns a resource cost into the icon, text and colour that a page binds to. The constructors and
 * the refresh with a new cost all end in the same refresh, which derives the shown values from the
 * stored cost.
 */
#include "game/store/cost_item.h"

#include "game/core/text/number_text.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"

namespace Zarn {

CostItem::CostItem() : CostItem(ResCost("gold", 0)) {}

CostItem::CostItem(ResCost cost) : _cost(std::move(cost)) {
    Refresh();
}

CostItem::CostItem(std::string costType, std::int32_t costValue) : CostItem(ResCost(std::move(costType), costValue)) {}

void CostItem::Refresh() {
    SetCostIcon(UIDataUtils::GetCostSprite(_cost.CostType, false));
    SetCostValue(NumberText::Count(_cost.CostValue));
    // This one result drives both colour and HasEnough, so they cannot disagree.
    const bool enough = ResHelper::IsResEnough(_cost, false);
    SetCostColor(enough ? UIDataUtils::WHITE_TXT_COLOR : UIDataUtils::RED_TXT_COLOR);
    _privateHasEnoughProperty.SetValue(enough);
    _privateCanPayProperty.SetValue(ResHelper::IsResEnough(_cost, true));
}

void CostItem::Refresh(const ResCost& cost) {
    // Stored first, because the refresh below reads _cost.
    _cost = cost;
    Refresh();
}

void CostItem::SetIconActive(bool active) {
    SetCostIconActive(active);
    SetCostActive(active);
}

} // namespace Zarn

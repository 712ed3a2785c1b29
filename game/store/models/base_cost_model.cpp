/*
 * Feeds one cost item, created with the model and refreshed in place, from a ready cost or a type
 * and an amount.
 */
#include "game/store/models/base_cost_model.h"

namespace ZarnGUI {

BaseCostModel::BaseCostModel(AbstractPage* page) : AbstractModel(page), _price(std::make_shared<Zarn::CostItem>()) {}

void BaseCostModel::SetUp(const std::optional<Zarn::ResCost>& cost) {
    if (cost)
        _price->Refresh(*cost);
    else
        _price->Refresh();
    // Follows both branches, so the icon is switched on even when no cost is given.
    _price->SetIconActive(true);
}

void BaseCostModel::SetUp(const std::string& costType, std::int32_t costValue) {
    SetUp(Zarn::ResCost(costType, costValue));
}

} // namespace ZarnGUI

/*
 * Fills one entry of a currency bar from a resource id and sends its "+" to the store. ResId keeps
 * the id as given; it is unified again wherever it is used.
 */
#include "game/hangar/main/economy_model.h"

#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

void EconomyModel::Init(std::string resId) {
    ResId = std::move(resId);
    const std::string unified = Zarn::ResHelper::UnifyResId(ResId);
    _privateIsGoldProperty.SetValue(unified == "gold");
    _privateIsChipProperty.SetValue(unified == "T1");
    // Gem means neither of the other two, so both flags must be set before this line.
    _privateIsGemProperty.SetValue(!IsGold() && !IsChip());
    _privateVisibleProperty.SetValue(true);
    _privateMoreBtnVisibleProperty.SetValue(!IsChip());
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(Zarn::ResHelper::UnifyResId(ResId), false));
    RefreshVal();
}

void EconomyModel::RefreshVal() {
    _privateValProperty.SetValue(Zarn::ResHelper::GetResAmount(Zarn::ResHelper::UnifyResId(ResId)));
}

// Chips match neither branch, so a tap does nothing for them.
void EconomyModel::OnTapMore() {
    const std::string unified = Zarn::ResHelper::UnifyResId(ResId);
    if (unified == "gold")
        PageHepler::ToStore(PageHepler::StoreType::Gold);
    else if (unified == "diamond")
        PageHepler::ToStore(PageHepler::StoreType::Diamond);
}

} // namespace ZarnGUI

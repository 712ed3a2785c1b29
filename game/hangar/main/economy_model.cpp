#include "game/hangar/main/economy_model.h"

#include "game/core/lookups/ui_data_utils.h"
#include "game/store/res_helper.h"

namespace ZarnGUI {

void EconomyModel::Init(std::string resId) {
    ResId = std::move(resId);
    _privateIsGoldProperty.SetValue(Zarn::ResHelper::UnifyResId(ResId) == "gold");
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(Zarn::ResHelper::UnifyResId(ResId), false));
    RefreshVal();
}

void EconomyModel::RefreshVal() {
    _privateValProperty.SetValue(Zarn::ResHelper::GetResAmount(Zarn::ResHelper::UnifyResId(ResId)));
}

} // namespace ZarnGUI

/*
 * Holds one VIP offer for the list and opens its purchase page on a tap.
 */
#include "game/store/vip/store_vip_item.h"

#include "game/store/res_helper.h"
#include "game/store/vip/vip_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void StoreVipItem::SetUp(const Zarn::VipCfgInfo& row) {
    id = row.id;
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetVipIcon(row.id));
    _privateDayProperty.SetValue(Zarn::VipCfgData::DayText(row));
    _privateCostValProperty.SetValue(row.price.CostValue);
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(row.price, false));
}

// Compares with the price that SetUp stored, so SetUp has to run first. At a price of 60, 60
// diamonds are enough and 59 are not.
void StoreVipItem::RefreshMoney() {
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::GetResAmount("diamond") >= CostVal());
}

void StoreVipItem::Click() {
    // The "id" key is what PopPage_BuyVip::Refresh reads. The local keeps the parameter alive
    // during the call, which gets a plain pointer.
    auto param = PageParam::Hash("id", id);
    PageMgr::ShowPopPage("PopPage_BuyVip", param.get());
}

} // namespace ZarnGUI

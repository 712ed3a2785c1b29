#include "game/teams/gifts/team_gift_item.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

void TeamGiftItem::SetUp(Zarn::IAPType kind, std::int32_t position) {
    const auto package = Zarn::CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetIAPProduct(kind, position);
    _position = position;
    _privateRedPackatProperty.SetValue(Zarn::IAP::IAPProductHelper::GetRedPacketCount(*package));
    const auto diamonds = package->GetIAPRes("R", "diamond");
    _privateDiamondProperty.SetValue(diamonds ? diamonds->amount : 0);
    BaseIAPItem::SetUp(package);
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetTeamGiftIcon(package->Index));
}

void TeamGiftItem::OnTapInfo() {
    // The shipped catalogue counts a kind's packages from 0, so the package's place in its kind
    // is what the information page looks it up by.
    const auto param = PageParam::Hash("Index", _position);
    PageMgr::ShowPopPage("PopPage_TeamGiftInfo", param.get());
}

void TeamGiftItem::Click() {
    Buy();
}

} // namespace ZarnGUI

/*
 * Looks up one team gift package by its place among the packages of its kind and writes its name,
 * diamonds and share-out line into the page's model. The page takes that place from its "Index"
 * parameter on bring-in, with 0 as the fallback.
 */
#include "game/teams/gifts/pop_page_team_gift_info.h"

#include "game/data/tables/cfg_data_collection.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/store/catalogue/iap_type.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void PopPage_TeamGiftInfoModel::Fill(std::int32_t index) {
    const auto catalogue = Zarn::CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>();
    // A place outside 0 to count - 1 returns before any property is written, so texts from an
    // earlier fill stay.
    if (index < 0 || index >= catalogue->Count(Zarn::IAPType::TeamGift))
        return;
    const auto package = catalogue->GetIAPProduct(Zarn::IAPType::TeamGift, index);
    const auto diamonds = package->GetIAPRes("R", "diamond");
    _privateDiamondProperty.SetValue(diamonds ? diamonds->amount : 0);
    _privateTitleProperty.SetValue(Zarn::LocalizeUtils::GetIAPName(package->PrimaryKey));
    _privateGiftInfoProperty.SetValue(Zarn::LanguageManager::GetValue(
        "ContainsDiamonds", Zarn::IAP::IAPProductHelper::GetDiamondsInRedPacket(*package),
        Zarn::IAP::IAPProductHelper::GetRedPacketCount(*package)));
}

void PopPage_TeamGiftInfo::OnBringIn() {
    if (StandardModel)
        StandardModel->Fill(Param.TryGet<std::int32_t>("Index", 0));
}

} // namespace ZarnGUI

/*
 * Fills one festival gift from its catalogue package and handles taps on it. SetUp sorts the
 * package's contents into separate has, amount and icon values for each kind of reward, then asks
 * the purchase record whether the running festival still allows this package. That answer decides
 * the limit text and may replace the price. Click later relies on these stored values alone,
 * including the limit text, to pick its tip.
 */
#include "game/store/festival/festival_gift_item.h"

#include "engine/base/number_format.h"
#include "engine/base/number_parse.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/season/medal_profile.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/festival/iap_festival_gift_cfg_data.h"
#include "game/store/gift_info/pop_page_store_gift_info.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

void FestivalGiftItem::SetUp(std::int32_t primaryKey, bool hasFree) {
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    // An unknown key leaves the item exactly as it was, before any value is written.
    if (package == nullptr)
        return;
    const auto gold = package->GetIAPRes("R", "gold");
    const auto diamond = package->GetIAPRes("R", "diamond");
    const auto chips = package->GetIAPRes("R", "T1");
    const auto chest = package->GetIAPRes("chest", "");
    _privateHasChestProperty.SetValue(package->ContainsResType("chest"));
    // HasChest() reads the property set just above, so the order matters. The second test guards
    // the optional, which is dereferenced inside.
    if (HasChest() && chest) {
        // An id that isn't a number becomes chest 0.
        const std::int32_t chestId = engine::NumberParse::TryParseInt32(chest->k2).value_or(0);
        _privateChestNameProperty.SetValue(LocalizeUtils::GetChestName(chestId));
        _privateIconProperty.SetValue(UIDataUtils::GetChestIcon(chestId));
        // The rank shown is the player's own at the time of SetUp and doesn't come from the
        // package.
        _privateRankNameProperty.SetValue(
            LocalizeUtils::GetLeagueTitle(ProfileMgr::Get<MedalProfile>()->GetMilitaryRank()));
    }
    const auto equipment = package->GetIAPRes("E", "");
    _privateHasEquipmentProperty.SetValue(package->ContainsResType("E"));
    if (HasEquipment() && equipment) {
        const auto detail = EquipmentRecordIndexDetail::DissectToDetail(equipment->k2);
        // The text key joins type name and level, so a level 3 piece has a key ending in "_3".
        _privateEquipmentNameProperty.SetValue(LanguageManager::GetValue(
            std::string(EquipmentTypeName(detail.equipType)) + "_" + std::to_string(detail.level)));
        _privateEquipIconProperty.SetValue(UIDataUtils::GetEquipmentIcon(detail));
    }
    _privateHasDiamondProperty.SetValue(diamond.has_value());
    _privateHasGoldProperty.SetValue(gold.has_value());
    _privateHasXPProperty.SetValue(chips.has_value());
    // Writing 0 for an absent resource clears the amount of a package shown here before. The XP
    // number comes from the "T1" resource.
    _privateDiamondProperty.SetValue(diamond ? diamond->amount : 0);
    _privateGoldProperty.SetValue(gold ? gold->amount : 0);
    _privateXPNumProperty.SetValue(chips ? chips->amount : 0);
    // Only the first "LJ" reward is shown. The iterator may be end(), so HasParts() must be set
    // before the two lines that dereference it depending on that value.
    const auto parts = std::find_if(package->Res.begin(), package->Res.end(),
                                    [](const RewardContentItem& reward) { return reward.k1 == "LJ"; });
    _privateHasPartsProperty.SetValue(parts != package->Res.end());
    _privatePartsNumProperty.SetValue(HasParts() ? parts->amount : 0);
    _privatePartsIconProperty.SetValue(HasParts() ? UIDataUtils::GetRewardIcon(*parts) : std::string());
    _privateScaleProperty.SetValue(engine::NumberFormat::RoundTrip(package->Scale));
    _privateHasFreeProperty.SetValue(hasFree);
    // Runs before the purchase check, so that the "Purchased" text written further down stays as
    // the price.
    BaseIAPItem::SetUp(package);
    const FestivalGift* festival = CfgDataCollection::GetTextCfg<IAPFestivalGiftCfgData>()->GetActiveFestivalGift();
    std::int32_t bought = 0;
    std::int32_t limit = 0;
    // Without an active festival the record isn't asked: bought and limit stay 0, and the gift
    // can't be bought and has no limit text. Otherwise the call fills both.
    const bool canBuy = festival != nullptr &&
                        ProfileMgr::Get<IAPRecordProfile>()->CanBuyHolidayGift(festival->id, primaryKey, bought, limit);
    _privateCanBuyProperty.SetValue(canBuy);
    if (canBuy) {
        // With a limit of 3 and one purchase the text gets 2 and 3; a limit below 1 shows nothing.
        _privateLimitStrProperty.SetValue(
            limit < 1 ? std::string()
                      : LanguageManager::GetValue("PackagePurchaseLimit", std::clamp(limit - bought, 0, limit), limit));
    } else {
        _privateLimitStrProperty.SetValue(limit < 1 ? std::string() : LanguageManager::GetValue("SoldOut"));
        _privatePriceProperty.SetValue(LanguageManager::GetValue("Purchased"));
    }
}

void FestivalGiftItem::OnTapInfo() {
    if (!_iapProduct)
        return;
    // The contents page looks its title up as a text key: the package's name key.
    PopPage_StoreGiftInfo::Show(_iapProduct->GetIAPResAsList(), "IAP_" + std::to_string(_iapProduct->PrimaryKey));
}

void FestivalGiftItem::Click() {
    // An empty limit text tells that SetUp found no limit, so the tip says "Purchased"; with a
    // limit it says "SoldOut". Changing when LimitStr is empty changes this tip too.
    if (!CanBuy())
        TipsMgr::Inst()->Create(LimitStr().empty() ? "Purchased" : "SoldOut", engine::Color::Clear());
    else
        Buy();
}

} // namespace ZarnGUI

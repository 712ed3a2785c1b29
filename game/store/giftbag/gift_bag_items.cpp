/*
 * Turns catalogue packages into the rows of two kinds of gift: level offers and new-player gifts.
 * Both SetUp methods look the package up by its primary key, let the base item take it over, work
 * out from the purchase records whether it is used up, and list its rewards through FillGiftRes.
 * The purchased flag set there is what Click later reads to choose between the payment and the
 * sold-out tip.
 */
#include "game/store/giftbag/gift_bag_items.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/equip_gift/equip_gift_items.h"
#include "game/store/items/item_at.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"

#include <stdexcept>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Throws rather than returning null, so the SetUp methods can dereference the result unchecked.
// When the gift-bag page fills its rows, its Guarded wrapper catches the exception, logs it and
// goes on with the next section.
std::shared_ptr<const IAPProduct> Package(std::int32_t primaryKey) {
    auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(primaryKey);
    if (package == nullptr)
        throw std::runtime_error("no package " + std::to_string(primaryKey) + " in the catalogue");
    return package;
}

// A package still on sale opens the store's payment; a sold-out one says so.
void TapPackage(BaseIAPItem& item, bool purchased) {
    if (purchased)
        TipsMgr::Inst()->Create("SoldOut", engine::Color::Clear());
    else
        item.Buy();
}

} // namespace

void FillGiftRes(Collection<GiftResItem>& list, const IAPProduct& package) {
    const auto& rewards = package.GetIAPResAsList();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        auto item = ItemAt(list, static_cast<int>(i));
        item->_privateIconProperty.SetValue(UIDataUtils::GetRewardIcon(rewards[i]));
        item->_privateAmountProperty.SetValue(UIDataUtils::GetIAPResAmount(rewards[i].k2, rewards[i].amount));
        item->_privateNameProperty.SetValue(LocalizeUtils::GetRewardResName(rewards[i]));
    }
    // Takes the number of rows to keep: after a package with 4 rewards, one with 2 leaves 2 rows.
    PageHepler::RemoveMoreoutItem(static_cast<int>(rewards.size()), &list);
}

void UpgradeOfferItem::SetUp(std::int32_t primaryKey) {
    const auto package = Package(primaryKey);
    // With a limit of 3 and 2 bought, 1 is left and the tip gets the values 1 and 3. With 3
    // bought, 0 is left and the offer counts as purchased, as it does for a negative result.
    const std::int32_t left =
        package->LimitCnt - ProfileMgr::Get<IAPRecordProfile>()->GetUpgradeOfferBuyCnt(primaryKey);
    _privatePurchasedProperty.SetValue(left < 1);
    // Purchased() reads the property set just above, so the flag has to be written before the tip
    // is chosen.
    _privateBuyTipProperty.SetValue(Purchased()
                                        ? LanguageManager::GetValue("SoldOut")
                                        : LanguageManager::GetValue("PackagePurchaseLimit", left, package->LimitCnt));
    BaseIAPItem::SetUp(package);
    _privateScaleProperty.SetValue(IAPScaleCaption(*package));
    FillGiftRes(_privateResList, *package);
}

void UpgradeOfferItem::Click() {
    TapPackage(*this, Purchased());
}

void NewPlayerGiftItem::SetUp(std::int32_t primaryKey) {
    const auto package = Package(primaryKey);
    _privateScaleProperty.SetValue(IAPScaleCaption(*package));
    BaseIAPItem::SetUp(package);
    // Availability is asked by the row's position, not by the package key, so the caller sets
    // PositionIndex before calling SetUp.
    _privatePurchasedProperty.SetValue(!ProfileMgr::Get<IAPRecordProfile>()->CanBuyNewPlayerGift(PositionIndex));
    FillGiftRes(_privateNewbieGiftRwdList, *package);
}

// Goes by the flag from the last SetUp; the records are not asked again at the tap.
void NewPlayerGiftItem::Click() {
    TapPackage(*this, Purchased());
}

} // namespace ZarnGUI

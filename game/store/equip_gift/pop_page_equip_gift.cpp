/*
 * Runs the equipment offer page, from choosing its rewards to the countdown and the jump to the
 * store. Bringing it in reads the "type" parameter, fills one shared reward list from either the
 * newbie package or the pass packages, trims that list and starts a timer. The choice is kept in
 * isNewbie, which the timer and the store button read later. Dismissing the page stops the timer.
 */
#include "game/store/equip_gift/pop_page_equip_gift.h"

#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/items/item_at.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// This name ties InvokeRepeating to both CancelInvoke calls, so all of them must use the same
// constant.
constexpr const char* kPerSecond = "EquipGiftTime";
constexpr std::int32_t kPositions = 3;

} // namespace

void PopPage_EquipGift::OnCreate() {}

void PopPage_EquipGift::OnBringIn() {
    isNewbie = Param.TryGet<std::int32_t>("type", 0) == 0;
    _privateIsNewbieProperty.SetValue(isNewbie);
    // Gives names such as "RareEquipmentOffer_CN"; each language other than Chinese gets the "EN"
    // picture.
    _privateTitleIconProperty.SetValue(std::string(isNewbie ? "RareEquipmentOffer_" : "EpicEquipmentOffer_") +
                                       (LanguageManager::IsChinese() ? "CN" : "EN"));
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    // Counts the filled items and is also the next free index, so it must grow only when an item
    // is really filled.
    int shown = 0;
    if (isNewbie) {
        const auto package = catalogue->GetProductByPrimaryKey(IAPRecordProfile::newbieEquipPrimaryKey);
        if (package != nullptr) {
            _privateScaleProperty.SetValue(IAPScaleCaption(*package));
            for (const RewardContentItem& reward : package->GetIAPResAsList()) {
                auto item = ItemAt(_privateResList, shown++);
                item->_privateIconProperty.SetValue(UIDataUtils::GetRewardIcon(reward));
                item->_privateNumProperty.SetValue(reward.amount);
                item->rwd = reward;
                item->_privateNameProperty.SetValue(LocalizeUtils::GetRewardResName(reward));
                // An item may have served a pass offer earlier; 0 keeps its old nature out of the
                // title that a tap shows.
                item->cat = 0;
            }
        }
    } else {
        // One reward per place: the first of the package the player's pass offers there.
        for (std::int32_t position = 0; position < kPositions; ++position) {
            std::int32_t nature = 0;
            // The lookup also writes the nature through its second argument, which is why nature
            // starts at 0 on each pass and is read only afterwards.
            const auto package = catalogue->GetProductByPrimaryKey(records->GetEquipIapByPosIdx(position, nature));
            // A skipped place leaves no gap: if position 1 has nothing, position 2 fills the item
            // at index 1.
            if (package == nullptr || package->Res.empty())
                continue;
            // The page has a single caption, and the package at position 0 supplies it.
            if (position == 0)
                _privateScaleProperty.SetValue(IAPScaleCaption(*package));
            auto item = ItemAt(_privateResList, shown++);
            item->_privateIconProperty.SetValue(UIDataUtils::GetRewardIcon(package->Res.front()));
            item->_privateNumProperty.SetValue(package->Res.front().amount);
            item->rwd = package->Res.front();
            item->_privateNameProperty.SetValue(LocalizeUtils::GetRewardResName(item->rwd));
            item->cat = nature;
        }
    }
    // Drops items beyond those filled now. If no package was found, shown is 0 and the list ends
    // up empty.
    PageHepler::RemoveMoreoutItem(shown, &_privateResList);
    // Cancelling first keeps a repeated bring-in from running two timers. The zero delay asks for
    // the first time text at once, then one each second.
    CancelInvoke(kPerSecond);
    InvokeRepeating(kPerSecond, 0.0F, 1.0F, [this] { RefreshTimePerSec(); });
}

void PopPage_EquipGift::RefreshTimePerSec() {
    const double left = ProfileMgr::Get<IAPRecordProfile>()->GetEquipGiftLeftTime(isNewbie);
    _privateTimeTipProperty.SetValue(LanguageManager::GetValue("ExpireIn") + " " +
                                     TimeFormatter::FormatTime(left, TimeFormatter::TimeUnitType::t1));
}

void PopPage_EquipGift::OnTapGoto() {
    Hide(true);
    PageHepler::ToStore(isNewbie ? PageHepler::StoreType::NewbieEquipGift : PageHepler::StoreType::EquipGift);
}

void PopPage_EquipGift::OnTapClose() {
    Hide(true);
}

void PopPage_EquipGift::OnDismiss(bool destroyed) {
    // The timer's lambda holds a bare this, so it has to stop before the page goes away.
    CancelInvoke(kPerSecond);
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI

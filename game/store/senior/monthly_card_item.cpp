/*
 * Fills the privilege tab's monthly cards and weekly boxes from the catalogue and the purchase
 * record, and decides what a tap on them does. Refresh must run before a tap, because it stores
 * the position and package key that the click methods work from. The displayed texts and flags are
 * a snapshot, while a tap asks the record for the status again, so a daily reset or a server reply
 * since the last Refresh is taken into account. The click methods do not refresh the item
 * themselves.
 */
#include "game/store/senior/monthly_card_item.h"

#include "game/chests/chest_workflows.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/platform/store/platform_store.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/catalogue/iap_product_helper.h"
#include "game/store/equip_gift/equip_gift_items.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

#include "engine/base/number_format.h"

#include <array>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// A position at or past the count gives null. Both Refresh methods then return before changing
// anything, so the item keeps its earlier values.
std::shared_ptr<const IAPProduct> PackageAt(IAPType kind, std::int32_t position) {
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    return position < catalogue->Count(kind) ? catalogue->GetIAPProduct(kind, position) : nullptr;
}

// A package without a diamond entry counts as 0 diamonds.
std::int32_t DiamondsOf(const IAPProduct& package) {
    const auto diamonds = package.GetIAPRes("R", "diamond");
    return diamonds ? diamonds->amount : 0;
}

// Monthly cards and weekly boxes share this message.
void ShowAlreadyReceived() {
    TipsMgr::Inst()->Create("MonthlyReceived", UIDataUtils::RED_TXT_COLOR);
}

} // namespace

std::string ClaimHint(const std::string& key) {
    return "<color=#FFEC56FF>" + LanguageManager::GetValue(key) + "</color>";
}

void MonthlyCardItem::Refresh(std::int32_t position) {
    const auto package = PackageAt(IAPType::MonthlyCard, position);
    if (package == nullptr)
        return;
    // Read once for the flags and texts below: the status changes with the clock, and separate
    // reads around the daily reset could contradict each other.
    const IAPStatus status = ProfileMgr::Get<IAPRecordProfile>()->MonthlyStatus(package->PrimaryKey);
    _privateCardIdxProperty.SetValue(position);
    _privatePrimaryKeyProperty.SetValue(package->PrimaryKey);
    _privateNameProperty.SetValue(LocalizeUtils::GetIAPName(package->PrimaryKey));
    _privateMonthlyCanReceiveProperty.SetValue(status == IAPStatus::CanReceive);
    _privateReceivedProperty.SetValue(status == IAPStatus::AlreadyReceived);
    _privateOnSaleProperty.SetValue(status == IAPStatus::CanBuy);
    _privateCardIconProperty.SetValue(UIDataUtils::GetMonthlyCardIcon(position));
    // The hint stands for every status but CanBuy, so a card already claimed today shows it too; a
    // tap then only brings the already-received tip.
    _privateDetailsProperty.SetValue(status != IAPStatus::CanBuy ? ClaimHint("ClickToReceive")
                                                                 : PlatformStore::BuyText(*package));
    _privateMonthlyTipProperty.SetValue(LanguageManager::GetValue("MonthlyTip", DiamondsOf(*package)));
    _privateMonthlyLeftDaysProperty.SetValue(
        status == IAPStatus::CanBuy
            ? std::string()
            : LanguageManager::GetValue(
                  "LeftReceiveDays", ProfileMgr::Get<IAPRecordProfile>()->MonthlyRemainingTimes(package->PrimaryKey)));
}

void MonthlyCardItem::ClickMonthly() {
    const auto package = PackageAt(IAPType::MonthlyCard, CardIdx());
    if (package == nullptr)
        return;
    // Taken before the request and captured by value. The handler does not capture the item, so it
    // does not depend on the item still existing when the reply comes.
    const std::int32_t diamonds = DiamondsOf(*package);
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    if (records->MonthlyCardIsStatus(PrimaryKey(), IAPStatus::CanReceive)) {
        AsyncRPCExtensions::OnRequestSuccess(
            Client::BlockedRequest("StoreLogic:ReceiveMonthlyReward", {engine::Value(PrimaryKey())}),
            [diamonds](const JsonRPCResult&) {
                // The amount shown is the catalogue's, not one read from the reply.
                ChestWorkflows::Workflow_ShowRewardBalance({RewardContentItem("R", "diamond", diamonds)}, {});
            });
    } else if (records->MonthlyCardIsStatus(PrimaryKey(), IAPStatus::AlreadyReceived)) {
        ShowAlreadyReceived();
    } else {
        // Every status other than the two tested above ends here, not just CanBuy.
        PlatformStore::Buy(PrimaryKey());
    }
}

void WeeklyGiftItem::Refresh(std::int32_t position) {
    // Indexed by the box's position in the catalogue, so the order must follow it. The third place
    // has no name and shows a blank.
    static const std::array<const char*, 4> kBaseNames{"ResourceBase_Gold", "ResourceBase_Com", "",
                                                       "ResourceBase_Rare"};
    const auto package = PackageAt(IAPType::WeeklyGift, position);
    if (package == nullptr)
        return;
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    const IAPStatus status = records->WeeklyStatus(package->PrimaryKey);
    const auto misc = CfgDataCollection::GetMiscCfgData();
    weeklyIdx = position;
    primaryKey = package->PrimaryKey;
    _privateNameProperty.SetValue(LocalizeUtils::GetIAPName(primaryKey));
    // Owned() compares this number with 2, the value of IAPStatus::CanBuy, so the enum cannot be
    // renumbered without changing it.
    _privateStatusProperty.SetValue(static_cast<std::int32_t>(status));
    _privatePriceProperty.SetValue(status != IAPStatus::CanBuy ? ClaimHint("SupplyBoxTapTip")
                                                               : PlatformStore::BuyText(*package));
    _privateScaleProperty.SetValue(IAPScaleCaption(*package));
    // Needed only as arguments to GetIAPResIcon; neither is read here afterwards.
    engine::Vector3 scale;
    engine::Vector3 angles;
    // The at-once tile shows the first entry alone, even when the package has several.
    if (!package->Res.empty()) {
        const auto& first = package->Res.front();
        _privateIcon1Property.SetValue(UIDataUtils::GetIAPResIcon(&first, scale, angles));
        _privateAmt1Property.SetValue(UIDataUtils::GetIAPResAmount(first.k2, first.amount));
        // Said as when it comes, beside the daily tile: under its own name it read as the price.
        _privateName1Property.SetValue(LanguageManager::GetValue("SupplyAtOnce"));
    }
    const auto daily = IAP::IAPProductHelper::GetDailyIAPResAsArray(*package);
    // The code below takes front(), which is undefined on an empty list. The throw comes after the
    // name, status, price and first tile are already set.
    if (daily.empty())
        throw std::runtime_error("the weekly gift " + std::to_string(primaryKey) + " has no daily rewards");
    const auto& firstDaily = daily.front();
    // The parts box gets one general picture, since its first daily entry alone decides the icon
    // otherwise.
    _privateIcon2Property.SetValue(primaryKey == WEEKLY_PART_GFIT_IAPID
                                       ? std::string("Store_Icon_Parts_Random")
                                       : UIDataUtils::GetIAPResIcon(&firstDaily, scale, angles));
    // The daily tile shows one sum in the format of the first entry: rewards of 3, 3 and 4 show as
    // 10. That suits only daily rewards that can be counted together.
    std::int32_t total = 0;
    for (const auto& reward : daily)
        total += reward.amount;
    _privateAmt2Property.SetValue(UIDataUtils::GetIAPResAmount(firstDaily.k2, total));
    // The daily supply is told by its picture and when it comes; the words of both would not fit
    // the tile in every language.
    _privateName2Property.SetValue(LanguageManager::GetValue("EachDay"));
    // Gold is the fallback for whatever the tests below do not match. They look at the first daily
    // entry only, and its k1 is tested before its k2.
    std::string icon = "Store_Icon_Gold_Base";
    std::string title = LanguageManager::GetValue("SupplyBaseOutput", misc->N1());
    if (firstDaily.k1 == "LJ") {
        icon = "Store_Icon_Parts_Base";
        title = LanguageManager::GetValue("SupplyBaseOutput", misc->N4());
    } else if (firstDaily.k2 == "T1") {
        icon = "Store_Icon_Chip_Base";
        title = LanguageManager::GetValue("SupplyBaseOutput", misc->N2());
    } else if (firstDaily.k2 == "CKey") {
        icon = "Store_Icon_Acceleration";
        title = LanguageManager::GetValue("DecreaseChestOpenTime", std::to_string(misc->N3()) + "%");
    }
    _privateIcon3Property.SetValue(icon);
    _privateExtraTitleProperty.SetValue(title);
    // Decided by the package key, while the acceleration icon above follows the "CKey" reward; a
    // new key package needs both to agree.
    _privateIsKeyProperty.SetValue(primaryKey == WEEKLY_CKEY_GFIT_IAPID);
    // Positions outside 0 to 3 get an empty name instead of reading past the array.
    const char* base = position >= 0 && position < 4 ? kBaseNames[static_cast<std::size_t>(position)] : "";
    _privateBaseNameProperty.SetValue(*base != '\0' ? LanguageManager::GetValue(base) : std::string());
    _privateLeftTimeProperty.SetValue(
        status == IAPStatus::CanBuy
            ? std::string()
            : LanguageManager::GetValue("LeftReceiveDays", records->WeeklyRemainsTimes(primaryKey)));
}

// Works from primaryKey alone, without looking the package up again. Unlike the monthly claim, it
// attaches no handler to the reply here.
void WeeklyGiftItem::Click() {
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    if (records->WeeklyCardIsStatus(primaryKey, IAPStatus::CanReceive))
        IAPRecordProfile::ReceiveWeeklyGift(primaryKey);
    else if (records->WeeklyCardIsStatus(primaryKey, IAPStatus::AlreadyReceived))
        ShowAlreadyReceived();
    else
        PlatformStore::Buy(primaryKey);
}

} // namespace ZarnGUI

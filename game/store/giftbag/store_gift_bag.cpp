/*
 * Fills a store page made of gift sections and keeps their open flags and countdowns current while
 * it is up. OnBringIn and OnProfileUpdated both go through Refresh, which rebuilds the sections
 * from the profiles and configuration tables. A one-second timer then runs FreshTimesOnPage, which
 * mainly rewrites flags and time texts. Both paths write the same model properties, so an opening
 * condition that is not in a shared helper such as NewPlayerGiftOpen has to be changed in both.
 * OnFinishBringIn scrolls to a requested section, and OnDismiss stops the timer.
 */
#include "game/store/giftbag/store_gift_bag.h"

#include "engine/base/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_overview_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/blueprint_gift/blueprint_gift_profile.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/exchange_gift/exchange_gift_profile.h"
#include "game/store/festival/iap_festival_gift_cfg_data.h"
#include "game/store/festival_plane/festival_plane_iap_pack_data.h"
#include "game/store/items/item_at.h"
#include "game/store/push_plane/push_plane_profile.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

#include <algorithm>
#include <functional>

namespace ZarnGUI {
namespace {

using namespace Zarn;

// Names the repeating timer; OnBringIn starts it and OnDismiss cancels it under this same key.
constexpr const char* kPerSecond = "FreshTimesOnPage";
constexpr float kScrollSeconds = 0.5F;
/// The package whose value the season-manual privilege shows.
constexpr std::int32_t kSeasonPrivilegePackage = 800;

// Joins the translated prefix and the formatted time with a space. A negative time is shown as
// zero, so a deadline that has just passed does not count below it.
std::string Countdown(const char* prefix, double seconds) {
    return LanguageManager::GetValue(prefix) + " " +
           TimeFormatter::FormatTime(seconds > 0 ? seconds : 0, TimeFormatter::TimeUnitType::t1);
}

// Negative once the end has passed, and 0 when there is no clock. Callers test for more than 0, so
// without a clock a section counts as over.
double SecondsUntil(engine::DateTime end) {
    const TimeManager* clock = TimeManager::Inst();
    return clock ? (end - clock->ClientTrustyNowTime()).TotalSeconds() : 0.0;
}

// Orders by the key, keeping the order of equal keys.
template <typename T, typename Key>
void StableSortBy(std::vector<T>& items, Key key) {
    // Sorts positions instead of the items, because std::sort gives no promise about equal
    // elements. Keys 6, 1, 6 give the order 1, 0, 2: the two sixes compare equal by key and fall
    // back to their positions.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto ka = key(items[a]);
        const auto kb = key(items[b]);
        // The key needs only operator<; two keys are equal when neither is less than the other.
        return ka < kb || (!(kb < ka) && a < b);
    });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t i : order)
        sorted.push_back(items[i]);
    items = std::move(sorted);
}

// A section that fails is reported and leaves the others to refresh.
void Guarded(const std::function<void()>& section) {
    // Catches what derives from std::exception. Properties that a section set before it threw keep
    // their new values, since nothing is rolled back.
    try {
        section();
    } catch (const std::exception& error) {
        engine::Log::Error("Store_GiftBag 代码出错! 请检查逻辑!!!!!!!!");
        engine::Log::Exception(error, "Store_GiftBag");
    }
}

} // namespace

Store_GiftBagModel::Store_GiftBagModel(AbstractPage* page) : AbstractModel(page) {}

void Store_GiftBagModel::OnTapFreeFestivalGift() {
    const auto festivals = CfgDataCollection::GetTextCfg<IAPFestivalGiftCfgData>();
    // The state is checked again at the tap, because the festival may have ended or the gift been
    // taken since the page was last refreshed. Both cases show the same "Received" tip.
    const FestivalGift* festival = festivals->IsFestival() ? festivals->GetActiveFestivalGift() : nullptr;
    if (festival == nullptr || !ProfileMgr::Get<IAPRecordProfile>()->CanBuyFreeHolidayGift(festival->id)) {
        TipsMgr::Inst()->Create("Received", engine::Color::Clear());
        return;
    }
    // Nothing is done with the reply here. Whether the free gift can still be taken is worked out
    // again in RefreshFestivalGift, not in this handler.
    AsyncRPCExtensions::OnRequestCompleted(
        Client::BlockedRequest("StoreLogic:ReceiveFestivalGiftFree", {engine::Value(festival->id)}),
        [](const JsonRPCResult&) {});
}

void Store_GiftBagModel::OnTapSMPrivilegeInfo() {
    PageMgr::ShowTipPage("PopPage_SMPrivilegeInfo");
}

void Store_GiftBagModel::OnTapPushedPlane() {
    // The pop-up opens only when the profile still has pushed planes that were not bought; with an
    // empty list a tip takes its place.
    if (!ProfileMgr::Get<PushPlaneProfile>()->GetPushedDontBuyedPlanes().empty())
        PageMgr::ShowPopPage("PopPage_TodayPushedPlane");
    else
        TipsMgr::Inst()->Create("PlanesRefreshedToday", engine::Color::Clear());
}

void Store_GiftBag::OnCreate() {
    // The page follows the user profile, and OnProfileUpdated answers by rebuilding the sections.
    // The content stays hidden from here until OnBringIn reveals it.
    FollowProfiles(FollowedProfiles::User);
    reveal.Hide(content.Get());
}

void Store_GiftBag::OnProfileUpdated() {
    Refresh();
}

void Store_GiftBag::OnBringIn() {
    if (StandardModel)
        StandardModel->_privateIsSpecialSeasonProperty.SetValue(
            ProfileMgr::Get<SeasonManualProfile>()->IsSpecialSeason(-1));
    // Fills the sections before the reveal starts, so the content does not appear with the
    // previous data.
    Refresh();
    // The delay of 0 matters: the countdowns of the blueprint gift and the pushed plane are
    // written in FreshTimesOnPage and not by Refresh, so they depend on this first tick.
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { FreshTimesOnPage(); });
    reveal.BringIn(*this, content.Get());
}

void Store_GiftBag::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // The target is popped from the parameters with -1 as the default. Values below 1 mean no
    // target, which also guarantees ScrollTo a number of at least 1.
    const std::int32_t to = Param.TryPopGet<std::int32_t>("To", -1);
    if (to < 1) {
        if (scroll)
            scroll->SetVerticalNormalizedPosition(1.0f);
        return;
    }
    // The store may have closed while this tab came in: then there is nothing to scroll.
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    StartRoutine(ScrollTo(to));
}

// Runs as a routine over several frames. Expects a target of 1 or more, since it indexes the named
// sections with to - 1.
engine::Routine Store_GiftBag::ScrollTo(std::int32_t to) {
    co_await engine::WaitForEndOfFrame{};
    if (!column || !scroll)
        co_return;
    const engine::Ref<engine::RectTransform>* named[] = {
        &seasonManualSection, &festivalPlaneSection, &newPlayerGiftSection, &newbieEquipGiftSection, &equipGiftSection};
    engine::RectTransform* target = nullptr;
    // Numbers 1 to 5 pick a named section, larger ones a child of the column by its index. So 2
    // gives festivalPlaneSection, and 7 gives child 7 if the column has at least 8 children. A
    // number past the last child leaves the target null and ends the routine.
    if (to <= 5) {
        target = named[to - 1]->Get();
    } else if (to < static_cast<std::int32_t>(column->GetTransform().ChildCount())) {
        target = column->GetTransform()
                     .GetChild(static_cast<std::size_t>(to))
                     .GetGameObject()
                     .GetComponent<engine::RectTransform>();
    }
    if (target == nullptr)
        co_return;
    co_await engine::WaitForEndOfFrame{};
    // Checked again after the wait, because the page's objects may have gone while the routine was
    // suspended.
    if (!scroll || !column)
        co_return;
    // The sections were refilled at the bring-in: lay the column out before reading where the
    // target stands.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
    ScrollRectExtend::Move2TargetTop(*scroll, *target, kScrollSeconds, offsetY, engine::Ease::Linear);
}

void Store_GiftBag::OnDismiss(bool destroyed) {
    // The timer's callback captures this page, so it is cancelled before the rest of the
    // dismissal.
    CancelInvoke(kPerSecond);
    reveal.Dismiss(content.Get());
    AbstractPage::OnDismiss(destroyed);
}

// Rebuilds the sections one after another, each in its own Guarded call, so that an exception in
// one does not keep the later ones from running. A new section needs its own wrapper too. The two
// calls with true and false serve a pair of sections that share one method.
void Store_GiftBag::Refresh() {
    if (!StandardModel)
        return;
    Guarded([this] { RefreshUpgradeOffers(); });
    Guarded([this] { RefreshFestivalGift(); });
    Guarded([this] { RefreshSupplyChests(); });
    Guarded([this] { TeamGiftRefresh(); });
    Guarded([this] { RefreshBlueprintGift(); });
    Guarded([this] { RefreshFestivalPushPlane(); });
    Guarded([this] { RefreshPushPlane(); });
    Guarded([this] { RefreshNewPlayerGifts(); });
    Guarded([this] { RefreshSeasonManual(); });
    Guarded([this] { RefreshExchangeGifts(true); });
    Guarded([this] { RefreshExchangeGifts(false); });
    Guarded([this] { RefreshEquipGifts(true); });
    Guarded([this] { RefreshEquipGifts(false); });
}

void Store_GiftBag::RefreshUpgradeOffers() {
    auto& items = StandardModel->UpgradeOfferList();
    auto offers = ProfileMgr::Get<IAPRecordProfile>()->GetUpgradeOffer();
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    const auto price = [&](std::int32_t key) {
        const auto package = catalogue->GetProductByPrimaryKey(key);
        // An offer without a package in the catalogue counts as price 0 and sorts ahead of the
        // priced ones.
        return package ? package->Price_CNY : 0.0F;
    };
    // Cheapest first; offers at the same price keep the order the profile gave them.
    StableSortBy(offers, price);
    const int count = static_cast<int>(offers.size());
    for (int i = 0; i < count; ++i)
        ItemAt(items, i)->SetUp(offers[static_cast<std::size_t>(i)]);
    // Fewer offers than before: the ones left over go, rather than keep their old content.
    PageHepler::RemoveMoreoutItem(count, &items);
}

void Store_GiftBag::RefreshSupplyChests() {
    const auto chests = CfgDataCollection::GetTextCfg<ChestCfgData>()->GetChestBasicCfgInfoByTag("iap");
    auto& items = StandardModel->SupplyBoxItemList();
    for (std::size_t i = 0; i < chests.size(); ++i)
        ItemAt(items, static_cast<int>(i))->SetUp(chests[i]->id);
}

void Store_GiftBag::TeamGiftRefresh() {
    const bool open = UserProfile::Inst().InTeam();
    StandardModel->_privateTeamGiftOpenProperty.SetValue(open);
    auto& items = StandardModel->TeamGiftItemList();
    // Outside a team the count is 0, so the loop adds nothing and the trim below empties the list.
    const int count = open ? CfgDataCollection::GetTextCfg<IAPProductCfgData>()->Count(IAPType::TeamGift) : 0;
    for (int i = 0; i < count; ++i)
        ItemAt(items, i)->SetUp(IAPType::TeamGift, i);
    PageHepler::RemoveMoreoutItem(count, &items);
}

// Open while time is left, the old-purchase flag is not set, and one of two things holds: a gift
// can still be bought, or NewPlayerGiftTime falls on the current day. So with the gifts bought
// out, the section still stays for the rest of that day. Refresh and the timer both use this test.
bool Store_GiftBag::NewPlayerGiftOpen() const {
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    if (records->GetNewPlayerGiftLeftTime() <= 0 || records->OncePurchasedNewPlayerBefore280)
        return false;
    const TimeManager* clock = TimeManager::Inst();
    // Falls back to the local time without a clock, unlike SecondsUntil, which then returns 0.
    const engine::DateTime now = clock ? clock->ClientTrustyNowTime() : engine::DateTime::Now();
    return records->HasNewPlayerGiftCanBuy() || TimeUtil::IsSameDay(records->NewPlayerGiftTime, now);
}

void Store_GiftBag::RefreshNewPlayerGifts() {
    Store_GiftBagModel& model = *StandardModel;
    const bool open = NewPlayerGiftOpen();
    model._privateNewPlayerGiftOpenProperty.SetValue(open);
    if (!open)
        return;
    model._privateNewPlayerGiftTimeProperty.SetValue(
        Countdown("ExpireIn", ProfileMgr::Get<IAPRecordProfile>()->GetNewPlayerGiftLeftTime()));
    const auto* list = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetIAPProductList(IAPType::NewPlayerGift);
    if (list == nullptr)
        return;
    // A copy, because the catalogue hands out its own list as const and the sort needs one it can
    // reorder.
    std::vector<std::shared_ptr<const IAPProduct>> gifts(list->begin(), list->end());
    StableSortBy(gifts, [](const auto& gift) { return gift->Index; });
    auto& items = model.NewPlayerGiftList();
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        auto item = ItemAt(items, static_cast<int>(i));
        // Set before SetUp, which asks the records about this position. It is the place after
        // sorting, not the gift's own Index: gifts with Index 3, 5 and 9 get positions 0, 1 and 2.
        item->PositionIndex = static_cast<int>(i);
        item->SetUp(gifts[i]->PrimaryKey);
    }
}

void Store_GiftBag::RefreshSeasonManual() {
    Store_GiftBagModel& model = *StandardModel;
    const TimeManager* clock = TimeManager::Inst();
    const double now = clock ? clock->ServerTimestamp() : 0.0;
    const SeasonManualCfgSeason* season =
        CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->GetSeasonAtGivenTime(now);
    // The null test comes first, and the return below relies on it: past that point season can be
    // dereferenced. The section is an offer to buy the privilege, so it closes for a player who
    // has it.
    const bool open = season != nullptr && !ProfileMgr::Get<SeasonManualProfile>()->HasPrivilege() &&
                      GameFuncMgr::IsSeasonManualUnlock();
    model._privateSeasonManualOpenProperty.SetValue(open);
    if (!open)
        return;
    model._privateSMIdProperty.SetValue(season->id);
    // Both values are server timestamps, so the difference is the time left without going through
    // SecondsUntil.
    model._privateSeasonManualTimeProperty.SetValue(Countdown("LeftIn", season->closeTimestamp - now));
    const auto package =
        CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(kSeasonPrivilegePackage);
    // Without the package the caption is empty, and the rest of the section is still filled.
    model._privateSMScaleProperty.SetValue(package ? IAPScaleCaption(*package) : std::string());
    model._privateSMAvatarProperty.SetValue(
        "RW_" + UIDataUtils::GetAvatarSprite(std::to_string(SeasonManualOverviewCfgData::GetAvatarId(season->id))));
}

// One method for two sections: the flag picks the open and time properties and the list. The
// newbie section holds a single fixed package in row 0, while the other has as many rows as the
// records report.
void Store_GiftBag::RefreshEquipGifts(bool newbie) {
    Store_GiftBagModel& model = *StandardModel;
    const auto records = ProfileMgr::Get<IAPRecordProfile>();
    const double left = records->GetEquipGiftLeftTime(newbie);
    (newbie ? model._privateNewbieEquipGiftOpenProperty : model._privateEquipGiftOpenProperty).SetValue(left > 0);
    if (left <= 0)
        return;
    (newbie ? model._privateNewbieEquipGiftTimeProperty : model._privateEquipGiftTimeProperty)
        .SetValue(Countdown("ExpireIn", left));
    if (newbie) {
        ItemAt(model.NewbieEquipGiftList(), 0)->SetUp(IAPRecordProfile::newbieEquipPrimaryKey);
        return;
    }
    auto& items = model.EquipGiftList();
    const int count = records->GetEquipIapCntBy();
    for (int i = 0; i < count; ++i) {
        std::int32_t nature = 0;
        // Also fills nature through its reference parameter, so it has to run before the SetUp
        // that passes nature on.
        const std::int32_t key = records->GetEquipIapByPosIdx(i, nature);
        ItemAt(items, i)->SetUp(key, nature);
    }
    // Fewer gifts than before: the ones left over go, rather than keep their old content.
    PageHepler::RemoveMoreoutItem(count, &items);
}

// With true this handles the exchange gifts, with false the blueprint-book gifts. They differ in
// end time, properties and list, and only the exchange gifts also need the profile's IsOpen().
void Store_GiftBag::RefreshExchangeGifts(bool exchange) {
    Store_GiftBagModel& model = *StandardModel;
    const auto profile = ProfileMgr::Get<ExchangeGiftProfile>();
    const double left = SecondsUntil(exchange ? profile->EndTime() : profile->bpEndTime());
    const bool open = left > 0 && (!exchange || profile->IsOpen());
    (exchange ? model._privateExchangeGiftOpenProperty : model._privateBlueprintBookGiftOpenProperty).SetValue(open);
    if (!open)
        return;
    (exchange ? model._privateExchangeGiftTimeProperty : model._privateBlueprintBookGiftTimeProperty)
        .SetValue(Countdown("ExpireIn", left));
    // In catalogue order; a gift whose package is missing counts as 0.
    auto gifts = profile->GetAllGift(exchange);
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    const auto indexOf = [&](const std::shared_ptr<ExchangeGift>& gift) {
        const auto package = catalogue->GetProductByPrimaryKey(gift->primaryKey);
        return package ? package->Index : 0;
    };
    std::sort(gifts.begin(), gifts.end(), [&](const auto& a, const auto& b) { return indexOf(a) < indexOf(b); });
    auto& items = exchange ? model.ExchangeGiftItemList() : model.BlueprintBookGiftItemList();
    const int count = static_cast<int>(gifts.size());
    for (int i = 0; i < count; ++i) {
        auto item = ItemAt(items, i);
        item->SetUp(*gifts[static_cast<std::size_t>(i)], count);
        // True for one or two gifts, false from three on. The count is set on each row, so a
        // change in the number of gifts reaches the rows that were already there.
        item->_privateIsTwoItemProperty.SetValue(count < 3);
        item->needLevelRequire = exchange;
    }
    PageHepler::RemoveMoreoutItem(count, &items);
}

void Store_GiftBag::RefreshFestivalGift() {
    Store_GiftBagModel& model = *StandardModel;
    const auto festivals = CfgDataCollection::GetTextCfg<IAPFestivalGiftCfgData>();
    model._privateFestivalGiftOpenProperty.SetValue(festivals->IsFestival());
    const FestivalGift* festival = festivals->IsFestival() ? festivals->GetActiveFestivalGift() : nullptr;
    // A running festival may have no active gift. The open flag is already set by then, and the
    // other properties keep their values.
    if (festival == nullptr)
        return;
    // Remembered so that FreshTimesOnPage can tell when another festival has taken over and a full
    // refill is due.
    lastIapFestivalGiftId = festival->id;
    const std::size_t packages = festival->IAPGift.size();
    model._privateFestivalGiftTimeProperty.SetValue(Countdown("NextFreshTime", SecondsUntil(festival->EndTime())));
    const bool free = ProfileMgr::Get<IAPRecordProfile>()->CanBuyFreeHolidayGift(festival->id);
    // With fewer than 3 packages the free gift stays visible even after it was taken; with 3 or
    // more it shows only while it can still be taken.
    model._privateHasFreeFestivalGiftProperty.SetValue(festival->hasFreeGift && (packages < 3 || free));
    model._privateFestivalGiftTitleProperty.SetValue(LocalizeUtils::GetFestivalGiftTitle(festival->tag));
    if (model._privateHasFreeFestivalGiftProperty.Value) {
        // Can be false here, when the gift was taken but still shows because there are fewer than
        // 3 packages.
        model._privateFreeFestivalGiftCanBuyProperty.SetValue(free);
        const auto misc = CfgDataCollection::GetMiscCfgData();
        model._privateFreeFestivalGiftDiamondProperty.SetValue(misc->FreeFestivalGiftDiamond());
        model._privateFreeFestivalGiftGoldProperty.SetValue(misc->FreeFestivalGiftGold());
    }
    engine::Vector3 scale(1.0f, 1.0f, 1.0f);
    model._privateActIconProperty.SetValue(UIDataUtils::GetFestivalGiftBagBannerIcon(festival->tag, scale));
    // The first package stands for the free gift while that is shown.
    const std::size_t first = model._privateHasFreeFestivalGiftProperty.Value ? 1 : 0;
    const bool flag = packages > 2 || festival->hasFreeGift;
    auto& items = model.FestivalGiftItemList();
    int count = 0;
    // Rows count from 0 even when the packages start at 1, so count is the row index during the
    // loop and the number of rows to keep after it.
    for (std::size_t i = first; i < packages; ++i)
        ItemAt(items, count++)->SetUp(festival->IAPGift[i], flag);
    PageHepler::RemoveMoreoutItem(count, &items);
}

void Store_GiftBag::RefreshBlueprintGift() {
    Store_GiftBagModel& model = *StandardModel;
    const auto gift = ProfileMgr::Get<BlueprintGiftProfile>();
    model._privateBlueprintGiftOpenProperty.SetValue(gift->IsOpen());
    const auto offers = gift->GetGiftData();
    auto& items = model.BlueprintGiftItemList();
    // The larger of the two counts, so the loop also reaches rows without an offer and hides them.
    // With 1 offer and 3 rows, rows 1 and 2 are hidden. GetItem is reached only for indices below
    // the list's own count.
    const int count = std::max(static_cast<int>(offers.size()), items.Count());
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(offers.size()))
            ItemAt(items, i)->SetUp(*offers[static_cast<std::size_t>(i)], i);
        else
            items.GetItem(i)->SetActive(false);
    }
}

void Store_GiftBag::RefreshFestivalPushPlane() {
    Store_GiftBagModel& model = *StandardModel;
    const auto pack = CfgDataCollection::GetTextCfg<FestivalPlaneIapPackData>()->GetCurrentPushPack();
    // No current pack closes the section; the end time is read only from a pack that exists.
    if (!pack) {
        model._privateFestivalPushPlaneOpenProperty.SetValue(false);
        return;
    }
    const double left = SecondsUntil(pack->endTime);
    model._privateFestivalPushPlaneOpenProperty.SetValue(left > 0);
    if (left <= 0)
        return;
    model._privateFestivalPushPlaneTitleProperty.SetValue(LocalizeUtils::GetFestivalPushPlaneTitle(pack->productId));
    model._privateFestivalPushPlaneTimeProperty.SetValue(Countdown("ExpireIn", left));
    ItemAt(model.FestivalPushPlaneItemList(), 0)->SetUp(*pack);
}

void Store_GiftBag::RefreshPushPlane() {
    Store_GiftBagModel& model = *StandardModel;
    const auto push = ProfileMgr::Get<PushPlaneProfile>();
    // The status is brought up to date before HasPushPlane is asked, here and in FreshTimesOnPage,
    // so that the answer is not a stale one.
    push->UpdatePushPlaneStatus();
    model._privatePushPlaneOpenProperty.SetValue(push->HasPushPlane());
    if (!push->HasPushPlane())
        return;
    const auto row = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(push->PushPlaneCode());
    if (row)
        ItemAt(model.PushPlaneItemList(), 0)->SetUp(*row, true);
}

// The once-a-second tick. It rewrites open flags and countdown texts and leaves the rows alone,
// except when the festival has changed. Each block is guarded separately, and a return inside one
// ends that block, not the tick.
void Store_GiftBag::FreshTimesOnPage() {
    if (!StandardModel)
        return;
    Store_GiftBagModel& model = *StandardModel;
    Guarded([&] {
        const auto festivals = CfgDataCollection::GetTextCfg<IAPFestivalGiftCfgData>();
        model._privateFestivalGiftOpenProperty.SetValue(festivals->IsFestival());
        const FestivalGift* festival = festivals->IsFestival() ? festivals->GetActiveFestivalGift() : nullptr;
        if (festival == nullptr)
            return;
        // The same festival needs just a new countdown; a different id means that the title, the
        // banner and the packages have changed as well, so the section is refilled.
        if (festival->id == lastIapFestivalGiftId)
            model._privateFestivalGiftTimeProperty.SetValue(
                Countdown("NextFreshTime", SecondsUntil(festival->EndTime())));
        else
            RefreshFestivalGift();
    });
    Guarded([&] {
        const auto gift = ProfileMgr::Get<BlueprintGiftProfile>();
        // The tick can close this section but not open it: once the flag is false, the block
        // leaves early until RefreshBlueprintGift sets it again.
        if (!model._privateBlueprintGiftOpenProperty.Value)
            return;
        const double left = SecondsUntil(gift->EndTime());
        model._privateBlueprintGiftOpenProperty.SetValue(left > 0);
        if (left > 0)
            model._privateBlueprintGiftTimeProperty.SetValue(Countdown("ExpireIn", left));
    });
    Guarded([&] {
        const auto pack = CfgDataCollection::GetTextCfg<FestivalPlaneIapPackData>()->GetCurrentPushPack();
        // A missing pack counts as 0 seconds left, so one test covers both no pack and an expired
        // one.
        const double left = pack ? SecondsUntil(pack->endTime) : 0.0;
        model._privateFestivalPushPlaneOpenProperty.SetValue(left > 0);
        if (left > 0)
            model._privateFestivalPushPlaneTimeProperty.SetValue(Countdown("ExpireIn", left));
    });
    Guarded([&] {
        const auto profile = ProfileMgr::Get<ExchangeGiftProfile>();
        const double bookLeft = SecondsUntil(profile->bpEndTime());
        model._privateBlueprintBookGiftOpenProperty.SetValue(bookLeft > 0);
        if (bookLeft > 0)
            model._privateBlueprintBookGiftTimeProperty.SetValue(Countdown("ExpireIn", bookLeft));
        const double left = SecondsUntil(profile->EndTime());
        // Uses the same condition as RefreshExchangeGifts. The time text depends on the time alone
        // and may be updated while IsOpen() keeps the section closed.
        model._privateExchangeGiftOpenProperty.SetValue(left > 0 && profile->IsOpen());
        if (left > 0)
            model._privateExchangeGiftTimeProperty.SetValue(Countdown("ExpireIn", left));
    });
    Guarded([&] {
        // As with the blueprint gift, a closed section waits for the next Refresh, which also
        // fills its rows.
        if (!model._privateNewPlayerGiftOpenProperty.Value)
            return;
        const bool open = NewPlayerGiftOpen();
        model._privateNewPlayerGiftOpenProperty.SetValue(open);
        if (open)
            model._privateNewPlayerGiftTimeProperty.SetValue(
                Countdown("ExpireIn", ProfileMgr::Get<IAPRecordProfile>()->GetNewPlayerGiftLeftTime()));
    });
    Guarded([&] {
        const auto records = ProfileMgr::Get<IAPRecordProfile>();
        // Goes through the newbie section and then the regular one with the same test as
        // RefreshEquipGifts, but does not touch their rows.
        for (const bool newbie : {true, false}) {
            const double left = records->GetEquipGiftLeftTime(newbie);
            (newbie ? model._privateNewbieEquipGiftOpenProperty : model._privateEquipGiftOpenProperty)
                .SetValue(left > 0);
            if (left > 0)
                (newbie ? model._privateNewbieEquipGiftTimeProperty : model._privateEquipGiftTimeProperty)
                    .SetValue(Countdown("ExpireIn", left));
        }
    });
    Guarded([&] {
        const auto push = ProfileMgr::Get<PushPlaneProfile>();
        push->UpdatePushPlaneStatus();
        // Asks for the time left only when there is a pushed plane; otherwise 0 closes the
        // section.
        const double left = push->HasPushPlane() ? push->GetPushPlaneLeftTime() : 0.0;
        model._privatePushPlaneOpenProperty.SetValue(left > 0);
        if (left > 0)
            model._privatePushPlaneTimeProperty.SetValue(Countdown("ExpireIn", left));
    });
}

} // namespace ZarnGUI

/*
 * Fills and refreshes the store tab that holds the market, the diamond packs and the gold
 * packages. Entering the tab starts a one-second countdown, and dismissing it stops that
 * countdown. Profile updates redraw the lists from configuration and profile data. When the
 * market's period runs out, the countdown itself asks the server for a new one. The free-diamond
 * entry follows the ad sources separately, through their availability events.
 */
#include "game/store/discount/store_discount.h"
#include "game/activities/recommend/qw_recommend_wv6_cfg_data.h"
#include "game/activities/recommend/qw_recommend_wv6_profile.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/core/time/time_manager.h"
#include "game/data/config/game_config.h"
#include "game/data/config/platform_config.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/gold/gold_exchange_cfg_data.h"
#include "game/store/items/item_at.h"
#include "game/store/market/market_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/ui/widgets/layout/scroll_rect_extend.h"

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Names the repeating call, so that OnDismiss can cancel exactly the one OnBringIn started.
constexpr const char* kPerSecond = "MarketCountdown";
/// The build platform whose stores carry no free-diamond offers.
constexpr auto kChinaPlatform = Zarn::Platform::China;
constexpr float kScrollSeconds = 0.5F;
/// The section "To" names by number rather than by place.
constexpr std::int32_t kDiamondSection = 1;

} // namespace

Store_DiscountModel::Store_DiscountModel(AbstractPage* page) : AbstractModel(page) {}

void Store_DiscountModel::ClickFree() {
    // True only after EvaluateFreeDiamond has found a source with something to offer.
    if (FreeVisible()) {
        PageMgr::ShowPopPage("PopPage_FreeDiamondPage");
        return;
    }
    TipsMgr::Inst()->Create("NoOfferMsg", engine::Color::Clear());
}

void Store_DiscountModel::OnTapQWRecommend() {
    PageMgr::ShowPopPage("PopPage_QWRecommend");
}

void Store_Discount::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void Store_Discount::OnProfileUpdated() {
    Refresh();
}

void Store_Discount::OnBringIn() {
    // Whether the entry exists on this platform is known before asking whether it has offers.
    if (StandardModel)
        StandardModel->_privateFreeEnableProperty.SetValue(GameConfig::GetPlatform() != kChinaPlatform);
    // Must follow the assignment above, because the evaluation stops early while FreeEnable is
    // false. Passing true lets sources that have nothing ready start loading.
    EvaluateFreeDiamond(true);
    InvokeRepeating(kPerSecond, 0.0F, 1.0F, [this] { MarketCountdown(); });
    RefreshMarket();
    Refresh();
    if (scroll)
        scroll->SetVerticalNormalizedPosition(1.0F);
    if (StandardModel && QWRecommendWV6Profile::Own()->HasReceiveFirstRwd()) {
        StandardModel->_privateQWRecommendEnableProperty.SetValue(false);
        StandardModel->UpdateHeadVisible();
    }
}

void Store_Discount::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    // The "To" parameter is optional; without it the tab stays where OnBringIn put it.
    engine::Value to;
    if (!Param.TryGetValue("To", to))
        return;
    // The store may have closed while this tab came in: then there is nothing to scroll.
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    StartRoutine(ScrollTo(to.ToInt32()));
    // The request is used up here, so a later entry without a new one does not scroll again.
    Param.Remove("To");
    if (AbstractPage* store = PageMgr::GetExistedPage("PopPage_Store"))
        store->Param.Clear();
}

void Store_Discount::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
    AbstractPage::OnDismiss(destroyed);
}

void Store_Discount::Refresh() {
    RefreshGold();
    RefreshDiamond();
    RefreshMarket();
}

void Store_Discount::RefreshGold() {
    if (!StandardModel)
        return;
    const auto& packages = CfgDataCollection::GetTextCfg<GoldExchangeCfgData>()->GetExchangeData();
    for (std::size_t i = 0; i < packages.size(); ++i)
        ItemAt(StandardModel->GoldItemList(), static_cast<int>(i))->SetUp(packages[i].first, packages[i].second);
}

void Store_Discount::RefreshDiamond() {
    if (!StandardModel)
        return;
    StandardModel->_privateFreeEnableProperty.SetValue(GameConfig::GetPlatform() != kChinaPlatform);
    // The cross-promotion's entry, while its channel is open; once its first reward is received it
    // stays hidden, also through the profile updates that refresh this tab.
    StandardModel->_privateQWRecommendEnableProperty.SetValue(
        CfgDataCollection::GetQWRecommendWV6CfgData()->ChannelBeOpen() &&
        !QWRecommendWV6Profile::Own()->HasReceiveFirstRwd());
    StandardModel->UpdateHeadVisible();
    const auto catalogue = CfgDataCollection::GetTextCfg<IAPProductCfgData>();
    // Checked before the list is fetched, since the returned pointer is dereferenced without a
    // test.
    if (catalogue->Count(IAPType::Diamond) == 0)
        return;
    const auto* packs = catalogue->GetIAPProductList(IAPType::Diamond);
    for (std::size_t i = 0; i < packs->size(); ++i)
        ItemAt(StandardModel->DiamondItemList(), static_cast<int>(i))->SetUp((*packs)[i]);
    // The free entry heads the packs.
    if (freeEntry)
        freeEntry->GetTransform().SetAsFirstSibling();
}

void Store_Discount::RefreshMarket() {
    if (!StandardModel)
        return;
    const auto market = ProfileMgr::Get<MarketProfile>();
    // The profile's market id doubles as the draw time in seconds, from which MarketCountdown
    // measures.
    StandardModel->MerketLastFreshSeconds = market->MarketCurID();
    const auto& records = market->GetRecItemList();
    auto& items = StandardModel->MarketItemList();
    // Covers both new records and leftover items. With 6 records and 8 items, 0 to 5 are set up
    // and 6 and 7 are deactivated. The else branch is reached only when items outnumber records,
    // so GetItem stays within the list.
    const int count = std::max(static_cast<int>(records.size()), items.Count());
    for (int i = 0; i < count; ++i) {
        if (i < static_cast<int>(records.size()))
            ItemAt(items, i)->SetUp(records[static_cast<std::size_t>(i)]);
        else
            items.GetItem(i)->DeActive();
    }
}

void Store_Discount::MarketCountdown() {
    if (!StandardModel)
        return;
    // A market drawn at 1,000,000 with the server at 1,050,000 leaves 1,000,000 + 86,400 -
    // 1,050,000 = 36,400 seconds.
    const double left = StandardModel->MerketLastFreshSeconds + FreshGap - TimeManager::Inst()->ServerTimestamp();
    if (left > 0) {
        StandardModel->_privateMarketTimeProperty.SetValue(
            LanguageManager::GetValue("NextFreshTime") + " " +
            TimeFormatter::FormatTime(left, TimeFormatter::TimeUnitType::t1));
        return;
    }
    // The day's market is asked for once; the reply's draw time starts the next countdown.
    const auto market = ProfileMgr::Get<MarketProfile>();
    // Moving the start to now gives the next tick a full period left, so the request is not
    // repeated every second while the reply is pending.
    StandardModel->MerketLastFreshSeconds = TimeManager::Inst()->ServerTimestamp();
    // The profile needs the same value: RefreshMarket copies it back into the model, and the
    // expired one would make the countdown ask again.
    market->SetMarketCurID(StandardModel->MerketLastFreshSeconds);
    // A confirmation still open would refer to an item of the market that has just run out.
    PageMgr::Hide("PopPage_MarketConfirmPage");
    PageMgr::Hide("PopPage_MarketEquipConfirmPage");
    // Nothing is done with the reply here; the rows change when RefreshMarket next reads the
    // profile.
    AsyncRPCExtensions::OnRequestCompleted(MarketProfile::MarketFresh(), [](const JsonRPCResult&) {});
}

// Decides whether the free entry shows. With allowLoad, sources that have nothing available are
// also asked to load.
void Store_Discount::EvaluateFreeDiamond(bool allowLoad) {
    if (!GetGameObject().IsActiveInHierarchy() || !StandardModel)
        return;
    // Lowered first, so each early return below leaves the entry hidden and the head row up to
    // date.
    StandardModel->_privateFreeVisibleProperty.SetValue(false);
    StandardModel->UpdateHeadVisible();
    if (!StandardModel->FreeEnable() || !CfgDataCollection::GetMiscCfgData()->FreeDiamondVisible())
        return;
    if (!_adsLookedUp) {
        // Set even if no source is found, so later calls neither search the scene again nor
        // subscribe twice.
        _adsLookedUp = true;
        _videoAd = engine::Ref<VideoAd>(engine::Object::FindObjectOfType<VideoAd>());
        _pointWallAd = engine::Ref<PointWallAd>(engine::Object::FindObjectOfType<PointWallAd>());
        if (_videoAd)
            _videoAd->OnAdAvailabilityChange().Add({this, &Store_Discount::OnAdAvailabilityChange});
        if (_pointWallAd)
            _pointWallAd->OnAdAvailabilityChange().Add({this, &Store_Discount::OnAdAvailabilityChange});
    }
    // One available source is enough to show the entry. The loop still visits the other, so that
    // it can be asked to load.
    for (Ad* source : {static_cast<Ad*>(_videoAd.Get()), static_cast<Ad*>(_pointWallAd.Get())}) {
        if (source == nullptr)
            continue;
        if (source->IsAdAvailable())
            StandardModel->_privateFreeVisibleProperty.SetValue(true);
        else if (allowLoad)
            source->RequestAd();
    }
    StandardModel->UpdateHeadVisible();
}

void Store_Discount::OnAdAvailabilityChange() {
    // Passes false so that a source reporting that it has nothing is not asked to load again from
    // within its own event.
    EvaluateFreeDiamond(false);
}

void Store_Discount::OnObjectDestroyed() {
    AbstractPage::OnObjectDestroyed();
    // The references are empty if the lookup never ran or found nothing, and then there is no
    // subscription to remove.
    if (_videoAd)
        _videoAd->OnAdAvailabilityChange().Remove({this, &Store_Discount::OnAdAvailabilityChange});
    if (_pointWallAd)
        _pointWallAd->OnAdAvailabilityChange().Remove({this, &Store_Discount::OnAdAvailabilityChange});
}

void Store_Discount::ScrollInternal(std::int32_t index) {
    // The bounds apply to the diamond section's number as well, before ScrollTo maps it to its own
    // reference.
    if (!column || index < 0 || index >= static_cast<std::int32_t>(column->GetTransform().ChildCount()))
        return;
    StartRoutine(ScrollTo(index));
}

// Finds the section and scrolls to it over several frames. References are tested again after a
// wait, because the page may be destroyed in the meantime.
engine::Routine Store_Discount::ScrollTo(std::int32_t index) {
    // Gives rows added during this frame time to take their places before positions are used.
    co_await engine::WaitForEndOfFrame{};
    if (!column || !scroll)
        co_return;
    engine::RectTransform* target = nullptr;
    // Index 1 prefers the assigned section; if none is assigned, it falls through to child 1 of
    // the column.
    if (index == kDiamondSection && diamondSection) {
        target = diamondSection.Get();
    } else if (index >= 0 && index < static_cast<std::int32_t>(column->GetTransform().ChildCount())) {
        target = column->GetTransform()
                     .GetChild(static_cast<std::size_t>(index))
                     .GetGameObject()
                     .GetComponent<engine::RectTransform>();
    }
    if (target == nullptr)
        co_return;
    co_await engine::WaitForEndOfFrame{};
    if (!scroll)
        co_return;
    // Moves at constant speed for half a second and leaves the 20-unit margin above the section.
    ScrollRectExtend::Move2TargetTop(*scroll, *target, kScrollSeconds, offsetY, engine::Ease::Linear);
}

} // namespace ZarnGUI

/*
 * Shows pushed planes for sale and carries out their purchase and the paid change to another
 * plane. SetUp copies the state of one catalogue row into bound properties, and the tap handlers
 * later decide from those properties. Click and OnTapRefresh both go through a page that shows the
 * price and then through PurchaseWorkflow, so a request is made only from the continuation of a
 * payable purchase. The list page refills its items when brought in and on profile updates, and
 * runs a countdown each second while it is up.
 */
#include "game/store/push_plane/push_plane_item.h"

#include "engine/base/formatter.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/store/gift_info/pop_page_store_gift_info.h"
#include "game/store/page/pop_page_store.h"
#include "game/store/pay_confirm_page.h"
#include "game/store/purchase_workflow.h"
#include "game/store/push_plane/push_plane_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::ProfileMgr;
using Zarn::PushPlaneProfile;

constexpr const char* kPerSecond = "RefreshTimePerSec";

void Tip(const std::string& key) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear());
}

// The call demands a variable for the remaining seconds; only the status matters here.
bool IsSeasonThemePlane(const std::string& code) {
    double secondsLeft = 0.0;
    return ProfileMgr::Get<Zarn::SeasonManualProfile>()->CheckExperiencePlaneStatus(code, secondsLeft) !=
           Zarn::ExperiencePlaneStatus::NotThemePlane;
}

// Sets up the item of each pushed plane not bought, in order; the items beyond are removed.
void FillPushedPlanes(Zarn::Collection<PushPlaneItem>& list) {
    const auto catalogue = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    int index = 0;
    for (const std::string& code : ProfileMgr::Get<PushPlaneProfile>()->GetPushedDontBuyedPlanes()) {
        const auto row = catalogue->GetPlaneEtcInfo(code);
        // A code without a catalogue row is passed over without using up an index, so the items
        // stay contiguous. With three codes of which the second has no row, items 0 and 1 are
        // filled and everything from index 2 is removed.
        if (row)
            Zarn::UIBindingHelper::GetItem(index++, list)->SetUp(*row, false);
    }
    PageHepler::RemoveMoreoutItem(index, &list);
}

} // namespace

void PushPlaneItem::SetUp(const Zarn::PlaneEtcInfo& row, bool isStoreBasePage) {
    // Set first, because the lookups below go by this code; a row without an ID gives an empty
    // one.
    planeCode = row.ID.value_or("");
    const auto push = ProfileMgr::Get<PushPlaneProfile>();
    _privateIsBuyProperty.SetValue(push->IsPushPlaneBuyed(planeCode));
    _privateOwnProperty.SetValue(ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode));
    const bool theme = IsSeasonThemePlane(planeCode);
    // A season theme plane is done with once it is owned, any other once it has been bought from
    // the push. The two differ for a plane bought and later sold: IsBuy holds while Own does not.
    // Both properties must therefore be set before this line.
    const bool finished = theme ? Own() : IsBuy();
    // The card asks what the question asks and the purchase takes: a plane sold before is bought back
    // at its buy-back price.
    std::int32_t kind = 0;
    Zarn::ResCost cost = row.Cost;
    Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPurchaseInfo(planeCode, kind, cost);
    BaseStoreItem::SetUp(cost, !finished);
    push->GetPushPlaneState();
    _privateIsThemePlaneProperty.SetValue(theme);
    // Refreshing needs another plane to draw and room for it; OnTapRefresh tells the two refusals
    // apart.
    _privateIsCanRefreshProperty.SetValue(!push->IsOnlyPushPlane() && !push->IsFullPushPlane());
    _privateIsStoreBasePageProperty.SetValue(isStoreBasePage);
    _privateItemNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(planeCode));
    _privateShortNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneShortName(planeCode));
    _privatePlaneBKGProperty.SetValue(Zarn::UIDataUtils::GetPushPlaneTextureName(planeCode));
    _privateItemIconProperty.SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(planeCode));
    _privateBlueprintProperty.SetValue(row.GiveBlueprint);
    _privateBlueprintIconProperty.SetValue(Zarn::UIDataUtils::GetBlueprintPlaneTexturePath(planeCode));
    // The formatted scale doubles as a language key: when a translation exists it is shown,
    // otherwise the formatted value itself.
    const std::string scale = engine::Formatter::FormatValue(engine::Value(row.Scale), "");
    _privateScaleProperty.SetValue(LanguageManager::ContainsKey(scale) ? LanguageManager::GetValue(scale) : scale);
    _privateIconCategoryProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(row.Category));
}

// Ends early with a tip for planes no longer for sale, then looks the price up afresh and opens
// the contents page. Nothing is charged here: the page's buy action starts the purchase, and the
// purchase's continuation sends the request.
void PushPlaneItem::Click() {
    if (IsThemePlane() && Own()) {
        Tip("AlreadyOwnedPlane");
        return;
    }
    if (IsBuy()) {
        // Bought but no longer owned means the plane was sold since, which gets its own message.
        Tip(Own() ? "AlreadyOwnedPlane" : "PurchaseSoldPlaneMsg");
        return;
    }
    const auto row = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    if (!row)
        return;
    std::int32_t kind = 0;
    Zarn::ResCost cost;
    Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPurchaseInfo(planeCode, kind, cost);
    // A kind still below 1 after the lookup means there is no purchase to offer, so the tap ends
    // without a page.
    if (kind < 1)
        return;
    // One list serves both the contents page before the purchase and the reward display after it.
    const Zarn::RewardList goods{{"FJ", planeCode, 1}, {"LT", planeCode, row->GiveBlueprint}};
    // The nested actions capture copies instead of this item, because the server may answer after
    // the item was removed or set up for another plane.
    const std::string code = planeCode;
    // The page shows the price that is checked and charged: the buy-back price for a plane sold before.
    Zarn::BuyData buy(cost, [code, kind, cost, goods] {
        Zarn::PurchaseWorkflow::Inst().StartPurchase(cost, [code, kind, goods] {
            Zarn::AsyncRPCExtensions::OnRequestSuccess(
                Zarn::Client::BlockedRequest(Zarn::PlaneProfile::PurchasePushPlane(code, kind)),
                [code, goods](const Zarn::JsonRPCResult&) {
                    // Sent without requiring a listener, as the purchase can complete when nobody
                    // is listening for it.
                    Zarn::Messenger<std::string>::Broadcast("PurchasePlaneSuccess", code,
                                                            Zarn::MessengerMode::DontRequireListener);
                    Tip("PurchaseSuccess");
                    Zarn::ChestWorkflows::Workflow_ShowRewardBalance(goods, {});
                    PopPage_Store::SaveShowPlaneCode(code);
                });
        });
    });
    PopPage_StoreGiftInfo::Show(goods, "", buy);
}

// Explains a refusal, or asks for confirmation and then charges the fixed diamond price through
// the purchase flow.
void PushPlaneItem::OnTapRefresh() {
    if (!IsCanRefresh()) {
        // The refresh flag dates from the last SetUp, while the reason is asked of the profile
        // now. With no other plane to push a tip is enough; the remaining case gets its own page.
        if (!ProfileMgr::Get<PushPlaneProfile>()->IsOnlyPushPlane())
            PageMgr::ShowPopPage("PopPage_PushPlaneTipPage");
        else
            Tip("NoMorePushPlaneTip");
        return;
    }
    // The action captures its own copy of the price, since it runs after this local is gone. The
    // pointer passed below is needed only during the call, where the price is turned into text.
    const Zarn::ResCost price("diamond", PushPlaneProfile::kManualFreshDiamonds);
    PayConfirmPage::ShowPayPage(
        "ChangePlaneTitle", "ChangeFeaturedPlaneConfirmMsg", "",
        [price] {
            Zarn::PurchaseWorkflow::Inst().StartPurchase(price, [] {
                // The tip waits for the server's answer; when nothing is left to draw, nothing is sent.
                const bool sent = ProfileMgr::Get<PushPlaneProfile>()->ManualFresh([] { Tip("RefreshedSuccessful"); });
                if (!sent)
                    Tip("NoMorePushPlaneTip");
            });
        },
        &price, "", true, true);
}

void PushPlaneItem::OnTapPracticePlane() {
    if (!IsThemePlane())
        return;
    PageMgr::ShowBasePage("MainPage");
    // The main page opens in either case; the plane is brought into focus only if the carousel
    // exists by then.
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->FocusPlane(planeCode);
}

void PushPlaneItem::ShowThemePlaneBubble() {
    PageHepler::ShowThemePlaneBubble(planeCode);
}

// ---- PopPage_TodayPushedPlane

void PopPage_TodayPushedPlane::OnCreate() {
    // Updates of the followed profile arrive in OnProfileUpdated, which fills the list again, so a
    // plane bought meanwhile drops out of it.
    FollowProfiles(FollowedProfiles::User);
}

void PopPage_TodayPushedPlane::OnProfileUpdated() {
    DisplayItems();
}

void PopPage_TodayPushedPlane::OnBringIn() {
    // Starts with no delay, so the remaining time is there at once and not a second later. The
    // name given here is the one OnDismiss and RefreshTimePerSec cancel by.
    InvokeRepeating(kPerSecond, 0.0f, 1.0f, [this] { RefreshTimePerSec(); });
    DisplayItems();
}

void PopPage_TodayPushedPlane::OnDismiss(bool destroyed) {
    CancelInvoke(kPerSecond);
}

void PopPage_TodayPushedPlane::DisplayItems() {
    FillPushedPlanes(_privateItemList);
}

void PopPage_TodayPushedPlane::RefreshTimePerSec() {
    const double left = ProfileMgr::Get<PushPlaneProfile>()->GetPushPlaneLeftTime();
    // Once the time has run out the timer stops itself and the last text stays; the next OnBringIn
    // starts it again.
    if (left <= 0) {
        CancelInvoke(kPerSecond);
        return;
    }
    _privatePushPlaneTimeProperty.SetValue(
        LanguageManager::GetValue("ExpireIn") + " " +
        Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
}

void PopPage_TodayPushedPlane::OnTapClose() {
    Hide(true);
}

// ---- PopPage_PushPlaneTipPage

void PopPage_PushPlaneTipPage::OnCreate() {
    // The title is the only property this page fills, which leaves nothing to do at bring-in.
    _privateTitleProperty.SetValue(LanguageManager::GetValue("Tip"));
}

void PopPage_PushPlaneTipPage::OnBringIn() {}

void PopPage_PushPlaneTipPage::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI

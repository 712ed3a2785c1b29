/*
 * Runs the offer in which a player buys a package and then picks one plane from a configured list.
 * The page's Refresh builds one item per plane; each item works out its state from ownership, the
 * recorded choice and the right to choose, and passes its receive tap back to the page. The page
 * answers that tap with a tip or with a confirmation that sends the choice to the server. Buying
 * goes through a similar dialog, and the activity tab shows the first planes of the same list and
 * leads to the page.
 */
#include "game/activities/newbie/newbie_plane_select_page.h"

#include "game/activities/activity_manager.h"
#include "game/chests/chest_workflows.h"
#include "game/chests/reward_content_item.h"
#include "game/core/data/data_util.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/progression/plane_profile.h"
#include "game/platform/store/platform_store.h"
#include "game/store/catalogue/iap_product.h"
#include "game/store/catalogue/iap_product_cfg_data.h"
#include "game/store/page/pop_page_store.h"
#include "game/store/records/iap_record_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

using Zarn::LanguageManager;
using Zarn::LocalizeUtils;

// Starting and cancelling the repeating refresh both go by this name, so they must use the same
// one.
constexpr const char* kTimer = "NewbiePlaneTimer";
/// Plane names in the dialogs, in the theme's cyan, which reads on its dark plates.
constexpr const char* kPlaneHighlight = "#3CC8FFFF";
/// The tab shows exactly this many planes.
constexpr std::size_t kTabPlanes = 5;

std::shared_ptr<Zarn::IAPRecordProfile> Record() {
    return Zarn::ProfileMgr::Get<Zarn::IAPRecordProfile>();
}

// The order of the setting matters: a plane's position here is what the server receives as the
// choice and what picks its tip. An empty setting gives no planes, whatever the split would make
// of an empty text.
std::vector<std::string> Planes() {
    const std::string list = Zarn::CfgDataCollection::GetMiscCfgData()->NewbieOptionalPlane();
    return list.empty() ? std::vector<std::string>{} : Zarn::DataUtil::ParseStringList(list, ',');
}

// CanChoose has no tip, because OnTapPlaneReceive asks for one only when the plane cannot be
// chosen.
std::string StateTip(std::int32_t state) {
    switch (state) {
    case NewbiePlaneSelectItem::Owned:
        return "AlreadyOwnedPlane";
    case NewbiePlaneSelectItem::BuyFirst:
        return "PurcahseToReceive";
    case NewbiePlaneSelectItem::Chosen:
        return "AlreadySelectedThePlane";
    case NewbiePlaneSelectItem::NotChosen:
        return "NotOwnThePlane";
    default:
        return {};
    }
}

std::string StateText(std::int32_t state) {
    switch (state) {
    case NewbiePlaneSelectItem::Owned:
        return "NewbiePlaneOwned";
    case NewbiePlaneSelectItem::CanChoose:
        return "NewbiePlaneChoose";
    case NewbiePlaneSelectItem::BuyFirst:
        return "NewbiePlaneBuyFirst";
    case NewbiePlaneSelectItem::Chosen:
        return "NewbiePlaneChosen";
    default:
        // Stands for NotChosen, the one state without a case of its own.
        return "NewbiePlaneNotChosen";
    }
}

} // namespace

void NewbiePlaneSelectItem::Init(const std::string& planeCode, bool canSelect) {
    const auto planeName = Zarn::CfgDataCollection::GetPlaneCodeMgr()->GetPlaneName(planeCode);
    _privatePlaneIconProperty.SetValue("NewbiePlane_" + planeName);
    _privatePlaneTextureProperty.SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(planeCode));
    _privateNameProperty.SetValue(LocalizeUtils::GetPlaneShortName(planeCode));
    PlaneCode = planeCode;
    const bool owned = Zarn::ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode);
    const std::string& chosen = Record()->SelectPlaneCode;
    std::int32_t state = 0;
    // Before a choice is recorded, ownership comes first, then the right to choose: an owned plane
    // shows Owned even while the player may choose.
    if (chosen.empty())
        state = owned ? Owned : (canSelect ? CanChoose : BuyFirst);
    else
        state = planeCode == chosen ? Chosen : (owned ? Owned : NotChosen);
    _privateRewardStateProperty.SetValue(state);
    _privateStateTextProperty.SetValue(LanguageManager::GetValue(StateText(state)));
    // Both conditions are needed: a plane that could be chosen but is not the selected one gets
    // false.
    _privateCanChooseProperty.SetValue(state == CanChoose && IsSelected());
}

void NewbiePlaneSelectItem::OnTapInfo() {
    PageParam param;
    param.Set("planeCode", PlaneCode);
    param.Set("IsViewMode", true);
    PageMgr::ShowPopPage("PopPage_PlaneInfo", &param);
}

void NewbiePlaneSelectItem::OnTapReceive() {
    // The page sets this callback in Refresh; without one the tap does nothing.
    if (onTapReceive)
        onTapReceive(*this);
}

bool NewbiePlaneSelectPage::CanReceiveNewbiePlane() {
    return Record()->CanReceiveNewbiePlane();
}

std::string NewbiePlaneSelectPage::SelectPlaneCode() {
    return Record()->SelectPlaneCode;
}

bool NewbiePlaneSelectPage::OwnsPlane(const std::string& planeCode) {
    return Zarn::ProfileMgr::PlaneProfile()->IsPlaneOwned(planeCode);
}

void NewbiePlaneSelectPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    PageHepler::Init(_privateEconomyList, {"gold", "diamond"});
    _privateScaleProperty.SetValue(4);
}

// The order matters: Refresh creates the items, then the tips are loaded and the handler is added,
// and only then is the first plane clicked. A click made earlier would find no item, no handler or
// no tip to show.
void NewbiePlaneSelectPage::OnBringIn() {
    Refresh();
    _privateTitleProperty.SetValue(LanguageManager::GetValue("NewbiePlane"));
    tipList.clear();
    const std::string tips = Zarn::CfgDataCollection::GetMiscCfgData()->NewbiePlaneTip();
    for (const std::string& key :
         tips.empty() ? std::vector<std::string>{} : Zarn::DataUtil::ParseStringList(tips, ','))
        tipList.push_back(LanguageManager::GetValue(key));
    // The flag keeps a page brought in again without a dismissal from adding the handler twice.
    if (!_subscribed) {
        _privatePlaneList.OnItemSelect.Add({this, &NewbiePlaneSelectPage::OnPlaneItemSelect});
        _subscribed = true;
    }
    // Forgets the plane of an earlier visit, so the click below does not try to deselect it.
    selected = nullptr;
    if (const auto first = _privatePlaneList.GetItem(0))
        first->ClickItem();
    RefreshPerSec();
    // The callback uses the page itself and repeats every second until OnDismiss cancels it.
    InvokeRepeating(kTimer, 1.0f, 1.0f, [this] { RefreshPerSec(); });
}

void NewbiePlaneSelectPage::OnDismiss(bool destroyed) {
    CancelInvoke(kTimer);
    if (_subscribed) {
        // Takes off the same object and method pair that OnBringIn added, and clears the flag so
        // that the next bring-in adds it again.
        _privatePlaneList.OnItemSelect.Remove({this, &NewbiePlaneSelectPage::OnPlaneItemSelect});
        _subscribed = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void NewbiePlaneSelectPage::OnProfileUpdated() {
    Refresh();
}

void NewbiePlaneSelectPage::Refresh() {
    const auto package = Zarn::CfgDataCollection::GetTextCfg<Zarn::IAPProductCfgData>()->GetProductByPrimaryKey(
        Zarn::IAPRecordProfile::newbieOptionalGift);
    // A package missing from the table leaves the price blank.
    _privatePriceProperty.SetValue(package != nullptr ? Zarn::PlatformStore::PriceText(*package) : std::string());
    // Read once, so that all items of one pass are judged by the same answer.
    const bool canSelect = Record()->CanReceiveNewbiePlane();
    RefreshPerSec();
    const std::vector<std::string> planes = Planes();
    int i = 0;
    for (const std::string& code : planes) {
        // Items are fetched by position and filled anew, so a position always follows the
        // configured order, also after a profile update.
        const auto item = Zarn::UIBindingHelper::GetItem(i++, _privatePlaneList);
        item->onTapReceive = [this](NewbiePlaneSelectItem& planeItem) { OnTapPlaneReceive(planeItem); };
        item->Init(code, canSelect);
    }
    // `i` now equals the number of planes, so items left over from a longer list are the ones to
    // go: with four planes, those from position 4 on.
    PageHepler::RemoveMoreoutItem(i, &_privatePlaneList);
    PageHepler::RefreshVal(_privateEconomyList);
}

// Whether the gift can be bought is asked again along with the time, so the page follows the end
// of the offer without waiting for a reply. With no time left the text is blank, not a zero.
void NewbiePlaneSelectPage::RefreshPerSec() {
    const double left = Record()->GetNewbieGiftLeftTime();
    _privateCanBuyProperty.SetValue(Record()->CanBuyNewbiePlaneGift());
    _privateTimeProperty.SetValue(left > 0
                                      ? LanguageManager::GetValue("LeftIn") + LanguageManager::GetLanguageSpace() +
                                            Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1)
                                      : std::string());
}

void NewbiePlaneSelectPage::OnPlaneItemSelect(std::shared_ptr<Zarn::ItemContext> item) {
    const auto plane = std::dynamic_pointer_cast<NewbiePlaneSelectItem>(item);
    if (plane == nullptr)
        return;
    // The old plane is deselected before the new one is selected. When the same plane is clicked
    // again, it goes off and on and ends selected; the reverse order would leave it off.
    if (selected != nullptr)
        selected->SetIsSelected(false);
    plane->SetIsSelected(true);
    selected = plane;
    // Tips pair with planes by position, so with three tips the plane at position 3 gets a blank
    // one. A negative position becomes a huge unsigned number and is blank as well.
    const auto index = static_cast<std::size_t>(plane->PositionIndex);
    _privateTipProperty.SetValue(index < tipList.size() ? tipList[index] : std::string());
}

// Sorts the plane names into two comma-separated texts for the dialogs. Only the state Owned goes
// to the first; all other states go to the second. With A owned and B and C not, the results are
// "A" and "B, C", each name highlighted.
void NewbiePlaneSelectPage::GetPlaneMsg(std::string& ownPlane, std::string& canSelectPlane) const {
    ownPlane.clear();
    canSelectPlane.clear();
    for (const auto& item : _privatePlaneList.Items()) {
        std::string& text = item->RewardState() == NewbiePlaneSelectItem::Owned ? ownPlane : canSelectPlane;
        if (!text.empty())
            text += ", ";
        text += LocalizeUtils::FormatStringHighlight(item->Name(), kPlaneHighlight);
    }
}

void NewbiePlaneSelectPage::OnTapPlaneReceive(NewbiePlaneSelectItem& planeItem) {
    // Any state but CanChoose ends here with its tip, so the question below is asked only for a
    // plane that can be chosen.
    if (planeItem.RewardState() != NewbiePlaneSelectItem::CanChoose) {
        TipsMgr::Inst()->Create(StateTip(planeItem.RewardState()), engine::Color::White());
        return;
    }
    // The plane asked about is the one highlighted and described behind the question.
    if (!planeItem.IsSelected())
        planeItem.ClickItem();
    std::string ownPlane;
    std::string canSelectPlane;
    GetPlaneMsg(ownPlane, canSelectPlane);
    const std::string message = LanguageManager::GetValue(
        "NewbiePlaneSelectConfirmMsg1", engine::Value(canSelectPlane),
        engine::Value(LocalizeUtils::FormatStringHighlight(planeItem.Name(), kPlaneHighlight)));
    // The extra line about owned planes appears only when there is at least one to name.
    const std::string sub = ownPlane.empty()
                                ? std::string()
                                : LanguageManager::GetValue("NewbiePlaneBuyConfirmMsgTip", engine::Value(ownPlane));
    // Position and code are copied because the answer comes later, when a refresh may have
    // refilled or removed the item. The handlers hold neither the item nor the page, so they can
    // run after both are gone.
    const std::int32_t index = planeItem.PositionIndex;
    const std::string code = planeItem.PlaneCode;
    DialogPage::Show("Tip", message, sub, "Cancel", {}, "Okay", DialogPage::Handler([index, code] {
                         // Only the position is sent, not the plane's code, so the configured
                         // order is part of the request's meaning.
                         Zarn::AsyncRPCExtensions::OnRequestSuccess(
                             Zarn::Client::BlockedRequest("OALogic:SelectNewbiePlane", {engine::Value(index)}),
                             [code](const Zarn::JsonRPCResult&) {
                                 TipsMgr::Inst()->Create("NewbiePlaneSelectSuccessTip", engine::Color::White());
                                 PopPage_Store::SaveShowPlaneCode(code);
                                 // The reward shown is built from the code kept above, not read
                                 // from the reply. The main page is opened by the action handed
                                 // over here, not directly by this handler.
                                 Zarn::ChestWorkflows::Workflow_ShowRewardBalance(
                                     {Zarn::RewardContentItem("FJ", code, 1)},
                                     Zarn::ChestWorkflows::Action([] { PageMgr::ShowBasePage("MainPage"); }));
                             });
                     }),
                     true, true);
}

void NewbiePlaneSelectPage::OnTapBuy() {
    // Tested before any text is built, so a tap after the offer has ended gets a tip and no
    // dialog.
    if (!CanBuy()) {
        TipsMgr::Inst()->Create("CantBuyOutFestival", engine::Color::White());
        return;
    }
    std::string ownPlane;
    std::string canSelectPlane;
    GetPlaneMsg(ownPlane, canSelectPlane);
    const std::string message = LanguageManager::GetValue("NewbiePlaneBuyConfirmMsg", engine::Value(canSelectPlane));
    const std::string sub = ownPlane.empty()
                                ? std::string()
                                : LanguageManager::GetValue("NewbiePlaneBuyConfirmMsgTip", engine::Value(ownPlane));
    // The store is called only from the confirming handler, which captures nothing and so does not
    // depend on the page staying open.
    DialogPage::Show("Tip", message, sub, "Cancel", {}, "Okay",
                     DialogPage::Handler([] { Zarn::PlatformStore::Buy(Zarn::IAPRecordProfile::newbieOptionalGift); }),
                     true, true);
}

void NewbiePlaneSelectPage::OnTapClose() {
    PageMgr::ReturnPage();
}

void Activity_NewbiePlane::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
}

void Activity_NewbiePlane::OnBringIn() {
    const std::vector<std::string> planes = Planes();
    // The two arrays run in parallel: entry i of each belongs to the same slot, so name and
    // picture must keep the same order.
    Zarn::Property<std::string>* names[kTabPlanes] = {&_privatePlane1Property, &_privatePlane2Property,
                                                      &_privatePlane3Property, &_privatePlane4Property,
                                                      &_privatePlane5Property};
    Zarn::Property<std::string>* pictures[kTabPlanes] = {&_privatePlane1TextureProperty, &_privatePlane2TextureProperty,
                                                         &_privatePlane3TextureProperty, &_privatePlane4TextureProperty,
                                                         &_privatePlane5TextureProperty};
    // All five slots are written each time: three configured planes leave slots four and five
    // blank instead of showing old values, and planes beyond the fifth are not shown.
    for (std::size_t i = 0; i < kTabPlanes; ++i) {
        names[i]->SetValue(i < planes.size() ? LocalizeUtils::GetPlaneShortName(planes[i]) : std::string());
        pictures[i]->SetValue(i < planes.size() ? Zarn::UIDataUtils::GetPlaneTexturePath(planes[i]) : std::string());
    }
    _privateIsChineseProperty.SetValue(LanguageManager::IsChinese());
    _privateCanReceiveProperty.SetValue(Record()->CanReceiveNewbiePlane());
    Refresh();
}

void Activity_NewbiePlane::OnProfileUpdated() {
    Refresh();
}

// Shared by the bring-in and the profile updates; it renews only the time and description texts,
// while the plane slots are filled on bring-in.
void Activity_NewbiePlane::Refresh() {
    _privateTimeProperty.SetValue(Zarn::ActivityManager::Inst()->GetActivityTime(Zarn::ActivityType::NewbiePlane));
    _privateDesProperty.SetValue(LocalizeUtils::GetActivityDes("NewbiePlane"));
}

void Activity_NewbiePlane::OnTapBtn() {
    PageMgr::ShowBasePage("NewbiePlaneSelectPage");
}

} // namespace ZarnGUI

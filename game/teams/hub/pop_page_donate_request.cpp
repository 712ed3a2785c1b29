/*
 * Lists the planes a player can see as tiles in an allowed and a refused list, keeps one tile
 * chosen across both, and posts a blueprint request for it. Refresh sorts the planes and stores on
 * each tile whether it may be asked for and why not. A selection copies this to the page, and
 * OnTapRequest acts on the page's copy, so bring-in refreshes first and focuses a tile afterwards.
 * The selection handlers are added on bring-in and removed on dismissal, paired by a flag.
 */
#include "game/teams/hub/pop_page_donate_request.h"

#include "engine/base/formatter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/teams/hub/grid_rect_size.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <array>

namespace ZarnGUI {

namespace {

using Zarn::CfgDataCollection;
using Zarn::LanguageManager;
using Zarn::PlaneCategory;
using Zarn::ProfileMgr;

/// Blueprints are asked for in these classes only, listed in this order.
constexpr std::array kRequestCategories{PlaneCategory::C, PlaneCategory::B, PlaneCategory::A, PlaneCategory::S};
constexpr double kSecondsPerHour = 3600.0;
/// The mark around the hours of the request interval in the tip line: the palette's cyan, on the
/// line's dark plate.
constexpr const char* kHoursColour = "<color=#3CC8FF>";

// A plane that is unknown or not open is hidden before ownership or unlocking is looked at, so
// even an owned plane is left out while it is closed.
bool PlayerSeesPlane(const Zarn::PlaneEtcInfoCfgData& catalogue, const std::string& code) {
    const auto info = catalogue.GetPlaneEtcInfo(code);
    if (!info || !info->IsOpen)
        return false;
    // A pushed plane shows only once it is owned; any other once the catalogue unlocks it.
    if (catalogue.IsPushPlane(code))
        return ProfileMgr::PlaneProfile()->IsPlaneOwned(code);
    return catalogue.IsPlaneUnlocked(code);
}

// An unknown code gives an empty name, so the tip that uses it can be built without a check.
std::string CategoryName(const std::string& planeCode) {
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    return info ? std::string(Zarn::PlaneCategoryName(info->Category)) : std::string();
}

void WhiteTip(const std::string& key, const std::vector<std::string>& args = {}) {
    TipsMgr::Inst()->Create(key, engine::Color::White(), args);
}

} // namespace

// Fills the tile from the plane's catalogue entry and the player's level record. It leaves the
// permission and the refusal reason alone; Refresh sets those around this call, which matters
// because rows are reused.
void DonationBpModel::SetUp(const std::string& planeCode) {
    PlaneCode = planeCode;
    const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(planeCode);
    const auto levels = ProfileMgr::PlaneLevelProfile();
    const std::int32_t level = levels->GetPlaneLevel(planeCode);
    const bool full = levels->IsLevelFull(planeCode);
    // A plane without a catalogue entry borrows class C, so that the icon lookup below still has a
    // class to work with.
    const PlaneCategory category = info ? info->Category : PlaneCategory::C;

    _privatePlaneNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneShortName(planeCode));
    _privatePlaneIconProperty.SetValue(Zarn::UIDataUtils::GetBlueprintPlaneTexturePath(planeCode));
    _privateCatIconProperty.SetValue(Zarn::UIDataUtils::GetBlueprintCategoryIcon(category));
    _privateLevelStrProperty.SetValue(LanguageManager::GetValue("Lev", engine::Value(level)));

    const Zarn::BlueprintGauge gauge = levels->GetBlueprintGauge(planeCode);
    ownBp = gauge.held;
    needBp = gauge.needed;
    _privateBpProgressStrProperty.SetValue(gauge.Text());
    _privateBpProgressProperty.SetValue(gauge.Fill());
    // A full level wins over the counts. Otherwise having exactly the number needed is enough: 40
    // held of 40 is kBpEnough, 39 is kBpShort.
    _privateBpStateProperty.SetValue(full ? kBpLevelFull : ownBp >= needBp ? kBpEnough : kBpShort);
}

void PopPage_DonateRequest::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("DonationRequest"));
}

void PopPage_DonateRequest::OnBringIn() {
    // Must come before the focus, which picks from the rows filled here.
    Refresh();
    FocusItem(0);
    // Keeps the handlers from being added again when the page is brought in twice without a
    // dismissal between.
    if (!_listening) {
        _privateAllowList.OnItemSelect.Add({this, &PopPage_DonateRequest::OnDonationModelSelect});
        _privateBanList.OnItemSelect.Add({this, &PopPage_DonateRequest::OnDonationModelSelect});
        _listening = true;
    }
}

void PopPage_DonateRequest::OnDismiss(bool destroyed) {
    if (_listening) {
        _privateAllowList.OnItemSelect.Remove({this, &PopPage_DonateRequest::OnDonationModelSelect});
        _privateBanList.OnItemSelect.Remove({this, &PopPage_DonateRequest::OnDonationModelSelect});
        _listening = false;
    }
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_DonateRequest::Refresh() {
    const auto acceleration = ProfileMgr::ProgressAccProfile();
    // The cast drops the part of an hour: 12600 seconds are 3.5 hours and read as 3.
    const auto hours = static_cast<std::int64_t>(acceleration->GetRealDonationRequestDuration() / kSecondsPerHour);
    _privateTipProperty.SetValue(LanguageManager::GetValue(
        "DonationRequestTip", engine::Value(std::string(kHoursColour) + std::to_string(hours) + "</color>")));
    const double now = Zarn::TimeManager::Inst() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
    _privateIsAcceleratingProperty.SetValue(acceleration->IsAccelerating(Zarn::ProgressAccProfile::kDonationAcc, now));

    // The hangar warms the page's cache before any team is known, so nothing here needs one.
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto blueprints = ProfileMgr::BlueprintProfile();
    int allowed = 0;
    int refused = 0;
    for (const PlaneCategory category : kRequestCategories) {
        for (const std::string& code : catalogue->GetPlaneList(category)) {
            if (!PlayerSeesPlane(*catalogue, code))
                continue;
            // Declared inside the loop so that each plane starts from 0 and the reason of the
            // plane before it cannot carry over.
            std::int32_t reason = 0;
            const bool canRequest = blueprints->CanRequestOnPlane(code, reason);
            // Only the chosen list's counter moves on, so each counter is the next free row of its
            // list and ends as that list's length. Planes judged allowed, refused, allowed take
            // rows 0 and 1 of the allowed list and row 0 of the refused one.
            const auto row = canRequest ? Zarn::UIBindingHelper::GetItem(allowed++, _privateAllowList)
                                        : Zarn::UIBindingHelper::GetItem(refused++, _privateBanList);
            row->SetCanRequest(canRequest);
            row->SetUp(code);
            row->reason = reason;
        }
    }
    // Each list is cut to the rows filled in this run, since an earlier and longer refresh may
    // have left more.
    PageHepler::RemoveMoreoutItem(allowed, &_privateAllowList);
    PageHepler::RemoveMoreoutItem(refused, &_privateBanList);
    _privateAllowSizeProperty.SetValue(CalcLayoutRectSize(allowLayout.Get(), allowed));
    _privateBanSizeProperty.SetValue(CalcLayoutRectSize(banLayout.Get(), refused));
}

// Prefers the allowed list and turns to the refused one only when the first has no row at that
// position: with 0 allowed and 4 refused planes, position 0 chooses the first refused. With no row
// in either, the earlier choice stays.
void PopPage_DonateRequest::FocusItem(int focusIndex) {
    if (auto row = _privateAllowList.GetItem(focusIndex))
        OnDonationModelSelect(row);
    else if (auto refused = _privateBanList.GetItem(focusIndex))
        OnDonationModelSelect(refused);
}

// Serves taps in both lists as well as FocusItem. A row that is no plane tile, null included,
// leaves the choice as it is and only clears the lists' own selection.
void PopPage_DonateRequest::OnDonationModelSelect(std::shared_ptr<Zarn::ItemContext> row) {
    if (auto tile = std::dynamic_pointer_cast<DonationBpModel>(row)) {
        // The tile chosen before may sit in the other list, so the page itself has to remember it
        // and unmark it. The comparison spares a tile tapped again from being unmarked first.
        if (_lastSelected && _lastSelected != tile)
            _lastSelected->SetSelected(false);
        // Code, permission and reason are copied out of the tile, because a later refresh may bind
        // the same row to another plane.
        _selectedPlane = tile->PlaneCode;
        _privateCanRequestProperty.SetValue(tile->CanRequest());
        _reason = tile->reason;
        tile->SetSelected(true);
        _lastSelected = tile;
    }
    // Cleared either way, so that a second tap on the same tile selects it again.
    _privateAllowList.Select(nullptr);
    _privateBanList.Select(nullptr);
}

void PopPage_DonateRequest::OnTapRequest() {
    if (CanRequest() && !_selectedPlane.empty()) {
        // The reply may come after the page is gone, so the callback holds a Ref and tests it
        // before hiding the page.
        engine::Ref<PopPage_DonateRequest> self(this);
        Zarn::AsyncRPCExtensions::OnRequestSuccess(
            Zarn::Client::BlockedRequest("TeamLogic:DonationRequest", {engine::Value(_selectedPlane)}),
            [self](const Zarn::JsonRPCResult&) {
                if (self)
                    self->Hide(true);
            });
        return;
    }
    // Reached for a refused plane or with nothing chosen; the reason was copied from the tile by
    // the last selection.
    switch (_reason) {
    case Zarn::BlueprintProfile::kRankTooLow: {
        const auto info = CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneEtcInfo(_selectedPlane);
        const std::int32_t rank =
            info ? CfgDataCollection::GetTextCfg<Zarn::RankEtcCfgData>()->GetRequestBpNeedRankLevel(info->Category) : 0;
        WhiteTip("CanotRequestBpWithLowLevel",
                 {Zarn::LocalizeUtils::GetMilitaryRank(rank), CategoryName(_selectedPlane)});
        break;
    }
    case Zarn::BlueprintProfile::kNoMoreNeeded:
        WhiteTip("CannotRequestBp");
        break;
    case Zarn::BlueprintProfile::kNotOwned:
        WhiteTip("NotOwnPlane");
        break;
    default:
        // Nothing chosen: an empty tip, and nothing asked of the server.
        WhiteTip("");
        break;
    }
}

// Works for allowed and refused planes alike; it only needs one to be chosen.
void PopPage_DonateRequest::OnTapInfo() {
    if (_selectedPlane.empty())
        return;
    const auto param = PageParam::Hash("planeCode", _selectedPlane, "IsViewMode", true);
    PageMgr::ShowPopPage("PopPage_PlaneInfo", param.get());
}

void PopPage_DonateRequest::OnTapAccTip() {
    if (!accTran)
        return;
    const auto misc = CfgDataCollection::GetMiscCfgData<Zarn::MiscCfgData>();
    // The table holds a fraction and the text wants a percentage, so 0.25 becomes 25. Without the
    // table the share reads as 0.
    const float share = misc ? misc->AccBpDonateAdd() * 100.0f : 0.0f;
    PageParam param;
    param.Set("title", engine::Value(std::string()));
    // The minus, the number and the percent sign go in as separate arguments, so the text can
    // place each on its own.
    param.Set("msg", engine::Value(LanguageManager::GetValue("DecreaseBlueprintRequestTime", engine::Value("-"),
                                                             engine::Value(Zarn::NumberText::Decimal(share, 1)),
                                                             engine::Value("%"))));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Top, &param);
}

void PopPage_DonateRequest::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI

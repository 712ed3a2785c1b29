/*
 * Shows what one more level would bring a plane, and sends the level-up. The page hands the plane
 * code from its parameters to the model, whose RefreshPage works out the shown values from
 * profiles and tables. A tap goes through HandleTapUpgrade, which settles usability and
 * blueprints, and then SendUpgrade, which pays, calls the server and announces the result.
 * SendUpgrade needs no model instance, so the super gold confirmation uses it too, each caller
 * passing its own callback for what its page does after a success.
 */
#include "game/hangar/refit/pop_page_upgrade_plane_page.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/profiles/game_watchdog.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/blueprints/pop_page_use_bp_scroll.h"
#include "game/hangar/info/plane_attr_display.h"
#include "game/net/client.h"
#include "game/net/plane_request.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/attributes/plane_score_cfg_data.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/progression/blueprint_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_lookup.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/plane_upgrade_attr_cfg_data.h"
#include "game/planes/progression/plane_upgrade_cfg_data.h"
#include "game/planes/progression/tech_profile.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>
#include <cmath>

namespace ZarnGUI {

using namespace Zarn;

namespace {

// Strips line feeds from both ends and keeps those between rows: "\nA\nB\n" has first 1 and last 3
// and becomes "A\nB". A text of nothing but line feeds, or an empty one, gives an empty string.
std::string TrimLineFeeds(std::string text) {
    const auto first = text.find_first_not_of('\n');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of('\n');
    return text.substr(first, last - first + 1);
}

} // namespace

PopPage_UpgradePlanePageModel::PopPage_UpgradePlanePageModel(AbstractPage* page) : AbstractModel(page) {}

void PopPage_UpgradePlanePageModel::RefreshPage() {
    const std::string& code = PlaneCode;
    _privateTitleProperty.SetValue(LanguageManager::GetValue("UpgradePlaneLevel"));
    _privateIsThemePlaneProperty.SetValue(
        CfgDataCollection::GetTextCfg<SeasonManualCfgData>()->IsSeasonThemePlane(code));
    _privatePlaneFullNameProperty.SetValue(LocalizeUtils::GetPlaneFullName(code));

    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    const std::int32_t maxLevel = upgrades->GetPlaneMaxLevel(code);
    const std::int32_t level = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(code);
    _privateNeedGoldProperty.SetValue(upgrades->GetUpragdeGold(code, level));
    // NeedGold() reads the property written just above, so the price must be set before this
    // check.
    const bool goldEnough = ResHelper::IsResEnough("gold", NeedGold(), false);
    _privateIsGoldEnoughProperty.SetValue(goldEnough);
    _privateNeedGoldTxtColorProperty.SetValue(goldEnough ? engine::Color::White() : UIDataUtils::RED_TXT_COLOR);

    const auto planes = ProfileMgr::PlaneProfile();
    // A plane on a season trial counts as well, so IsOwned is also true for planes the player
    // merely has on trial.
    const bool usable = planes->IsPlaneOwned(code) || ProfileMgr::Get<SeasonManualProfile>()->IsPlaneExperiencing(code);
    _privateIsOwnedProperty.SetValue(usable);
    _privateIsMaxLevelProperty.SetValue(level >= maxLevel);
    _privateLevelFromProperty.SetValue(LanguageManager::GetValue("Lev", level));
    _privateLevelToProperty.SetValue(LanguageManager::GetValue("Lev", level + 1));

    PlaneAttrCalc* calc = nullptr;
    _privateScoreFromProperty.SetValue(
        static_cast<std::int32_t>(planes->GetPlaneScore(code, &calc, false, PlaneScoreType::All)));
    // GetPlaneScore hands back the calculator it used. Raising the level in that same calculator
    // and asking again gives the next level's score with everything else about the plane
    // unchanged. If no calculator comes back, the target score keeps its earlier value.
    if (calc != nullptr) {
        calc->SetPlaneLevel(level + 1);
        _privateScoreToProperty.SetValue(static_cast<std::int32_t>(calc->GetPlaneScore(PlaneScoreType::All)));
    }
    _privateUpgradedExpProperty.SetValue(LanguageManager::GetValue("ExpValue", upgrades->GetUpragdeExp(code, level)));

    const PlaneCategory category = PlaneLookup::GetPlaneCategory(code);
    // Made at the first refresh and reused afterwards, so later refreshes fill the same card.
    if (!_bpItem)
        _bpItem = std::make_shared<BlueprintItem>();
    _bpItem->SetUp(code, usable);
    // Comes after SetUp so that the card's name ends up blank whatever SetUp put there.
    _bpItem->SetPlaneName("");
    const bool below = usable && level < maxLevel;
    // With 50 needed and 30 owned, 20 are missing; with 70 owned the difference is -20 and counts
    // as 0. At the top level, or for a plane that is not usable, nothing counts as missing.
    const std::int32_t missing = below ? std::max(0, upgrades->GetUpgradeBlueprint(code, level) -
                                                         ProfileMgr::BlueprintProfile()->GetOwnBlueprint(code))
                                       : 0;
    // A shortage does not block the button if a fitting scroll is held. Scrolls are looked up only
    // when blueprints are missing.
    const bool canUpgrade = below && (missing == 0 || !PopPage_UseBPScroll::FittingScroll(code).empty());
    _privateCanUpgradeProperty.SetValue(canUpgrade);
    // With 20 missing and no scroll, the page reports 20 missing under the plain upgrade label.
    // With a scroll it reports 0 and the label offers the scroll instead. The price shows in
    // neither case, because a tap then spends no gold; it appears once nothing is missing and the
    // plane can go up.
    _privateBpMissingProperty.SetValue(canUpgrade ? 0 : missing);
    _privateUpgradeLabelProperty.SetValue(
        LanguageManager::GetValue(canUpgrade && missing > 0 ? "UseBlueprintScroll" : "UpgradeBtn"));
    _privatePriceShownProperty.SetValue(canUpgrade && missing == 0);

    const auto attrs = CfgDataCollection::GetTextCfg<PlaneUpgradeAttrCfgData>();
    std::string text;
    if (usable && level < maxLevel) {
        const auto basic = CfgDataCollection::GetTextCfg<PlaneBasicAttrCfgData>();
        // The rows are those of the level to be reached, not of the current one.
        for (const auto& [attribute, add] : attrs->GetAddAttrDic(category, level + 1)) {
            const float base = basic->GetBasicAttr(attribute);
            // The gain is measured against the attribute's basic value: 10 added to a base of 200
            // gives 5 percent. A base of zero gives 0 instead of a division by zero.
            const float percent = base != 0.0f ? add / base * 100.0f : 0.0f;
            // A gain below the basic value is negative and carries its own sign.
            const std::string figure = NumberText::Percent(percent, 2);
            text += LocalizeUtils::GetPlaneAttrName(attribute) + (figure.starts_with('-') ? " " : " +") + figure + "\n";
        }
        _privateBtnSpriteProperty.SetValue(_bpItem->IsBpEnough() ? UIDataUtils::BTN_Green_S : UIDataUtils::BTN_Gray_S);
    } else {
        // At the top level, or for a plane not yet flown: the values the information page shows.
        PlaneAttrCalc values;
        PlaneAttrDisplay::SetUp(values, code);
        const std::int32_t shownLevel = PlaneAttrDisplay::ShownLevel(code);
        // The table serves here just to choose which attributes are listed and in what order; its
        // added values are ignored, and the figures come from the calculator set up above.
        for (const auto& entry : attrs->GetAddAttrDic(category, shownLevel)) {
            text += LocalizeUtils::GetPlaneAttrName(entry.first) + ": " +
                    PlaneAttrDisplay::FormatAttr(entry.first, values.GetAttr(entry.first)) + "\n";
        }
    }
    // Both branches end each row with a line feed, and the one after the last row would leave an
    // empty line.
    _privateAttrProperty.SetValue(TrimLineFeeds(text));
}

void PopPage_UpgradePlanePageModel::OnTapUpgrade() {
    HandleTapUpgrade("gold");
}

// The checks run from the cheapest to settle to the one that costs something: usability, then
// blueprints, then payment inside SendUpgrade. Level and blueprints are read from the profiles at
// the tap, not from the values on show, which may be older.
void PopPage_UpgradePlanePageModel::HandleTapUpgrade(const std::string& useResId) {
    const std::string code = PlaneCode;
    if (!ProfileMgr::PlaneProfile()->IsPlaneUsable(code))
        return;
    const std::int32_t planeLevel = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(code);
    const auto upgrades = CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>();
    if (ProfileMgr::BlueprintProfile()->GetOwnBlueprint(code) < upgrades->GetUpgradeBlueprint(code, planeLevel)) {
        // A scroll the player holds for this plane makes up the blueprints at once.
        if (!PopPage_UseBPScroll::OfferFor(code))
            TipsMgr::Inst()->Create("NeedMoreBp", UIDataUtils::RED_TXT_COLOR);
        // Ends the tap in both cases, so a tap that offers a scroll does not level the plane up as
        // well. The player taps again once the blueprints are there.
        return;
    }
    // The tutorial step is completed by the tap itself, once the blueprints suffice, without
    // waiting for the server's reply.
    if (Zarn::HangarGuider::Exist() && Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::RefitPlane_05))
        Zarn::HangarGuider::Inst()->CompleteCurrentState();
    // Lowered first so that a success takes the flag from false to true again, even for several
    // upgrades in a row on the same page.
    if (PlayEffect())
        _privatePlayEffectProperty.SetValue(false);
    // The callback works on this model, and the page reference passed along decides whether it
    // still runs.
    SendUpgrade(code, useResId, Page, [this] {
        _privatePlayEffectProperty.SetValue(true);
        RefreshPage();
    });
}

// Pays and sends one level-up, then calls onDone if the page still exists. It does not check
// blueprints or the top level, so callers have to do that beforehand.
void PopPage_UpgradePlanePageModel::SendUpgrade(const std::string& code, const std::string& useResId,
                                                engine::Ref<AbstractPage> page, std::function<void()> onDone) {
    // Read before the request, so that planeLevel + 1 in the tip is the level reached: a plane
    // sent at level 7 is announced at 8. Reading it after the reply could count the new level
    // twice.
    const std::int32_t planeLevel = ProfileMgr::PlaneLevelProfile()->GetPlaneLevel(code);
    // CJJB costs a single unit at every level, while any other id is charged the gold amount of
    // the current level.
    const std::int32_t amount =
        useResId == "CJJB" ? 1 : CfgDataCollection::GetTextCfg<PlaneUpgradeCfgData>()->GetUpragdeGold(code, planeLevel);
    PurchaseWorkflow::Inst().StartPurchase(
        ResCost(useResId, amount), PurchaseWorkflow::Action([code, useResId, planeLevel, page, onDone] {
            AsyncRPCExtensions::OnRequestSuccess(
                Client::BlockedRequest(PlaneLevelProfile::UpgradePlane(code, useResId)),
                [code, planeLevel, page, onDone](const JsonRPCResult&) {
                    GameWatchdog::SeekEvent_PlayerUpgrade();
                    // The broadcasts, the tip and the sound do not depend on the page, so they
                    // reach their listeners and the player even after it has closed; the callback
                    // alone is tied to it.
                    Messenger<std::string>::Broadcast("PlaneLevelUpgraded", code);
                    Messenger<std::string>::Broadcast("UpgradePlaneSuccess", code);
                    TipsMgr::Inst()->Create("PlaneUpgrade", UIDataUtils::GREEN_TXT_COLOR,
                                            {LocalizeUtils::GetPlaneFullName(code), std::to_string(planeLevel + 1)});
                    UnitsAudioHelper::PlayeUIClip("BPUpgrade");
                    // The page may have been destroyed while the request ran.
                    if (page.Get() != nullptr && onDone)
                        onDone();
                });
        }));
}

void PopPage_UpgradePlanePageModel::ClickSuperGold() {
    // Nothing is spent here: the bubble just receives the plane code.
    auto param = PageParam::Hash("planeCode", PlaneCode);
    BubbleManager::Inst()->Show("SuperGoldBubble", BubbleDirection::Top, param.get());
}

void PopPage_UpgradePlanePageModel::ShowThemePlaneBubble() {
    PageHepler::ShowThemePlaneBubble(PlaneCode);
}

void PopPage_UpgradePlanePage::OnCreate() {}

void PopPage_UpgradePlanePage::OnBringIn() {
    OnRefresh();
}

void PopPage_UpgradePlanePage::OnRefresh() {
    if (!StandardModel)
        return;
    engine::Value code;
    // Without a plane code in the parameters the model keeps the one it had, and the refresh shows
    // that plane again with current values. The code must be stored before RefreshPage, which
    // reads nothing else to choose the plane.
    if (Param.TryGetValue("planeCode", code))
        StandardModel->PlaneCode = code.ToString();
    StandardModel->RefreshPage();
}

} // namespace ZarnGUI

/*
 * Fills the information page of one plane and carries out its buttons: buy, try, sell, close-up
 * and stepping to the neighbouring plane. A fresh opening takes the plane from the page
 * parameters, a page refresh takes it from the carousel, and both lead to Refresh, as does a
 * profile update. Refresh redoes state, price and attribute lists each time, but RefreshAttr
 * rebuilds score, summary and gains only when the plane differs from the last one refreshed.
 * Purchase and trial share the _buying flag, so one blocks the other while its request runs.
 */
#include "game/hangar/info/pop_page_plane_info.h"

#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/core/time/time_formatter.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/info/plane_attr_display.h"
#include "game/hangar/info/plane_lock_texts.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/characters/character_info.h"
#include "game/planes/characters/plane_character_cfg_data.h"
#include "game/planes/characters/plane_character_profile.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/progression/tech_profile.h"
#include "game/platform/analytics/game_analysis.h"
#include "game/realtime/groups/group_mgr.h"
#include "game/realtime/groups/group_utils.h"
#include "game/season/season_manual_profile.h"
#include "game/store/purchase_workflow.h"
#include "game/store/push_plane/push_plane_profile.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {

namespace {

using Zarn::PlaneAttrType;
using Zarn::ProfileMgr;

// Without a season profile, every plane counts as an ordinary one.
Zarn::ExperiencePlaneStatus TrialStatus(const std::string& code) {
    double secondsLeft = 0.0;
    auto season = ProfileMgr::Get<Zarn::SeasonManualProfile>();
    return season ? season->CheckExperiencePlaneStatus(code, secondsLeft) : Zarn::ExperiencePlaneStatus::NotThemePlane;
}

/// "On trial: 2 h left" while the featured plane's trial runs, else empty.
std::string TrialLeftText(const std::string& code) {
    double secondsLeft = 0.0;
    auto season = ProfileMgr::Get<Zarn::SeasonManualProfile>();
    // Any state but a running trial gives an empty text, which also clears a label left from
    // before.
    if (!season || season->CheckExperiencePlaneStatus(code, secondsLeft) != Zarn::ExperiencePlaneStatus::Running)
        return std::string();
    return Zarn::LanguageManager::GetValue(
        "FeaturedPlaneOnTrial", Zarn::TimeFormatter::FormatTime(secondsLeft, Zarn::TimeFormatter::TimeUnitType::t1));
}

} // namespace

// The order here is the order of the score rows. OnCreate copies types and names in step, so one
// index means the same axis in the order, the names and the scores.
const std::vector<std::pair<Zarn::PlaneScoreType, std::string>>& PopPage_PlaneInfo::ScoreAxes() {
    static const std::vector<std::pair<Zarn::PlaneScoreType, std::string>> axes{
        {Zarn::PlaneScoreType::Defense, "ScoreDefence"},   {Zarn::PlaneScoreType::Missile, "ScoreMissile"},
        {Zarn::PlaneScoreType::Cannon, "ScoreCannon"},     {Zarn::PlaneScoreType::Electron, "ScoreElectronics"},
        {Zarn::PlaneScoreType::Mobility, "ScoreMobility"}, {Zarn::PlaneScoreType::Agility, "ScoreAgility"},
    };
    return axes;
}

// Groups count from 1: group 1 is the first list, group 5 the last. Anything outside that range
// makes at() throw, including 0, whose index of -1 turns into a huge unsigned number.
const std::vector<PlaneAttrType>& PopPage_PlaneInfo::GroupTypes(int group) {
    static const std::vector<std::vector<PlaneAttrType>> groups{
        {PlaneAttrType::Agility, PlaneAttrType::Armor, PlaneAttrType::Speed, PlaneAttrType::Acc, PlaneAttrType::Energy,
         PlaneAttrType::MDmg, PlaneAttrType::CDmg},
        {PlaneAttrType::MLockRng, PlaneAttrType::MLockSpd, PlaneAttrType::MTraceAbility, PlaneAttrType::MSpd,
         PlaneAttrType::MReloadSpd},
        {PlaneAttrType::CFireRng, PlaneAttrType::CPrecision, PlaneAttrType::CHotThreshold, PlaneAttrType::CSpd,
         PlaneAttrType::CColdSpd},
        {PlaneAttrType::CritProb, PlaneAttrType::EnergyRec, PlaneAttrType::DodgeMotionSpd, PlaneAttrType::CDmgRdc,
         PlaneAttrType::MDmgRdc},
        {PlaneAttrType::eMTraceAbilityRdc, PlaneAttrType::eMLockRngRdc, PlaneAttrType::eMLockSpdRdc},
    };
    return groups.at(static_cast<std::size_t>(group - 1));
}

void PopPage_PlaneInfo::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    // Cleared first so that a repeated creation does not append the axes a second time, which
    // would double the score rows.
    _axisOrder.clear();
    _scoreNameArr.clear();
    for (const auto& [type, key] : ScoreAxes()) {
        _axisOrder.push_back(type);
        _scoreNameArr.push_back(Zarn::LanguageManager::GetValue(key));
    }
    // A path that is not found is skipped, so _columns can hold fewer than two entries.
    _columns.clear();
    for (const char* path : {"Frame/Panel/Body/Summary", "Frame/Panel/Body/Groups"})
        if (engine::Transform* column = GetTransform().Find(path))
            _columns.emplace_back(column->GetGameObject().GetComponent<engine::ScrollRect>());
}

void PopPage_PlaneInfo::OnProfileUpdated() {
    OnProfileUpdate();
}

void PopPage_PlaneInfo::OnBringIn() {
    // Forgetting the last plane makes RefreshAttr run in full, even when the page opens again on
    // the same plane, whose technology or equipment may have changed meanwhile.
    _lastRefreshedPlane.clear();
    _buying = false;
    for (const auto& column : _columns)
        if (engine::ScrollRect* view = column.Get())
            view->SetVerticalNormalizedPosition(1.0f);
    // On a return from another page, the plane and both mode flags stay as they were; the
    // parameters are read only for a fresh opening.
    if (!IsReturning) {
        _planeCode = Param.TryPopGet<std::string>("planeCode", "");
        _privateIsViewModeProperty.SetValue(Param.TryPopGet<bool>("IsViewMode", false));
        _privateCanSwitchProperty.SetValue(Param.TryPopGet<bool>("canSwitch", false));
    }
    Refresh();
}

void PopPage_PlaneInfo::OnDismiss(bool destroyed) {
    AbstractPage::OnDismiss(destroyed);
}

void PopPage_PlaneInfo::OnRefresh() {
    AbstractPage::OnRefresh();
    // The page follows the carousel. With no carousel, or no current plane on it, the present code
    // is kept.
    if (Zarn::Han::Exist())
        _planeCode = Zarn::Han::Inst()->CurrentPlaneCode().value_or(_planeCode);
    Refresh();
}

void PopPage_PlaneInfo::OnTapClose() {
    Hide(true);
}

void PopPage_PlaneInfo::OnProfileUpdate() {
    // Set here as well as in Refresh, which writes the state only for a plane that has a table
    // row.
    _privateCurPlaneStateProperty.SetValue(static_cast<std::int32_t>(GetPlaneState()));
    _privateTrialLeftProperty.SetValue(TrialLeftText(_planeCode));
    Refresh();
}

// The order of the tests decides the state. Ownership and view mode win over everything, then the
// season trial, then an earlier sale, then the unlock condition. It also writes the theme plane
// flag on the way, but not for an owned plane or in view mode, where it has already returned.
PlaneState PopPage_PlaneInfo::GetPlaneState() {
    if (ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(_planeCode) || _privateIsViewModeProperty.Value)
        return PlaneState::Owner;
    const auto status = TrialStatus(_planeCode);
    _privateIsThemePlaneProperty.SetValue(status != Zarn::ExperiencePlaneStatus::NotThemePlane);
    const bool sold = ProfileMgr::GameEtcProfile()->IsSelledPlane(_planeCode);
    switch (status) {
    // Once the trial has ended, the plane can be bought without a look at its unlock condition.
    case Zarn::ExperiencePlaneStatus::Over:
        return sold ? PlaneState::SecBuy : PlaneState::CanBuy;
    // While the trial runs, the page treats the plane as if it were owned.
    case Zarn::ExperiencePlaneStatus::Running:
        return PlaneState::Owner;
    case Zarn::ExperiencePlaneStatus::NotStarted:
        return PlaneState::Featured;
    default:
        break;
    }
    auto catalogue = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    // A plane the player once sold is offered again before the unlock condition is asked, so it
    // does not fall back to locked.
    if (sold)
        return PlaneState::SecBuy;
    if (catalogue->IsPlaneUnlocked(_planeCode))
        return PlaneState::CanBuy;
    // Reached only while the condition is unmet, so early purchase never hides an ordinary one.
    if (catalogue->CanAdvanceBuy(_planeCode))
        return PlaneState::CanBuyEarly;
    return PlaneState::Locked;
}

void PopPage_PlaneInfo::Refresh() {
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    auto catalogue = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    // Kept up to date here because OnTapSell reads this flag instead of asking the group again.
    _privatePlaneInGroupProperty.SetValue(Zarn::Realtime::GroupUtils::IsPlaneUsedInGroup(_planeCode));
    // An empty code gives no row without a lookup, and the plane's details below are then skipped.
    const auto row = _planeCode.empty() ? nullptr : catalogue->GetPlaneEtcInfo(_planeCode);
    // Selling needs all four: a page opened with switching allowed, an owned plane, a table row
    // and a sale price other than zero. The row is tested before its price is read.
    _privateSellableProperty.SetValue(_privateCanSwitchProperty.Value && planes->IsPlaneOwned(_planeCode) && row &&
                                      row->SellGold != 0);
    if (row) {
        const PlaneState state = GetPlaneState();
        auto season = ProfileMgr::Get<Zarn::SeasonManualProfile>();
        // Repeated here because GetPlaneState returns early for owned planes and in view mode
        // without writing it. It has to be set before RefreshAttr, which colours the level by it.
        _privateIsThemePlaneProperty.SetValue(TrialStatus(_planeCode) != Zarn::ExperiencePlaneStatus::NotThemePlane);
        _privateCurPlaneStateProperty.SetValue(static_cast<std::int32_t>(state));
        _privatePlaneCodeStrProperty.SetValue(Zarn::LocalizeUtils::GetPlaneShortName(_planeCode));
        _privatePlaneNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(_planeCode));
        _privatePlaneIconProperty.SetValue(Zarn::UIDataUtils::GetPlaneTexturePath(_planeCode));
        if (state == PlaneState::CanBuyEarly || state == PlaneState::Locked) {
            const std::string text =
                Zarn::PlaneLockTexts::ConditionText(row->UnlockType, row->UnlockArg, state == PlaneState::CanBuyEarly);
            if (!text.empty())
                _privatePlaneLockConditionProperty.SetValue(text);
        }
        std::int32_t flag = 0;
        // Starts out as an empty cost, since GetPurchaseInfo reports through its reference
        // arguments. OnTapBuy reads the same flag and buys only from 1 upwards.
        Zarn::ResCost cost = Zarn::ResHelper::CreateEmptyRes();
        catalogue->GetPurchaseInfo(_planeCode, flag, cost);
        _privateCostValProperty.SetValue(cost.CostValue);
        // A featured plane's trial is free: its page marks no price as short.
        _privateMoneyEnoughProperty.SetValue(state == PlaneState::Featured ||
                                             Zarn::ResHelper::IsResEnough(cost, false));
        _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(cost.CostType, false));
        _privateCostIsGoldProperty.SetValue(Zarn::ResHelper::UnifyResId(cost.CostType) != "diamond");
        _privateCostIsGoldProperty.SetValue(Zarn::ResHelper::UnifyResId(cost.CostType) != "diamond");
        // One calculator feeds the four headline values and all five lists, so an attribute that
        // appears in both comes from the same number.
        Zarn::PlaneAttrCalc calc;
        Zarn::PlaneAttrDisplay::SetUp(calc, _planeCode);
        using Zarn::PlaneAttrDisplay;
        _privateAgilityProperty.SetValue(PlaneAttrDisplay::FormatValue(calc.GetAttr(PlaneAttrType::Agility)));
        _privateArmorProperty.SetValue(PlaneAttrDisplay::FormatValue(calc.GetAttr(PlaneAttrType::Armor)));
        _privateMTraceProperty.SetValue(PlaneAttrDisplay::FormatValue(calc.GetAttr(PlaneAttrType::MTraceAbility)));
        _privateCDmgRdcProperty.SetValue(PlaneAttrDisplay::FormatValue(calc.GetAttr(PlaneAttrType::CDmgRdc)));
        Zarn::Collection<PlaneAttrModel>* lists[] = {&_privateAttrList1, &_privateAttrList2, &_privateAttrList3,
                                                     &_privateAttrList4, &_privateAttrList5};
        // The groups count from 1 but the array from 0: group 3 fills lists[2].
        for (int group = 1; group <= 5; ++group)
            RefreshAttrModel(*lists[group - 1], GroupTypes(group), calc);
    }
    // These run without a table row as well; RefreshAttr itself turns away an empty code.
    RefreshAttr();
    RefreshPlaneChars();
    _privatePlaneCharActivedProperty.SetValue(true);
    // Has to come after RefreshAttr, which compares the plane with this value. Set any earlier, it
    // would make every plane look already refreshed.
    _lastRefreshedPlane = _planeCode;
}

void PopPage_PlaneInfo::RefreshPlaneChars() {
    using Zarn::CharacterSlotState;
    const auto table = Zarn::CfgDataCollection::GetTextCfg<Zarn::PlaneCharacterCfgData>();
    std::vector<std::shared_ptr<Zarn::CharacterInfo>> shown;
    // A plane with character slots in the profile shows those. Only a plane without any such
    // record falls back to its exclusive character in default form, if the table names one.
    if (const auto* slots = ProfileMgr::PlaneCharacterProfile()->GetPlaneChar(_planeCode)) {
        // Slots in any other state are left out of the list.
        for (const auto& slot : *slots)
            if (slot->SlotState == CharacterSlotState::Developmented || slot->SlotState == CharacterSlotState::Locked)
                shown.push_back(slot);
    } else if (const auto own = table->GetPlaneExclusiveChar(_planeCode)) {
        shown.push_back(Zarn::PlaneCharacterProfile::GetDefaultCharInfo(*own));
    }
    int count = 0;
    for (const auto& record : shown) {
        const auto row = record->PlaneCharacter();
        // A record without a table row is skipped before count moves on, so the items stay without
        // gaps.
        if (!row)
            continue;
        auto item = Zarn::UIBindingHelper::GetItem(count++, _privateAttrList6);
        item->SetCharQualityBg(Zarn::UIDataUtils::GetPlaneCharQualityBg(row->CharQuality));
        item->SetCharIcon(Zarn::UIDataUtils::GetPlaneCharIcon(row->CharTypeId));
        item->SetCharQualityIcon(Zarn::UIDataUtils::GetPlaneCharQualityIcon(row->CharQuality));
        item->SetCharName(Zarn::UIDataUtils::GetPlaneCharName(row->CharFullTypeId));
        item->SetLocked(record->SlotState == CharacterSlotState::Locked);
        const std::string format = Zarn::UIDataUtils::GetPlaneCharAttrDes(row->CharFullTypeId);
        const std::string first = Zarn::UIDataUtils::GetPlaneCharValue(row->CharQuality, record->GetValue01Value2UI());
        // The description is a format text. The second value is passed only for characters that
        // display two, so the text and the number of values have to match.
        item->SetCharDes(row->NeedDispTwoAttr2UI() ? engine::Format(format, first,
                                                                    Zarn::UIDataUtils::GetPlaneCharValue(
                                                                        row->CharQuality, record->GetValue02Value2UI()))
                                                   : engine::Format(format, first));
    }
    // Items are reused from plane to plane. After one with four characters, a plane with two must
    // drop the last two items or they would still show the old ones.
    PageHepler::RemoveMoreoutItem(count, &_privateAttrList6);
    _privateHasCharsProperty.SetValue(count > 0);
}

// Items are overwritten in place and none are removed. That suffices because each list is given
// the same group of types on every call, so its length does not change.
void PopPage_PlaneInfo::RefreshAttrModel(Zarn::Collection<PlaneAttrModel>& list,
                                         std::span<const Zarn::PlaneAttrType> types, const Zarn::PlaneAttrCalc& calc) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), list);
        // The tap handler looks up its explanation by this type, so it must change together with
        // the label.
        item->type = types[i];
        item->SetIcon(Zarn::UIDataUtils::GetPlaneAttrIcon(types[i]));
        item->SetLabel(Zarn::LocalizeUtils::GetPlaneAttrName(types[i]));
        item->SetValue(Zarn::PlaneAttrDisplay::FormatAttr(types[i], calc.GetAttr(types[i])));
    }
}

void PopPage_PlaneInfo::RefreshAttr() {
    // Skips the costly part when the plane is unchanged. OnBringIn clears the remembered code to
    // get past this test.
    if (_planeCode == _lastRefreshedPlane || _planeCode.empty())
        return;
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    auto catalogue = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
    // A second calculator at maximum gives the reference score of each axis, in the same axis
    // order as the plane's own scores. Its percentages are not needed.
    Zarn::PlaneAttrCalc best;
    best.SetPlane(_planeCode);
    best.SetMax();
    std::vector<float> ignored;
    _maxAttrPerArr = best.Get6DScoreArr(_axisOrder, ignored);
    // GetPlaneScore hands back the calculator it used through this pointer. If it stays null, the
    // axes read "0" and the function ends before the summary and the gains.
    Zarn::PlaneAttrCalc* calc = nullptr;
    _privatePlaneScoreProperty.SetValue(planes->GetPlaneScore(_planeCode, &calc, true, Zarn::PlaneScoreType::All));
    _privatePlaneScoreTextProperty.SetValue(
        Zarn::NumberText::Count(static_cast<std::int32_t>(_privatePlaneScoreProperty.Value)));
    std::vector<float> percentages;
    _attrPerArr = calc != nullptr ? calc->Get6DScoreArr(_axisOrder, percentages) : std::vector<float>{};
    _scoreArr = percentages;
    // Runs over the axes rather than the scores, so every axis keeps its row even when the score
    // array is shorter or empty.
    for (std::size_t i = 0; i < _axisOrder.size(); ++i) {
        auto item = Zarn::UIBindingHelper::GetItem(static_cast<int>(i), _privateScoreList);
        item->SetLabel(_scoreNameArr[i]);
        item->SetValue(i < _scoreArr.size() ? Zarn::NumberText::Decimal(_scoreArr[i], 1) : "0");
    }
    if (calc == nullptr)
        return;
    const auto row = catalogue->GetPlaneEtcInfo(_planeCode);
    const Zarn::PlaneNature nature = catalogue->GetPlaneNature(_planeCode);
    const bool theme = _privateIsThemePlaneProperty.Value;
    struct Summary {
        std::string value;
        std::int32_t color;
        std::string icon;
        const char* key;
    };
    // The row may be missing here, and the category then falls back to C. The level of a theme
    // plane takes colour 1, the highlight; the other lines stay at 0.
    const Summary summary[] = {
        {std::string(Zarn::PlaneCategoryName(row ? row->Category : Zarn::PlaneCategory::C)), 0, "Icon_Class", "Class"},
        {Zarn::LocalizeUtils::GetPlaneNature(nature), 0, Zarn::UIDataUtils::GetPlaneNatureIcon(nature), "Type"},
        {std::to_string(Zarn::PlaneAttrDisplay::ShownLevel(_planeCode)), theme ? 1 : 0, "Icon_PlaneLevel",
         "PlaneLevel2"},
        {Zarn::PlaneAttrDisplay::FormatTechProgress(_planeCode), 0, "Bottom_Icon_Armory2", "TechUpgrade2"},
    };
    int index = 0;
    for (const Summary& line : summary) {
        auto item = Zarn::UIBindingHelper::GetItem(index++, _privateAttrList);
        // With no type, a tap on a summary row does nothing. It has to be set because an item may
        // be reused.
        item->type = PlaneAttrType::None;
        item->SetValue(line.value);
        item->SetValueColorIndex(line.color);
        item->SetIcon(line.icon);
        item->SetLabel(Zarn::LanguageManager::GetValue(line.key));
    }
    PageHepler::RemoveMoreoutItem(index, &_privateAttrList);
    // The gains are measured on the values the lists show, not on the score's calculator.
    Zarn::PlaneAttrCalc shown;
    Zarn::PlaneAttrDisplay::SetUp(shown, _planeCode);
    // Counts the rows actually written; the same number then trims the list and decides whether
    // the gains section has content.
    int gains = 0;
    for (const auto& special : Zarn::PlaneAttrDisplay::SpecialRows(_planeCode, shown)) {
        auto item = Zarn::UIBindingHelper::GetItem(gains++, _privateGainList);
        item->type = special.type;
        item->SetIcon(Zarn::UIDataUtils::GetPlaneAttrIcon(special.type));
        item->SetValueColorIndex(0);
        item->SetLabel(Zarn::LocalizeUtils::GetPlaneAttrName(special.type));
        item->SetValue(special.text);
    }
    PageHepler::RemoveMoreoutItem(gains, &_privateGainList);
    _privateHasGainsProperty.SetValue(gains > 0);
}

// Nothing is sent from the tap itself. The price is settled first through the purchase workflow,
// and the request goes out from its callback.
void PopPage_PlaneInfo::OnTapBuy() {
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    if (planes->IsPlaneOwned(_planeCode) || _buying)
        return;
    if (TrialStatus(_planeCode) == Zarn::ExperiencePlaneStatus::Over) {
        // The trial is over: the store's pushed planes, unless this one was bought from them.
        if (!ProfileMgr::Get<Zarn::PushPlaneProfile>()->IsPushPlaneBuyed(_planeCode))
            PageMgr::ShowTipPage("TipPage_ThemePlane");
        return;
    }
    std::int32_t flag = 0;
    Zarn::ResCost cost = Zarn::ResHelper::CreateEmptyRes();
    Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPurchaseInfo(_planeCode, flag, cost);
    // A flag below 1 means there is no purchase to make; a higher one is sent along with the
    // request.
    if (flag < 1)
        return;
    // A shortfall can be covered with diamonds; the purchase is sent once the price is paid.
    const std::string code = _planeCode;
    // The page can be gone by the time the payment or the reply arrives. The callbacks hold this
    // reference and test it, and they use a copy of the code because the page may have moved on to
    // another plane.
    const engine::Ref<PopPage_PlaneInfo> self(this);
    Zarn::PurchaseWorkflow::Inst().StartPurchase(cost, [self, code, flag] {
        // Tested again because time passes between the tap and the payment, and another request
        // may have started in between.
        if (!self || self->_buying)
            return;
        self->_buying = true;
        Zarn::AsyncRPCExtensions::OnRequestCompleted(
            Zarn::Client::BlockedRequest(Zarn::PlaneProfile::PurchasePlane(code, flag)),
            [self, code](const Zarn::JsonRPCResult& reply) {
                if (self)
                    self->_buying = false;
                // On failure the page stays open. The flag is already cleared above, so the player
                // can try again.
                if (!reply.Success())
                    return;
                // The broadcast and the new plane's presentation do not depend on the page, so
                // they happen even if it has been closed.
                Zarn::Messenger<std::string>::Broadcast("PurchasePlaneSuccess", code,
                                                        Zarn::MessengerMode::DontRequireListener);
                Zarn::ChestWorkflows::ShowNewPlane(code);
                if (self)
                    self->Hide(true);
            });
    });
}

// Starts the season trial, and only from the state in which it has not started; a running or
// finished trial is turned away here.
void PopPage_PlaneInfo::ExperiencePlane() {
    if (_buying || TrialStatus(_planeCode) != Zarn::ExperiencePlaneStatus::NotStarted)
        return;
    const auto category = Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData()->GetPlaneCategory(_planeCode);
    const std::int32_t level =
        Zarn::CfgDataCollection::GetMiscCfgData<Zarn::MiscCfgData>()->GetThemePlaneExperienceLevel(category);
    // The required level depends on the plane's category. With a requirement of 20, a player at 19
    // gets the tip naming 20, while one at 20 goes on.
    if (Zarn::UserProfile::Inst().Level() < level) {
        TipsMgr::Inst()->Create("FreeTestRequirementTip", engine::Color{0, 0, 0, 0}, {std::to_string(level)});
        return;
    }
    const std::string code = _planeCode;
    const engine::Ref<PopPage_PlaneInfo> self(this);
    // Set before the request is sent, so a second tap or a purchase cannot overlap it. The reply
    // clears it whether it succeeds or fails.
    _buying = true;
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::SeasonManualProfile::StartExperiencePlane(code), [self, code](const Zarn::JsonRPCResult& reply) {
            if (self)
                self->_buying = false;
            if (!reply.Success())
                return;
            TipsMgr::Inst()->Create("TestFeaturedPlaneSuccessTip", engine::Color{0, 0, 0, 0});
            Zarn::GameAnalysis::GA_SeasonManualPlane(code, false);
            if (self)
                self->Hide(true);
        });
}

// Only checks and opens the sale page, which receives the plane's code; the plane is not sold
// here.
void PopPage_PlaneInfo::OnTapSell() {
    if (_privatePlaneInGroupProperty.Value) {
        TipsMgr::Inst()->Create("UableSellPlaneTip", engine::Color{0, 0, 0, 0});
        return;
    }
    // Any trial state blocks the sale, also for a theme plane the player has bought.
    if (TrialStatus(_planeCode) != Zarn::ExperiencePlaneStatus::NotThemePlane) {
        TipsMgr::Inst()->Create("FeaturedPlaneNotSoldTip", engine::Color{0, 0, 0, 0});
        return;
    }
    auto param = PageParam::Hash("planeCode", _planeCode);
    PageMgr::ShowPopPage("PopPage_PlaneSell", param.get());
}

void PopPage_PlaneInfo::OnTapCamera() {
    // The close-up would take the player away from the group's seats.
    if (Zarn::Realtime::GroupMgr::Exist() && Zarn::Realtime::GroupMgr::Inst()->CurrentGroup != nullptr) {
        TipsMgr::Inst()->Create("PreviewPlaneFailedTip", engine::Color::White());
        return;
    }
    // The carousel is moved to the page's plane before the camera closes in, so that the close-up
    // is asked for with that plane in focus. Either part is skipped if it does not exist.
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->FocusPlane(_planeCode);
    if (Zarn::CameraCloseUp::Exist())
        Zarn::CameraCloseUp::Inst()->Action(true);
}

void PopPage_PlaneInfo::ShowPlaneLockedPage() {
    Zarn::PlaneLockTexts::ShowPlaneLockedPage(_planeCode);
}

// The carousel has to step first, because OnRefresh then reads the new plane from it. Without a
// carousel, the same plane is just refreshed.
void PopPage_PlaneInfo::SwitchNextPlane() {
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->SwitchPlaneInLoop(1);
    OnRefresh();
}

void PopPage_PlaneInfo::SwitchPrePlane() {
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->SwitchPlaneInLoop(-1);
    OnRefresh();
}

} // namespace ZarnGUI

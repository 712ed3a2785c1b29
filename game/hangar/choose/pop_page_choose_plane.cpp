/*
 * Builds the plane list from the page parameters and passes the confirmed code on. Refresh reads
 * Param into the mode, class and callback fields, gathers and sorts the candidate codes, and fills
 * one row per code. A tap, a preset plane or a lone candidate all go through
 * PlaneList_OnItemSelect, which keeps the pick in _lastSelected and copies its details to the
 * page. OnTapConfirm works from that pick. The hand hint is a delayed call that picking or
 * dismissing cancels.
 */
#include "game/hangar/choose/pop_page_choose_plane.h"

#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/core/time/invoker.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/profiles/game_etc_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/hangar/carousel/han.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_level_profile.h"
#include "game/planes/progression/plane_profile.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/tips_mgr.h"
#include "game/world/territory/data/territory_profile.h"

#include <algorithm>

namespace ZarnGUI {

using namespace Zarn;

namespace {

constexpr float kHandDelay = 0.5f;
// Tags the delayed hand call, so that Refresh can cancel an earlier one by group before it queues
// another.
constexpr int kHandGroup = 0x43504C;
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Gives an enum value's reflected name, or an empty string when the type or the value has no
// reflection entry. Refresh closes the page on an empty name.
template <typename E>
std::string EnumText(E value) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<E>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(value)))
            return *name;
    return {};
}

// The text serves as a label and also as part of the key under which OnTapConfirm stores the
// choice, so a change to it affects both.
std::string CategoryText(PlaneCategory category) {
    return std::string(PlaneCategoryName(category));
}

std::string Label(std::string_view key, const std::string& value) {
    return LanguageManager::GetAddColonValue(key) + value;
}

void ShowTip(const std::string& key, const std::vector<std::string>& args = {}) {
    TipsMgr::Inst()->Create(key, engine::Color::Clear(), args);
}

} // namespace

void PopPage_ChoosePlane::OnCreate() {
    _privateTitleProperty.SetValue(LanguageManager::GetValue("ChooseBattlePlane"));
    _privatePlaneList.OnItemSelect.Add({this, &PopPage_ChoosePlane::PlaneList_OnItemSelect});
    // References that are already set win; the lookup by child name only fills empty ones. Either
    // may still be null afterwards, so later uses test for it.
    if (scroll.Get() == nullptr)
        if (engine::Transform* found = GetTransform().Find("Scroll View"))
            scroll = engine::Ref<engine::ScrollRect>(found->GetGameObject().GetComponent<engine::ScrollRect>());
    if (hand.Get() == nullptr)
        if (engine::Transform* found = GetTransform().Find("Hand"))
            hand = engine::Ref<engine::GameObject>(&found->GetGameObject());
    // The hand starts hidden, whatever state the template left it in.
    HideHand();
}

void PopPage_ChoosePlane::OnBringIn() {
    if (engine::ScrollRect* view = scroll.Get())
        view->SetVerticalNormalizedPosition(1.0f);
    Refresh();
}

// Cancelling the hand first keeps a queued ShowHand from running after the page has gone. Clearing
// Param and the pick keeps the next opening from inheriting this one's request or plane.
void PopPage_ChoosePlane::OnDismiss(bool destroyed) {
    HideHand();
    Param.Clear();
    _lastSelected.reset();
    AbstractPage::OnDismiss(destroyed);
}

bool PopPage_ChoosePlane::IsPvp() const {
    return _mode == GameMode::PVP_1v1 || _mode == GameMode::PVP_2v2 || _mode == GameMode::PVP_4v4;
}

bool PopPage_ChoosePlane::IsLeague() const {
    return _mode == GameMode::League_Qualifying || _mode == GameMode::League_Group || _mode == GameMode::League_Final;
}

// Class and level are looked up once per plane before sorting, so the comparator only compares
// stored values. With three planes of one class at levels 3, 5 and 3, the result is the second,
// the first, then the third.
void PopPage_ChoosePlane::SortByClassAndLevel(std::vector<std::string>& planes) {
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    const auto levels = ProfileMgr::PlaneLevelProfile();
    // Ties keep the profile's order: the position is the last key.
    struct Keyed {
        PlaneCategory category;
        std::int32_t level;
        std::size_t position;
        std::string code;
    };
    std::vector<Keyed> keyed;
    for (std::size_t i = 0; i < planes.size(); ++i)
        keyed.push_back({catalogue->GetPlaneCategory(planes[i]), levels->GetPlaneLevel(planes[i]), i, planes[i]});
    std::ranges::sort(keyed, [](const Keyed& a, const Keyed& b) {
        if (a.category != b.category)
            return a.category > b.category;
        if (a.level != b.level)
            return a.level > b.level;
        // std::ranges::sort is not stable, so without this key equal planes could change places
        // from one refresh to the next.
        return a.position < b.position;
    });
    // Each record holds its own copy of the code, so overwriting the input here loses nothing.
    for (std::size_t i = 0; i < planes.size(); ++i)
        planes[i] = std::move(keyed[i].code);
}

// With "A1" used, the codes A1, B2, S3 come out as S3, B2, A1: the unused ones lead, and among
// them the "S" prefix beats plain string order.
void PopPage_ChoosePlane::SortPlane(std::vector<std::string>& planes, const std::set<std::string>& used) {
    std::ranges::sort(planes, [&used](const std::string& a, const std::string& b) {
        const bool usedA = used.contains(a);
        const bool usedB = used.contains(b);
        if (usedA != usedB)
            return !usedA;
        const bool sA = a.starts_with("S");
        const bool sB = b.starts_with("S");
        if (sA != sB)
            return sA;
        return a < b;
    });
}

// The order of steps matters: parameters, candidates, sorting, the fallback plane, rows, then the
// automatic pick and the hand. Picking a row reads _isTerritoryMode and _targetCategory, so both
// must be set before the rows are filled.
void PopPage_ChoosePlane::Refresh() {
    _privateIsThemePlaneProperty.SetValue(false);
    _targetCategory = static_cast<PlaneCategory>(Param.TryGet<std::int32_t>("cat", 0));
    _mode = static_cast<GameMode>(Param.TryGet<std::int32_t>("mode", static_cast<std::int32_t>(GameMode::Null)));
    _actMode = static_cast<ActMode>(Param.TryGet<std::int32_t>("actMode", 0));
    // An activity takes precedence over the mode for the name, while IsPvp and IsLeague still look
    // at the mode alone.
    _activityName = _actMode != ActMode::None ? EnumText(_actMode) : EnumText(_mode);
    engine::Value callback;
    // A missing or None callback becomes an empty delegate, which OnTapConfirm skips.
    _callback = Param.TryGetValue("callback", callback) && !callback.IsNone() ? engine::FromValue<Callback>(callback)
                                                                              : Callback();
    const std::string preset = Param.TryGet<std::string>("plane", "");
    _isTerritoryMode = _activityName == "Territory";
    // With no name there is nothing to store the choice under, so the page closes before the list
    // is touched.
    if (_activityName.empty()) {
        Hide(true);
        return;
    }

    const auto planes = ProfileMgr::PlaneProfile();
    std::vector<std::string> candidates =
        _targetCategory == PlaneCategory::None ? planes->GetAllOwnedPlanes() : planes->GetOwnedPlanes(_targetCategory);
    // A league also admits lower classes: the loop runs from C up to, but not including, the
    // target, and relies on the enum's numeric order. If the target is two steps above C, the
    // planes of two lower classes are added.
    if (IsLeague())
        for (auto below = static_cast<std::int32_t>(PlaneCategory::C);
             below < static_cast<std::int32_t>(_targetCategory); ++below)
            for (const std::string& code : planes->GetOwnedPlanes(static_cast<PlaneCategory>(below)))
                candidates.push_back(code);
    const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
    // Trial planes join only if not already listed, so an owned one does not appear twice. Their
    // class must equal the target exactly, even in a league, unless no class was asked for.
    if (auto season = ProfileMgr::Get<SeasonManualProfile>())
        for (const std::string& code : season->GetExperiencingPlaneList())
            if (std::ranges::find(candidates, code) == candidates.end() &&
                (_targetCategory == PlaneCategory::None || catalogue->GetPlaneCategory(code) == _targetCategory))
                candidates.push_back(code);
    // Sorting comes after the trial planes are added, so they are ranked with the owned ones.
    // Other modes keep the order in which the candidates were gathered.
    if (IsPvp() || IsLeague())
        SortByClassAndLevel(candidates);

    // Emptied on each refresh and filled only for territory battles, so in other modes no row is
    // marked as used.
    _overHauled.clear();
    if (_isTerritoryMode) {
        // Planes that fought this week come last: each plane fights once a week.
        const auto& used = ProfileMgr::GameEtcProfile()->GetTerritoryUsedPlanes(TerritoryProfile::GetThisWeekBidSeq());
        _overHauled.insert(used.begin(), used.end());
        SortPlane(candidates, _overHauled);
    }

    const std::string target = CategoryText(_targetCategory);
    bool substitute = false;
    // Outside territory battles the list is never left empty: the basic plane of the class stands
    // in, or that of class C when no class was asked for. In territory battles an empty list stays
    // empty.
    if (candidates.empty() && !_isTerritoryMode) {
        const PlaneCategory basicOf = _targetCategory == PlaneCategory::None ? PlaneCategory::C : _targetCategory;
        const std::string basic = PlaneEtcInfoCfgData::GetBasicPlaneByPlaneCategory(basicOf);
        candidates.push_back(basic);
        substitute = true;
        _privateTipProperty.SetValue(
            IsLeague() ? LanguageManager::GetValue("PlaneAvailable", target)
                       : LanguageManager::GetValue("PlaneRequired_Tip2", target, LocalizeUtils::GetPlaneName(basic)));
    } else if (_targetCategory == PlaneCategory::None) {
        _privateTipProperty.SetValue(std::string());
    } else if (_isTerritoryMode) {
        _privateTipProperty.SetValue(LanguageManager::GetValue("SelectPlaneFirst", target));
    } else if (IsLeague()) {
        _privateTipProperty.SetValue(LanguageManager::GetValue("PlaneAvailable", target));
    } else {
        _privateTipProperty.SetValue(LanguageManager::GetValue("PlaneRequired_Tip1", target));
    }

    _privateSelectedProperty.SetValue(false);
    const auto levels = ProfileMgr::PlaneLevelProfile();
    const auto seasons = CfgDataCollection::GetTextCfg<SeasonManualCfgData>();
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string& code = candidates[i];
        auto item = UIBindingHelper::GetItem(static_cast<int>(i), _privatePlaneList);
        const bool overHauled = _overHauled.contains(code);
        const bool theme = !substitute && seasons != nullptr && seasons->IsSeasonThemePlane(code);
        item->planeCode = code;
        item->SetPlaneIcon(UIDataUtils::GetPlaneTexturePath(code));
        item->SetPlaneName(LocalizeUtils::GetPlaneName(code));
        item->SetPlaneLevel(LanguageManager::GetValue("Lev", substitute ? 1 : levels->GetDisplayPlaneLevel(code)));
        item->SetSelected(false);
        item->SetIsOverHauling(overHauled);
        item->SetIsThemePlane(theme);
        // The first match wins, so a theme plane already used this week takes overHaulingColor,
        // not themeColor.
        item->SetLevelColor(substitute ? kWhite : overHauled ? overHaulingColor : theme ? themeColor : kWhite);
        // The row is complete by now, which the pick needs because it copies the icon, name, level
        // and theme mark from the item. A used plane can be preset too; CheckTerritoryRule then
        // refuses it on confirm.
        if (!preset.empty() && code == preset) {
            PlaneList_OnItemSelect(item);
            _privateSelectedProperty.SetValue(true);
        }
    }
    // Drops rows beyond the candidates, such as those left from a longer list. It must precede the
    // checks below, which read the list's count.
    PageHepler::RemoveMoreoutItem(static_cast<int>(candidates.size()), &_privatePlaneList);
    // The only plane of the class asked for comes picked, so that Confirm is live at once.
    if (_targetCategory != PlaneCategory::None && !Selected() && _privatePlaneList.Count() == 1 &&
        !_privatePlaneList.GetItem(0)->IsOverHauling())
        PlaneList_OnItemSelect(_privatePlaneList.GetItem(0));

    // The hand is queued only while nothing is picked and the first row can be used. Cancelling
    // the group first leaves at most one such call pending after repeated refreshes.
    if (_privatePlaneList.Count() > 0 && !Selected() && !_privatePlaneList.GetItem(0)->IsOverHauling()) {
        Invoker::Inst()->CancelInvokeEventByGroupId(kHandGroup);
        _handInvoke = Invoker::Inst()->InvokeDelay({this, &PopPage_ChoosePlane::ShowHand}, kHandDelay, kHandGroup);
        _privateIsThemePlaneProperty.SetValue(false);
    }
}

// Shared by taps and by Refresh. A null or foreign item fails the cast and changes no details, but
// the list selection is still cleared and the hand hidden.
void PopPage_ChoosePlane::PlaneList_OnItemSelect(std::shared_ptr<ItemContext> selected) {
    if (auto item = std::dynamic_pointer_cast<PlaneChooseItem>(selected)) {
        item->SetSelected(true);
        _privateSelectedProperty.SetValue(true);
        // The comparison matters when the picked plane is tapped again: without it, the flag set
        // just above would be turned off.
        if (_lastSelected && _lastSelected != item)
            _lastSelected->SetSelected(false);
        _lastSelected = item;
        _privatePlaneIconProperty.SetValue(item->PlaneIcon());
        _privatePlaneNameProperty.SetValue(item->PlaneName());
        _privateIsThemePlaneProperty.SetValue(item->IsThemePlane());
        // A plane whose short name is its name is not named twice.
        const std::string shortName = LocalizeUtils::GetPlaneShortName(item->planeCode);
        _privatePlaneShortNameProperty.SetValue(shortName == item->PlaneName() ? std::string() : shortName);
        const auto catalogue = CfgDataCollection::GetPlaneEtcInfoCfgData();
        _privateLevelProperty.SetValue(Label("PlaneLevel2", item->PlaneLevel()));
        _privateClassProperty.SetValue(Label("Class", CategoryText(catalogue->GetPlaneCategory(item->planeCode))));
        _privateTypeProperty.SetValue(
            Label("Type", LocalizeUtils::GetPlaneNature(catalogue->GetPlaneNature(item->planeCode))));
        // In territory battles the tip follows the pick: a used plane asks for another one, and a
        // usable plane brings the usual prompt back.
        if (_isTerritoryMode)
            _privateTipProperty.SetValue(
                item->IsOverHauling() ? LanguageManager::GetValue("SelectOtherPlanesTip")
                                      : LanguageManager::GetValue("SelectPlaneFirst", CategoryText(_targetCategory)));
    }
    // Cleared at once, so that a second tap on the same plane selects it again.
    _privatePlaneList.Select(nullptr);
    HideHand();
}

bool PopPage_ChoosePlane::CheckTerritoryRule() {
    if (!_lastSelected) {
        ShowTip("SelectAPlaneToJoin");
        return false;
    }
    // The used set holds plane codes, so the check does not depend on the row's own mark.
    if (_isTerritoryMode && _overHauled.contains(_lastSelected->planeCode)) {
        ShowTip("JoinEmpireWarFailedTip4");
        return false;
    }
    return true;
}

// A refused pick leaves the page open. Otherwise the choice is stored first, then the callback
// runs, then the broadcast goes out, and the page hides last.
void PopPage_ChoosePlane::OnTapConfirm() {
    if (!CheckTerritoryRule())
        return;
    // Copied because OnDismiss resets _lastSelected, while the code is needed through the
    // callback.
    const std::string code = _lastSelected->planeCode;
    if (!_activityName.empty()) {
        // PvP alone also makes the pick the current plane and turns the hangar to it, if the
        // hangar exists. Other modes only remember it.
        if (IsPvp()) {
            if (Han::Exist())
                Han::Inst()->FocusPlane(code);
            ProfileMgr::PlaneProfile()->SetCurrentPlane(code);
        }
        if (auto local = ProfileMgr::LocalUserProfile())
            local->SetChoosePlane(_activityName, CategoryText(_targetCategory), code);
    }
    // The local copy stays intact if the callback leads back into Refresh, which assigns _callback
    // anew.
    const Callback callback = _callback;
    if (callback.IsSet())
        callback(code);
    Messenger<>::Broadcast("ConfirmChoosePlane", MessengerMode::DontRequireListener);
    Hide(true);
}

// Runs from the delayed call queued in Refresh. Position and angle are applied before the hand is
// activated, so it first appears in place.
void PopPage_ChoosePlane::ShowHand() {
    engine::GameObject* shown = hand.Get();
    if (shown == nullptr)
        return;
    shown->GetTransform().SetLocalPosition(handPosition);
    shown->GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, static_cast<float>(handAngle)));
    shown->SetActive(true);
}

// Covers both states, a hand still queued and one already showing. The id -1 means nothing is
// queued, and the Exist test avoids reaching for an invoker that is gone.
void PopPage_ChoosePlane::HideHand() {
    if (_handInvoke >= 0 && Invoker::Exist())
        Invoker::Inst()->CancelInvokeEvent(_handInvoke);
    _handInvoke = -1;
    if (engine::GameObject* shown = hand.Get())
        shown->SetActive(false);
}

} // namespace ZarnGUI

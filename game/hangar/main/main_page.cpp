/*
 * Drives the main hangar page: it shows the pilot, the currencies and the plane in view with its
 * weapons and attributes, and opens other pages on a tap. OnBringIn refreshes and subscribes,
 * OnFrame runs a fade and a one-second tick, and OnDismiss takes the subscriptions out again. A
 * plane change arrives as a message and ends in SetPlaneAndCategoryAndState, which sets
 * CurrentPlane, CurCategoryIndex and _categoryPlanes before the refresh methods that read them.
 * Taps on dots and categories are broadcast, and the plane on the page changes when a ChangePlane
 * message follows.
 */
#include "game/hangar/main/main_page.h"

#include "game/league/data/champions_league_cfg_data.h"
#include "game/season/medal_profile.h"
#include "game/teams/team_profile.h"

#include "game/chests/battle_chest_profile.h"
#include "game/chests/bonus/key_bonus_pkg_profile.h"

#include "engine/base/log.h"
#include "engine/input/gestures/gesture.h"
#include "engine/reflect/convert.h"
#include "engine/render/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/input/ext_gestures.h"
#include "game/core/base/messenger.h"
#include "game/core/math/easing_curves_util.h"
#include "game/core/time/time_formatter.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/camera/camera_close_up.h"
#include "game/hangar/camera/finger_rect.h"
#include "game/hangar/carousel/han.h"
#include "game/hangar/info/plane_attr_display.h"
#include "game/hangar/info/plane_lock_texts.h"
#include "game/hangar/main/auto_pop_page_manager.h"
#include "game/missions/tasks/achievement_profile.h"
#include "game/net/server_state_checker.h"
#include "game/planes/attributes/plane_attr_calc.h"
#include "game/planes/attributes/plane_attr_ref_cfg_data.h"
#include "game/planes/attributes/plane_basic_attr_cfg_data.h"
#include "game/planes/catalogue/plane_etc_info_cfg_data.h"
#include "game/planes/progression/plane_profile.h"
#include "game/planes/weapons/weapon_price_cfg_data.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/planes/weapons/weapon_property_cfg_data.h"
#include "game/season/season_manual_cfg_data.h"
#include "game/season/season_manual_profile.h"
#include "game/season/tips/main_page_scroll_tip.h"
#include "game/social/profile/avatar_profile.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/store/res_helper.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_unit.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/widgets/layout/canvas_padding_helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace ZarnGUI {

namespace {

using Zarn::ProfileMgr;

/// The refit page's tabs, by the index it opens on.
constexpr std::int32_t kTechnologyTab = 1;
constexpr std::int32_t kBlueprintTab = 2;
constexpr std::int32_t kEquipmentTab = 3;

std::shared_ptr<Zarn::PlaneEtcInfoCfgData> Catalogue() {
    return Zarn::CfgDataCollection::GetPlaneEtcInfoCfgData();
}

// The seconds are set to 0 first, so the caller has a defined value even without a season profile.
// In that case the plane counts as an ordinary one.
Zarn::ExperiencePlaneStatus TrialStatus(const std::string& code, double& secondsLeft) {
    auto season = ProfileMgr::Get<Zarn::SeasonManualProfile>();
    secondsLeft = 0.0;
    return season ? season->CheckExperiencePlaneStatus(code, secondsLeft) : Zarn::ExperiencePlaneStatus::NotThemePlane;
}

std::string WithColon(std::string_view key) {
    return Zarn::LanguageManager::GetAddColonValue(key);
}

} // namespace

void MainPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    // The currencies are added while the list is empty, so running this again does not double
    // them.
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"gold", "diamond"}) {
            auto model = std::make_shared<EconomyModel>();
            model->Init(id);
            _privateEconomyList.Add(model);
        }
    }
    _privatePlaneCategoryList.OnItemSelect.Add({this, &MainPage::OnCategorySelected});
    _privatePageIdxDots.OnItemSelect.Add({this, &MainPage::OnDotSelected});
    // Takes the present weapons as the baseline for CheckNewWeapons. Without it the first check
    // would find the whole stock new and announce a weapon the player already had.
    RefreshOwnWeapons();
}

void MainPage::OnProfileUpdated() {
    Refresh();
}

// Everything subscribed here has its counterpart in OnDismiss; a listener added to one needs
// adding to the other. _listening records that the set is in place.
void MainPage::OnBringIn() {
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(true);
    Refresh();
    _listening = true;
    Zarn::Messenger<std::string>::AddListener("ChangePlane", {this, &MainPage::OnChangePlane});
    Zarn::Messenger<>::AddListener("SwitchActiveWeapon", {this, &MainPage::RefreshWeapon});
    Zarn::Messenger<>::AddListener("CannonLeftAmountUpdate", {this, &MainPage::RefreshWeapon});
    Zarn::Messenger<>::AddListener("MissileLeftAmountUpdate", {this, &MainPage::RefreshWeapon});
    Zarn::Messenger<std::int32_t>::AddListener("MSG_SellPlane", {this, &MainPage::ChangeFocusPlane});
    Zarn::Messenger<std::int64_t>::AddListener("MSG_MaintainNotify", {this, &MainPage::MaintainNotify});
    Zarn::ExtGestures::OnDoubleTapEvt.Add({this, &MainPage::OnDoubleTapEvt});
    _secondTimer = 0.0f;
    // Runs the tick at once, so the countdowns and entry buttons are right from the start and not
    // a second later.
    InvokePerSec();
    Zarn::Messenger<>::AddListener("MSG_MainPageWeapon", {this, &MainPage::CheckNewWeaponsListener});
    CheckNewWeapons();
    // Whatever step the guide stood at, the main page's return starts its stage afresh.
    if (Zarn::HangarGuider::Exist())
        Zarn::HangarGuider::Inst()->ResetState();
    if (Zarn::ServerStateChecker::Exist())
        Zarn::ServerStateChecker::Inst()->Analyze();
    // The profile is polled from InvokePerSec while this is true, so a player without time-limited
    // avatars costs nothing there.
    _pollAvatars = ProfileMgr::Get<Zarn::AvatarProfile>()->GetTimeLimitAvatarCnt() > 0;
}

void MainPage::OnFinishBringIn() {
    AbstractPage::OnFinishBringIn();
    Zarn::AutoPopPageManager::Inst()->AutoPop();
    // When the game is about to go straight on to the map or the league, the chest flag is not
    // popped. It stays for a later return to this page.
    if (!Zarn::SGData::HasKey("DirectEnterMapUI", Zarn::SGData::DataScope::Game) &&
        !Zarn::SGData::HasKey("DirectEnterChampionsLeague", Zarn::SGData::DataScope::Game)) {
        const engine::Value chest = Zarn::SGData::Pop("newChestFlag", Zarn::SGData::DataScope::Game);
        if (chest.IsNumber() && chest.ToInt64() > 0) {
            PageParam param;
            param.Set("chestId", engine::Value(static_cast<std::int32_t>(chest.ToInt64())));
            PageMgr::ShowTipPage("PopPage_ChestAnim", &param);
        }
    }
    // Popped, so the request to focus a plane works once. Anything but a non-empty string is
    // ignored.
    const engine::Value shown = Zarn::SGData::Pop("@ShowPlaneCode");
    if (shown.Type() == engine::ValueType::String && !shown.ToString().empty() && Zarn::Han::Exist())
        Zarn::Han::Inst()->FocusPlane(shown.ToString());
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(1.0f);
}

// The maintenance countdown and MainPageReady are reset before the early return, so they are
// cleared on a repeated dismissal too. With MainPageReady false, AutoPopPageManager halts its
// sequence and hides the page it has up.
void MainPage::OnDismiss(bool destroyed) {
    _maintainSeconds = -1.0;
    if (Zarn::AutoPopPageManager::Exist())
        Zarn::AutoPopPageManager::Inst()->MainPageReady = false;
    // A page dismissed while covered and then again as its scene goes has nothing more to take out.
    if (!std::exchange(_listening, false)) {
        AbstractPage::OnDismiss(destroyed);
        return;
    }
    Zarn::Messenger<std::string>::RemoveListener("ChangePlane", {this, &MainPage::OnChangePlane});
    Zarn::Messenger<>::RemoveListener("SwitchActiveWeapon", {this, &MainPage::RefreshWeapon});
    Zarn::Messenger<>::RemoveListener("CannonLeftAmountUpdate", {this, &MainPage::RefreshWeapon});
    Zarn::Messenger<>::RemoveListener("MissileLeftAmountUpdate", {this, &MainPage::RefreshWeapon});
    Zarn::Messenger<std::int32_t>::RemoveListener("MSG_SellPlane", {this, &MainPage::ChangeFocusPlane});
    Zarn::Messenger<std::int64_t>::RemoveListener("MSG_MaintainNotify", {this, &MainPage::MaintainNotify});
    Zarn::Messenger<>::RemoveListener("MSG_MainPageWeapon", {this, &MainPage::CheckNewWeaponsListener});
    // A check still waiting for pop-ups to close would otherwise show its bubble after the page is
    // gone.
    StopRoutine(_newWeaponCheck);
    Zarn::ExtGestures::OnDoubleTapEvt.Remove({this, &MainPage::OnDoubleTapEvt});
    _themeCountdown = false;
    AbstractPage::OnDismiss(destroyed);
}

// Moves the medal ladder up by the height of the notes below it. The position is worked out from
// the remembered base, not from the present one, so running it each frame does not add up.
void MainPage::LiftLadderOverNotes() {
    engine::RectTransform* notes = buyNotes.Get();
    MainMedalLadderContext* ladder = medalLadder.Get();
    if (notes == nullptr || ladder == nullptr)
        return;
    auto* ladderRect = ladder->GetComponent<engine::RectTransform>();
    if (ladderRect == nullptr)
        return;
    engine::Vector2 at = ladderRect->GetAnchoredPosition();
    // Taken once, on the first call that finds both objects, before any lift has been applied.
    // Later calls would read a position that is already raised.
    if (!_ladderBaseY)
        _ladderBaseY = at.y;
    // The notes are every shown child of the stack but its last, the button; each takes its
    // height and the stack's gap.
    float lift = 0.0f;
    if (notes->GetGameObject().IsActiveInHierarchy()) {
        const engine::Transform& stack = notes->GetTransform();
        const float gap = 8.0f;
        // Written as i + 1 < count because the count is unsigned: with no children, count - 1
        // would wrap round to a huge number. Two shown notes of 40 and 60 give a lift of 40 + 8 +
        // 60 + 8 = 116.
        for (std::size_t i = 0; i + 1 < stack.ChildCount(); ++i) {
            engine::GameObject& note = stack.GetChild(i).GetGameObject();
            if (!note.IsActiveSelf())
                continue;
            if (auto* rect = note.GetComponent<engine::RectTransform>())
                lift += rect->GetSizeDelta().y + gap;
        }
    }
    // A note that comes or goes leaves the stack's other children where they were until it is
    // laid out again.
    if (at.y != *_ladderBaseY + lift) {
        at.y = *_ladderBaseY + lift;
        ladderRect->SetAnchoredPosition(at);
        // Asked for on a change of height only, so an unchanged stack is not laid out again each
        // frame.
        engine::LayoutRebuilder::MarkLayoutForRebuild(*notes);
    }
}

void MainPage::OnFrame() {
    LiftLadderOverNotes();
    _secondTimer += engine::Time::UnscaledDeltaTime();
    if (_secondTimer >= 1.0f) {
        // Subtracting keeps the remainder: a timer at 1.02 goes on from 0.02, so the ticks do not
        // drift. Unscaled time keeps them going when the game's time scale changes.
        _secondTimer -= 1.0f;
        InvokePerSec();
    }
    // The category hint's fade: one second from hidden to shown.
    const float alpha = _privateBubbleAlphaProperty.Value;
    if (alpha != _bubbleTarget) {
        const float step = engine::Time::UnscaledDeltaTime();
        // The step is cut off at the target. From 0.98 with a step of 0.05 and a target of 1 the
        // result is exactly 1, which lets the inequality above end the fade.
        _privateBubbleAlphaProperty.SetValue(_bubbleTarget > alpha ? std::min(_bubbleTarget, alpha + step)
                                                                   : std::max(_bubbleTarget, alpha - step));
    }
}

// Rebuilds the page from the profiles; it runs on bring-in and on each profile update. The part
// about the plane is left out while there is no carousel or it has no current plane.
void MainPage::Refresh() {
    RefreshSubscript();
    if (MainMedalLadderContext* ladder = medalLadder.Get())
        ladder->Refresh();
    Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    _privateUserAliasProperty.SetValue(user.UserAlias());
    _privateAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(user.UserAvatar()));
    _privateLevelProperty.SetValue(user.Level());
    _privateExpProgressProperty.SetValue(user.ExpProgress());
    for (int i = 0; i < _privateEconomyList.Count(); ++i)
        _privateEconomyList.GetItem(i)->RefreshVal();
    // The stars seen here count as shown: the map greets only those won since.
    Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>()->RefreshCacheStar();
    RefreshChampionsEntry();
    _privateTaskVisibleProperty.SetValue(Zarn::GameFuncMgr::IsDailyTaskOpend());
    Zarn::ProfileMgr::Get<Zarn::AchievementProfile>()->RefreshAchievement();
    RefreshPilotAcademyEntry();
    RefreshReturnEntry();
    if (Zarn::Han::Exist()) {
        if (const auto code = Zarn::Han::Inst()->CurrentPlaneCode(); code && !code->empty())
            OnChangePlane(*code);
    }
}

// A code that is not among the carousel's display planes is ignored, and the page keeps the plane
// it has.
void MainPage::OnChangePlane(std::string code) {
    if (Zarn::Han::Exist() && Zarn::Han::Inst()->isInDisplayPlanes(code))
        SetPlaneAndCategoryAndState(code);
}

// The once-a-second work, also called directly by OnBringIn. It covers what changes with time
// alone and sends no message here: entries, countdowns and tips.
void MainPage::InvokePerSec() {
    // Polling ends with the first call of TryRefreshAvatar that reports true.
    if (_pollAvatars)
        _pollAvatars = !ProfileMgr::Get<Zarn::AvatarProfile>()->TryRefreshAvatar();
    _privateUnlockingProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->IsAnyOneCountingDown());
    RefreshChampionsEntry();
    RefreshPilotAcademyEntry();
    RefreshReturnEntry();
    // A negative value means that no maintenance is announced. The notice appears for the last 180
    // seconds: 182 becomes 181 and stays hidden, and the next tick gives 180 and shows it.
    if (_maintainSeconds >= 0.0) {
        _maintainSeconds -= 1.0;
        _privateShowMaintainProperty.SetValue(_maintainSeconds <= 180.0);
        if (_privateShowMaintainProperty.Value) {
            _privateMaintainLeftTimeProperty.SetValue(Zarn::TimeFormatter::FormatTime(
                std::max(0.0, _maintainSeconds), Zarn::TimeFormatter::TimeUnitType::t1));
            // Reached once for a countdown: 0 becomes -1, the text still reads zero because of the
            // max, and the quit page opens. The next tick finds a negative value and hides the
            // notice.
            if (_maintainSeconds < 0.0)
                PageHepler::ShowMaintainQuitPage();
        }
    } else {
        _privateShowMaintainProperty.SetValue(false);
    }
    if (_themeCountdown)
        ShowThemePlaneTime();
    // The tips are rebuilt before the panel's step, so that a tip that ended leaves at once.
    if (auto* tips = GetGameObject().GetComponentInChildren<MainPage_ScrollTip>(true)) {
        tips->Refresh();
        tips->RefreshPerSec(ShowMaintain());
    }
}

// Stores the seconds only; the tick does the display, so the notice can appear up to a second
// later. A new message replaces the running countdown.
void MainPage::MaintainNotify(std::int64_t seconds) {
    _maintainSeconds = static_cast<double>(seconds);
}

// Brings every part of the page that depends on the plane into line with the one given. A code
// missing from the catalogue returns before anything is changed.
void MainPage::SetPlaneAndCategoryAndState(const std::string& planeName) {
    auto catalogue = Catalogue();
    const auto row = catalogue->GetPlaneEtcInfo(planeName);
    if (!row)
        return;
    // Must come before the calls below: the bubble, the countdown text inside GetPlaneState, the
    // dots and the attributes read CurrentPlane, not the argument.
    CurrentPlane = planeName;
    CheckCategoryBubble();
    _privateCurrentPlaneNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneName(planeName));
    _privateCurrentPlaneShortNameProperty.SetValue(Zarn::LocalizeUtils::GetPlaneShortName(planeName));
    _privateCurPlaneClassProperty.SetValue(WithColon("Class") + std::string(Zarn::PlaneCategoryName(row->Category)));
    _privateClassTextColorProperty.SetValue(Zarn::UIDataUtils::GetPlaneClassTextColor(row->Category));
    _privateCurPlaneTypeProperty.SetValue(WithColon("Type") +
                                          Zarn::LocalizeUtils::GetPlaneNature(catalogue->GetPlaneNature(planeName)));
    CurCategoryIndex = row->Category;
    // More than a query: it also sets the theme plane properties and decides whether the trial
    // countdown runs.
    const PlaneState state = GetPlaneState(planeName);
    _privateCurPlaneStateProperty.SetValue(static_cast<std::int32_t>(state));
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    _privateCurPlaneScoreProperty.SetValue(
        Zarn::LanguageManager::GetValue("PlaneScoreLabel", planes->GetPlaneScore(planeName)));
    planes->SetCurrentPlane(planeName);
    if (state == PlaneState::CanBuyEarly || state == PlaneState::Locked)
        SetPlaneLockCondition(planeName, state == PlaneState::CanBuyEarly);
    // A featured plane is flown on a free trial before it can be bought, so its box offers the
    // trial to a pilot of the level its class asks, and tells a younger pilot the level it opens at.
    bool trialOpen = false;
    if (state == PlaneState::Featured) {
        const std::int32_t level =
            Zarn::CfgDataCollection::GetMiscCfgData()->GetThemePlaneExperienceLevel(row->Category);
        trialOpen = Zarn::UserProfile::Inst().Level() >= level;
        _privatePlaneLockConditionProperty.SetValue(
            trialOpen ? Zarn::LanguageManager::GetValue("FeaturedPlaneTrial")
                      : Zarn::LanguageManager::GetValue("FreeTestRequirementTip", level));
    }
    // Written for any state, so the value from a featured plane shown before does not linger.
    _privatePlaneTrialOpenProperty.SetValue(trialOpen);
    std::int32_t flag = 0;
    // Begins as an empty cost, which GetPurchaseInfo then fills for the price, the icon and the
    // test whether the player can afford it.
    Zarn::ResCost cost = Zarn::ResHelper::CreateEmptyRes();
    catalogue->GetPurchaseInfo(planeName, flag, cost);
    _privateCostValProperty.SetValue(cost.CostValue);
    _privateMoneyEnoughProperty.SetValue(Zarn::ResHelper::IsResEnough(cost, false));
    _privateCostIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(cost.CostType, false));
    _privateCostIsGoldProperty.SetValue(Zarn::ResHelper::UnifyResId(cost.CostType) != "diamond");
    // The category has just been set from the plane's own row, so the list holds its neighbours.
    // RefreshDots needs it to place the current dot.
    _categoryPlanes =
        Zarn::Han::Exist() ? Zarn::Han::Inst()->GetDisplayPlanes(CurCategoryIndex) : std::vector<std::string>{};
    RefreshNewUnlockPlaneFlag();
    RefreshDots();
    RefreshPlaneCategory();
    RefreshWeapon();
    RefreshAttr();
    // Comes after RefreshPlaneCategory, which creates the tabs and gives them their categories.
    // The call at the start of Refresh finds no tabs to mark the first time.
    RefreshSubscript();
}

// Sorts a plane into the state its purchase box is built on. Ordinary planes go by ownership and
// unlocking, theme planes by ownership and then by the trial. It sets properties on the way, so
// call it for the plane on show and not for others.
PlaneState MainPage::GetPlaneState(const std::string& planeName) {
    double secondsLeft = 0.0;
    const Zarn::ExperiencePlaneStatus status = TrialStatus(planeName, secondsLeft);
    _privateIsThemePlaneProperty.SetValue(status != Zarn::ExperiencePlaneStatus::NotThemePlane);
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    auto catalogue = Catalogue();
    // Cleared first and set again for a running trial alone, so moving on to another plane stops
    // the countdown.
    _themeCountdown = false;
    if (status == Zarn::ExperiencePlaneStatus::NotThemePlane) {
        _privateThemePlaneTimeProperty.SetValue("");
        // The order matters, since the first match wins: an owned plane is reported as owned
        // whatever its unlock condition says.
        if (planes->IsPlaneOwned(planeName))
            return PlaneState::Owner;
        if (catalogue->IsPlaneUnlocked(planeName))
            return PlaneState::CanBuy;
        if (catalogue->CanAdvanceBuy(planeName))
            return PlaneState::CanBuyEarly;
        return PlaneState::Locked;
    }
    const Zarn::SeasonManualCfgSeason* open =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::SeasonManualCfgData>()->GetSeasonAtGivenTime(Zarn::SeasonServerNow());
    // Between seasons no row matches the present time, and the number then comes from the season
    // profile.
    const std::int32_t season =
        open != nullptr ? open->id : ProfileMgr::Get<Zarn::SeasonManualProfile>()->GetSeasonId();
    _privateThemePlaneTipProperty.SetValue(Zarn::LanguageManager::GetValue("FeaturedPlaneLabel", season));
    if (planes->IsPlaneOwned(planeName)) {
        _privateThemePlaneTimeProperty.SetValue("");
        return PlaneState::Owner;
    }
    if (status == Zarn::ExperiencePlaneStatus::Running) {
        // A plane on trial counts as owned for the page, so it is offered for flying and not for
        // sale. The flag makes InvokePerSec renew the remaining time.
        _themeCountdown = true;
        ShowThemePlaneTime();
        return PlaneState::Owner;
    }
    if (status == Zarn::ExperiencePlaneStatus::Over) {
        _privateThemePlaneTimeProperty.SetValue(WithColon("TestPeriodLeft") +
                                                Zarn::LanguageManager::GetValue("AlreadyExpired"));
        return PlaneState::CanBuy;
    }
    _privateThemePlaneTimeProperty.SetValue("");
    return PlaneState::Featured;
}

// Reads the status afresh, because the trial can run out while the page is up. Owning the plane
// clears the text whatever the status.
void MainPage::ShowThemePlaneTime() {
    double secondsLeft = 0.0;
    const auto status = TrialStatus(CurrentPlane, secondsLeft);
    const bool owned = ProfileMgr::Get<Zarn::PlaneProfile>()->IsPlaneOwned(CurrentPlane);
    if (!owned && status == Zarn::ExperiencePlaneStatus::Over) {
        _privateThemePlaneTimeProperty.SetValue(WithColon("TestPeriodLeft") +
                                                Zarn::LanguageManager::GetValue("AlreadyExpired"));
        // The carousel and the dots are rebuilt on the tick that first finds the trial over.
        // _lastThemeStatus is then 3, so the following ticks renew the text and skip the rebuild;
        // a running trial sets it to 2 again.
        if (_lastThemeStatus != 3 && Zarn::Han::Exist()) {
            Zarn::Han::Inst()->RefreshShowPlaneNames();
            _categoryPlanes = Zarn::Han::Inst()->GetDisplayPlanes(CurCategoryIndex);
            RefreshDots();
        }
        _lastThemeStatus = 3;
        return;
    }
    if (!owned && status == Zarn::ExperiencePlaneStatus::Running) {
        _privateThemePlaneTimeProperty.SetValue(
            WithColon("TestPeriodLeft") +
            Zarn::TimeFormatter::FormatTime(secondsLeft, Zarn::TimeFormatter::TimeUnitType::t1));
        _lastThemeStatus = 2;
        return;
    }
    _privateThemePlaneTimeProperty.SetValue("");
    _lastThemeStatus = static_cast<std::int32_t>(status);
}

void MainPage::SetPlaneLockCondition(const std::string& planeCode, bool buyableEarly) {
    const auto row = Catalogue()->GetPlaneEtcInfo(planeCode);
    if (!row)
        return;
    const std::string text = Zarn::PlaneLockTexts::ConditionText(row->UnlockType, row->UnlockArg, buyableEarly);
    // The date type has no text; the condition shown stays as it was.
    if (!text.empty())
        _privatePlaneLockConditionProperty.SetValue(text);
}

void MainPage::RefreshNewUnlockPlaneFlag() {
    // Popping removes the flag, so the mark shows until this method runs again. ShowBuyPlanePage
    // relies on that to clear it. A missing flag is not a Bool and gives false.
    const engine::Value flag = Zarn::SGData::Pop("newPlaneFlag");
    _privateNewUnlockPlaneProperty.SetValue(flag.Type() == engine::ValueType::Bool && flag.ToBool());
}

// Counts from the first category up to the first empty one. If 0 to 3 hold planes and 4 holds none
// the answer is 4, even if a later category has some.
std::int32_t MainPage::GetCategoryCount() const {
    if (!Zarn::Han::Exist())
        return 0;
    for (std::int32_t c = 0; c < 12; ++c) {
        if (Zarn::Han::Inst()->GetDisplayPlanes(static_cast<Zarn::PlaneCategory>(c)).empty())
            return c;
    }
    return 12;
}

void MainPage::RefreshPlaneCategory() {
    const std::int32_t count = GetCategoryCount();
    for (std::int32_t k = 0; k < count; ++k) {
        auto item = Zarn::UIBindingHelper::GetItem(k, _privatePlaneCategoryList);
        // The tabs run from the highest category down: with a count of 4, tab 0 gets category 3
        // and tab 3 gets category 0.
        item->category = static_cast<Zarn::PlaneCategory>(count - 1 - k);
        item->SetSelected(item->category == CurCategoryIndex);
        // The carousel can be used without a test here, because without one the count is 0 and the
        // loop does not run.
        item->planeCount = static_cast<std::int32_t>(Zarn::Han::Inst()->GetDisplayPlanes(item->category).size());
        item->SetLabel(std::string(Zarn::PlaneCategoryName(item->category)));
    }
}

void MainPage::RefreshSubscript() {
    // Per category: the open, unlocked, ordinary planes the carousel has not shown since they were
    // unlocked, and the owned planes still marked new.
    std::array<std::int32_t, 14> counts{};
    if (Zarn::Han::Exist())
        counts = ProfileMgr::Get<Zarn::PlaneProfile>()->NoSeePlaneCnt(Zarn::Han::Inst()->GetSeenUnlockPlanes());
    for (int i = 0; i < _privatePlaneCategoryList.Count(); ++i) {
        auto item = _privatePlaneCategoryList.GetItem(i);
        item->SetSubscriptIcon("Icon_Remind_Red");
        const auto c = static_cast<std::size_t>(item->category);
        // A category outside the array gets 0 instead of reading past its end.
        item->SetSubscriptValue(c < counts.size() ? counts[c] : 0);
    }
}

// Sets the target of the hint's fade; OnFrame moves the alpha towards it. The hint is for a pilot
// at the start, with at most two planes and those of category C, and shows while the plane in view
// is neither owned nor on trial.
void MainPage::CheckCategoryBubble() {
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    const auto owned = planes->GetAllOwnedPlanes();
    const bool beyondStart = owned.size() > 2 || std::any_of(owned.begin(), owned.end(), [](const std::string& code) {
                                 return Catalogue()->GetPlaneCategory(code) != Zarn::PlaneCategory::C;
                             });
    if (beyondStart) {
        // Once the pilot is past the start, a hint that was set up earlier is faded out. One that
        // was never set up is left as it is.
        if (_bubbleMade)
            _bubbleTarget = 0.0f;
        return;
    }
    _bubbleMade = true;
    auto season = ProfileMgr::Get<Zarn::SeasonManualProfile>();
    const bool flying = planes->IsPlaneOwned(CurrentPlane) || (season && season->IsPlaneExperiencing(CurrentPlane));
    _bubbleTarget = flying ? 0.0f : 1.0f;
}

// Rebuilds the row of dots for _categoryPlanes and moves the arrows to its ends. The running
// animation is stopped first, or it would go on resizing a dot that may no longer be the chosen
// one.
void MainPage::RefreshDots() {
    if (_dotAnim.IsRunning())
        StopRoutine(_dotAnim);
    const auto found = std::find(_categoryPlanes.begin(), _categoryPlanes.end(), CurrentPlane);
    // -1 when the plane is not in the list. No dot is then selected, and currentDotIdx keeps its
    // former value.
    const int a = found == _categoryPlanes.end() ? -1 : static_cast<int>(found - _categoryPlanes.begin());
    const int n = static_cast<int>(_categoryPlanes.size());
    auto planes = ProfileMgr::Get<Zarn::PlaneProfile>();
    auto season = ProfileMgr::Get<Zarn::SeasonManualProfile>();
    for (int i = 0; i < n; ++i) {
        auto dot = Zarn::UIBindingHelper::GetItem(i, _privatePageIdxDots);
        const std::string& code = _categoryPlanes[static_cast<std::size_t>(i)];
        // Tested before ownership, so a season plane stays purple after it has been bought.
        if (season && season->IsExperiencePlane(code))
            dot->SetColor(IdxDotModel::Purple);
        else
            dot->SetColor(planes->IsPlaneOwned(code) ? IdxDotModel::BLUE_BUY : IdxDotModel::BLUE);
        if (i == a) {
            currentDotIdx = a;
            dot->SetSelected(true);
            if (GetGameObject().IsActiveInHierarchy())
                _dotAnim = StartRoutine(ScaleDotAnim(dot));
            else
                dot->SetScale(IdxDotModel::DotChoseSize);
        } else {
            dot->SetSelected(false);
            dot->SetScale(IdxDotModel::DotSize);
        }
        dot->SetIdx(i);
    }
    // Dots are reused from the last category, so those beyond n have to go when the new one has
    // fewer planes.
    PageHepler::RemoveMoreoutItem(n, &_privatePageIdxDots);
    // The arrows sit just outside the dots, as many as fit across the screen.
    const float uiWidth = engine::Screen::height > 0
                              ? 1080.0f * static_cast<float>(engine::Screen::width) / engine::Screen::height
                              : 1920.0f;
    // How many dots of 49 units fit. On a 1920 by 1080 screen the width is 1920, and (1920 - 1300
    // + 30) / 49 gives 13; a fringe screen loses another 190 and gets 9.
    const int m = static_cast<int>(
        (uiWidth - 1300.0f + 30.0f - (Zarn::CanvasPaddingHelper::IsFringeScreen() ? 190.0f : 0.0f)) / 49.0f);
    // Half the distance between the arrows. Five dots give (5 * 49 + 210) / 2 = 227, so they stand
    // at -227 and 227; twenty dots are capped at 13 and give 423. A negative fit on a narrow
    // screen counts as 0.
    const int h = (std::min(n, std::max(m, 0)) * 49 + 210) / 2;
    _privatePrePlanePosProperty.SetValue({static_cast<float>(-h), 330.0f});
    _privateNextPlanePosProperty.SetValue({static_cast<float>(h), 330.0f});
}

// Grows the chosen dot from DotSize to DotChoseSize in one second of real time, whatever the frame
// rate or time scale. It owns a share of the dot, so the dot outlives its removal from the list
// while this runs.
engine::Routine MainPage::ScaleDotAnim(std::shared_ptr<IdxDotModel> dot) {
    dot->SetScale(IdxDotModel::DotSize);
    const double start = engine::Time::RealTimeSinceStartup();
    while (true) {
        const float t = std::clamp(static_cast<float>(engine::Time::RealTimeSinceStartup() - start), 0.0f, 1.0f);
        const float e = Zarn::EasingCurvesUtil::Easing(0.0f, 1.0f, t, Zarn::EasingCurvesUtil::EaseType::easeOutElastic);
        // An eased value of 0.5 gives 1.0 + 0.6 * 0.5 = 1.3. The elastic curve swings past 1 on
        // its way, so the dot is briefly larger than its final size.
        dot->SetScale(IdxDotModel::DotSize + (IdxDotModel::DotChoseSize - IdxDotModel::DotSize) * e);
        if (t >= 1.0f)
            break;
        co_await engine::NextFrame{};
    }
}

void MainPage::RefreshOwnWeapons() {
    auto weapons = ProfileMgr::Get<Zarn::WeaponProfile>();
    _ownCannons = weapons->GetOwnWeapons(Zarn::WeaponType::Cannon);
    _ownMissiles = weapons->GetOwnWeapons(Zarn::WeaponType::Missile);
}

// Compares the weapons owned now with the lists remembered from the last check. At most one bubble
// is shown, and a new missile goes before a new cannon.
void MainPage::CheckNewWeapons() {
    auto weapons = ProfileMgr::Get<Zarn::WeaponProfile>();
    std::vector<std::string> missiles = weapons->GetOwnWeapons(Zarn::WeaponType::Missile);
    std::vector<std::string> cannons = weapons->GetOwnWeapons(Zarn::WeaponType::Cannon);
    // Compares by code and returns the first in the order of the new list, or nothing if each one
    // was there before.
    const auto firstNew = [](const std::vector<std::string>& now,
                             const std::vector<std::string>& before) -> std::optional<std::string> {
        for (const std::string& code : now)
            if (std::find(before.begin(), before.end(), code) == before.end())
                return code;
        return std::nullopt;
    };
    NewWeaponCode.reset();
    if (std::optional<std::string> missile = firstNew(missiles, _ownMissiles)) {
        ShowNewWeaponBubble(missileTrans.Get(), {0.0f, 0.0f});
        NewWeaponCode = std::move(missile);
    } else if (std::optional<std::string> cannon = firstNew(cannons, _ownCannons)) {
        ShowNewWeaponBubble(cannonTrans.Get(), {-15.0f, 0.0f});
        NewWeaponCode = std::move(cannon);
    }
    // The lists are remembered whole: a weapon not announced now is not announced later.
    _ownMissiles = std::move(missiles);
    _ownCannons = std::move(cannons);
}

void MainPage::ShowNewWeaponBubble(engine::Transform* anchor, engine::Vector2 anchorOffset) {
    auto* rect = anchor != nullptr ? anchor->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Without an anchor no bubble appears, but the caller still records NewWeaponCode and updates
    // its lists.
    if (rect == nullptr)
        return;
    PageParam param;
    param.Set("msg", Zarn::LanguageManager::GetValue("NewWeaponReceived"));
    param.Set("bodySize", engine::Value(engine::Vector2{290.0f, 130.0f}));
    param.Set("button", engine::ToValue(engine::Ref<engine::RectTransform>(*rect)));
    param.Set("duration", 3.0f);
    param.Set("bodyPosOffset", 23.0f);
    if (anchorOffset.x != 0.0f || anchorOffset.y != 0.0f)
        param.Set("anchorOffset", engine::Value(anchorOffset));
    BubbleUnit::ShowBubble(rect, param, BubbleDirection::Top);
}

void MainPage::CheckNewWeaponsListener() {
    // Several messages during one pop-up would otherwise leave several waiting routines. Stopping
    // the old one means a single check follows.
    StopRoutine(_newWeaponCheck);
    _newWeaponCheck = StartRoutine(CheckNewWeaponsUntil());
}

engine::Routine MainPage::CheckNewWeaponsUntil() {
    // A reply that brought a weapon while a pop-up is open is announced once the pop-ups are gone.
    while (PageMgr::AnyPopPageOn())
        co_await engine::NextFrame{};
    CheckNewWeapons();
}

void MainPage::OnTapAlteration() {
    // The guide's steps open the tab that they go on to point into.
    std::int32_t tab = kTechnologyTab;
    if (Zarn::HangarGuider::Exist()) {
        const Zarn::HangarGuider* guide = Zarn::HangarGuider::Inst();
        if (guide->CurStateIs(Zarn::TutorialStep::RefitPlane_03) || guide->CurStateIs(Zarn::TutorialStep::BpProp_02))
            tab = kBlueprintTab;
        else if (guide->CurStateIs(Zarn::TutorialStep::Laboratory_02))
            tab = kEquipmentTab;
    }
    auto param = ZarnGUI::PageParam::Hash("Index", tab);
    PageMgr::ShowBasePage("PopPage_Alteration", param.get());
}

// The first value is the index that the weapon page opens on; a call without values does nothing.
void MainPage::ClickWeapon(const engine::ValueList& param) {
    if (param.Empty())
        return;
    auto pageParam = ZarnGUI::PageParam::Hash("activeIndex", param[0].ToInt32());
    PageMgr::ShowBasePage("Main_Weapon", pageParam.get());
}

void MainPage::RefreshWeapon() {
    auto weapons = ProfileMgr::Get<Zarn::WeaponProfile>();
    auto prices = Zarn::CfgDataCollection::GetTextCfg<Zarn::WeaponPriceCfgData>();
    // Marks a weapon as paid for the two advance flags. One that is free by its property data, has
    // no price entry or is priced as free does not count.
    auto paid = [&](const std::string& code) {
        if (Zarn::WeaponPropertyCfgData::IsFreeWeapon(code))
            return false;
        const auto price = prices->GetWeaponPrice(code);
        return price && !price->IsFree();
    };
    const std::string cannon = weapons->ActiveCannon();
    const std::string missile = weapons->ActiveMissile();
    _privateCannonNameProperty.SetValue(Zarn::LocalizeUtils::GetWeaponName(cannon));
    _privateMissileNameProperty.SetValue(Zarn::LocalizeUtils::GetWeaponName(missile));
    _privateCannonNumProperty.SetValue(
        Zarn::LocalizeUtils::DisplayWeaponAmount(cannon, weapons->GetAmountLeft(Zarn::WeaponType::Cannon, cannon)));
    _privateMissileNumProperty.SetValue(
        Zarn::LocalizeUtils::DisplayWeaponAmount(missile, weapons->GetAmountLeft(Zarn::WeaponType::Missile, missile)));
    _privateCannonAdvanceProperty.SetValue(paid(cannon));
    _privateMissileAdvanceProperty.SetValue(paid(missile));
}

// Fills the attribute bars for CurrentPlane with a calculator set up for this call, so no values
// of the last plane carry over.
void MainPage::RefreshAttr() {
    Zarn::PlaneAttrCalc calc;
    Zarn::PlaneAttrDisplay::SetUp(calc, CurrentPlane);
    auto references = Zarn::CfgDataCollection::GetPlaneAttrRefCfgData();
    int filled = 0;
    // Existing bars are reused in order, and filled counts them. The surplus is removed
    // afterwards, and a plane with no special rows ends with HasGains false.
    for (const auto& row : Zarn::PlaneAttrDisplay::SpecialRows(CurrentPlane, calc)) {
        auto bar = Zarn::UIBindingHelper::GetItem(filled++, _privateAttrList);
        bar->type = row.type;
        bar->SetIcon(Zarn::UIDataUtils::GetPlaneAttrIcon(row.type));
        const Zarn::Threshold range = references->GetAttrRef(row.type);
        // Both progress values are held between 0 and 1, so a value outside the reference range
        // cannot run past the bar.
        bar->SetOwnProgress(std::clamp(range.Progress(row.value), 0.0f, 1.0f));
        bar->SetBasicProgress(std::clamp(range.Progress(row.basic), 0.0f, 1.0f));
        bar->SetAttrName(Zarn::LocalizeUtils::GetPlaneAttrName(row.type));
        bar->SetAttrVal(row.text);
        // Index 1 is for a value at or above the basic one, 2 for one below it: with a basic value
        // of 100, both 100 and 110 give 1 and 90 gives 2.
        bar->SetAttrValColorIndex(row.value >= row.basic ? 1 : 2);
    }
    PageHepler::RemoveMoreoutItem(filled, &_privateAttrList);
    _privateHasGainsProperty.SetValue(filled > 0);
}

void MainPage::OnCategorySelected(std::shared_ptr<Zarn::ItemContext> item) {
    auto tab = std::dynamic_pointer_cast<PlaneCategoryModel>(item);
    // A null item also ends here, since casting a null pointer gives null.
    if (!tab)
        return;
    CurCategoryIndex = tab->category;
    Zarn::Messenger<Zarn::PlaneCategory>::Broadcast("ChangeCategory", tab->category,
                                                    Zarn::MessengerMode::DontRequireListener);
    // Clears the list's own selection after use. Which tab looks chosen is set separately, by
    // RefreshPlaneCategory.
    _privatePlaneCategoryList.Select(nullptr);
}

void MainPage::OnDotSelected(std::shared_ptr<Zarn::ItemContext> item) {
    auto dot = std::dynamic_pointer_cast<IdxDotModel>(item);
    if (!dot)
        return;
    // The message counts from 1 while the dots count from 0, so the first dot sends 1.
    Zarn::Messenger<std::int32_t>::Broadcast("ClickDotToChangePlane", dot->Idx() + 1,
                                             Zarn::MessengerMode::DontRequireListener);
    _privatePageIdxDots.Select(nullptr);
}

// The first value is a signed step through the carousel. The two methods below pass -1 for the
// plane before and 1 for the one after.
void MainPage::SwitchPlane(engine::ValueList param) {
    if (param.Count() == 0 || !Zarn::Han::Exist())
        return;
    Zarn::Han::Inst()->SwitchPlaneInLoop(static_cast<std::int32_t>(param[0].ToInt64()));
}

void MainPage::SwitchPrePlane() {
    engine::ValueList step;
    step.Add(engine::Value(-1));
    SwitchPlane(step);
}

void MainPage::SwitchNextPlane() {
    engine::ValueList step;
    step.Add(engine::Value(1));
    SwitchPlane(step);
}

void MainPage::ChangeFocusPlane(std::int32_t idx) {
    if (!Zarn::Han::Exist())
        return;
    // After a sale the focus moves one place back, unless the first dot was the current one, where
    // there is nothing before it. With dot 3 current an index of 3 becomes 2; with dot 0 current
    // it is passed on unchanged.
    Zarn::Han::Inst()->ChangeFoucsPlaneBySell(currentDotIdx != 0 ? idx - 1 : idx);
}

void MainPage::OnTapPlaneInfo() {
    auto param = PageParam::Hash("planeCode", CurrentPlane, "canSwitch", true);
    PageMgr::ShowPopPage("PopPage_PlaneInfo", param.get());
}

void MainPage::OnTapPlaneDetail() {
    // The panel refreshes itself when it is shown and follows the carousel while it stays up.
    if (engine::Transform* panel = GetTransform().Find("PlaneDetail"))
        panel->GetGameObject().SetActive(!panel->GetGameObject().IsActiveSelf());
}

void MainPage::OnTapSetting() {
    PageMgr::ShowPopPage("PopPage_SettingPage");
}

void MainPage::OnTapSocial() {
    PageMgr::ShowBasePage("SocialPage");
}

void MainPage::OnTapProfile() {
    PageMgr::ShowPopPage(Zarn::PlayerProfilePool::kOwnProfilePage);
}

void MainPage::OnTapMail() {
    PageMgr::ShowBasePage("MailPage");
}

// Opens on the team tab when a season reward waits there. A medal reward of the pilot's own takes
// precedence and keeps the page on the personal rank.
void MainPage::OnTapRank() {
    const bool teamReward =
        Zarn::ProfileMgr::Get<Zarn::TeamProfile>()->HasSeasonReward(Zarn::UserProfile::Inst().id()) &&
        !Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->HasMedalReward();
    PageMgr::ShowPopTabPage("PopPage_LeaderboardPage", teamReward ? "Leaderboard_TopTeams" : "Leaderboard_MyRank",
                            nullptr);
}

// When the trial is over the theme plane's tip page takes the place of the information page. That
// path returns early and leaves the new-plane mark alone.
void MainPage::ShowBuyPlanePage() {
    double secondsLeft = 0.0;
    if (TrialStatus(CurrentPlane, secondsLeft) == Zarn::ExperiencePlaneStatus::Over) {
        PageMgr::ShowTipPage("TipPage_ThemePlane");
        return;
    }
    auto param = PageParam::Hash("planeCode", CurrentPlane);
    PageMgr::ShowPopPage("PopPage_PlaneInfo", param.get());
    RefreshNewUnlockPlaneFlag();
}

void MainPage::ShowThemePlaneBubble() {
    PageHepler::ShowThemePlaneBubble(CurrentPlane);
}

// For a featured plane the level test is the one that set the text of the box in
// SetPlaneAndCategoryAndState, so the tap does what the text says. Other locked planes get the
// page for their unlock condition.
void MainPage::ShowPlaneLockedPage() {
    // A featured plane's trial starts on its information page once the pilot has the level for it;
    // before that its bubble tells what the trial gives.
    if (_privateCurPlaneStateProperty.Value == static_cast<std::int32_t>(PlaneState::Featured)) {
        const auto category = Catalogue()->GetPlaneCategory(CurrentPlane);
        if (Zarn::UserProfile::Inst().Level() >=
            Zarn::CfgDataCollection::GetMiscCfgData()->GetThemePlaneExperienceLevel(category))
            return ShowBuyPlanePage();
        return ShowThemePlaneBubble();
    }
    Zarn::PlaneLockTexts::ShowPlaneLockedPage(CurrentPlane);
}

void MainPage::OnDoubleTapEvt(engine::TapGesture& gesture) {
    // No close-up while a guide may be pointing at the main page.
    if (Zarn::TutorialMgr::IsWork())
        return;
    // Uses the point where the tap began, so the gesture has to start inside the finger area.
    if (!Zarn::FingerRect::Contains(gesture.startPosition))
        return;
    // The tap event is shared and not bound to this page, so it could also come while another page
    // lies on top.
    if (PageHepler::IsMainPageActiveAndNoBeCover() && Zarn::CameraCloseUp::Exist())
        Zarn::CameraCloseUp::Inst()->Action(false);
}

void MainPage::OnTapChest() {
    PageMgr::ShowPopPage("PopPage_Chest");
}

void MainPage::OnTapTask() {
    PageMgr::ShowPopPage("PopPage_DailyTask");
}

void MainPage::OnTapCamera() {
    if (Zarn::CameraCloseUp::Exist())
        Zarn::CameraCloseUp::Inst()->Action(false);
}

// Run on each refresh and each second, so the button can come and go with the league's times while
// the page stays open.
void MainPage::RefreshChampionsEntry() {
    _privateChanmpiosVisableProperty.SetValue(
        Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckChampionsEntryBtnVisable());
}

void MainPage::OnTapChampions() {
    PageMgr::ShowBasePage("ChampionsLeaguePage");
}

void MainPage::OnTapMap() {
    PageMgr::ShowBasePage("MapUIPage");
    // The hangar's music steps back while the map is open; the map's back button restores it.
    if (Zarn::BGMController::Exist())
        Zarn::BGMController::Inst()->DecreaseMainMenuVolume();
}

// The checks run in order and the first that fails decides what the player sees: the maintenance
// notice, then the level the mode opens at, then reputation.
void MainPage::ShowChoosePvpPage() {
    // ShowMaintain turns true with the visible countdown, so new battles are refused in the last
    // 180 seconds and not from the first announcement.
    if (ShowMaintain()) {
        DialogPage::Show("Tip", "PvPUnavailableNotice", "", "Ok");
        return;
    }
    if (!Zarn::GameFuncMgr::IsPvp1Opened()) {
        PageParam param;
        param.Set("title", engine::Value(Zarn::LanguageManager::GetValue("PVP")));
        param.Set("msg", engine::Value(
                             Zarn::LanguageManager::GetValue("UnlockAtPlayerLevel", Zarn::GameFuncMgr::Pvp1Limit())));
        param.Set("hint", engine::Value(Zarn::LanguageManager::GetValue("Intro1v1Func")));
        param.Set("icon", engine::Value(std::string("Bottom_Icon_Fight")));
        PageMgr::ShowPopPage("PopPage_Lock", &param);
        return;
    }
    // If this check answers false, no page is opened from here.
    if (PageHepler::CheckReputation())
        PageMgr::ShowPopPage("PopPage_ChoosePvp");
}

} // namespace ZarnGUI

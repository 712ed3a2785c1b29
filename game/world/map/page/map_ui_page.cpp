/*
 * Runs the campaign map's page: it copies profile data into the bound properties, shows the map in
 * place of the hangar and plays the messages due on entry. OnBringIn switches the map canvas on,
 * fills the properties, then starts DelayPopMsg and the repeating timers. DelayPopMsg holds
 * touches back, then shows at most one activity page and after it at most one story dialog. What
 * it shows depends on stored keys left by a battle, which are removed as they are used. OnDismiss
 * stops the routines and timers, and OnFinishDismiss hides the canvas.
 */
#include "game/world/map/page/map_ui_page.h"
#include "engine/base/log.h"
#include "game/store/vip/vip_profile.h"

#include "engine/input/gestures/gesture_hub.h"
#include "engine/reflect/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/bgm_controller.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/input/ext_gestures.h"
#include "game/battle/modes/last_battle_info.h"
#include "game/chests/battle_chest_profile.h"
#include "game/chests/bonus/key_bonus_pkg_profile.h"
#include "game/chests/chest_workflows.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_formatter.h"
#include "game/data/local/local_user_profile.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/hangar/carousel/han.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/missions/battle/officer/gm_officer_profile.h"
#include "game/season/season_manual_profile.h"
#include "game/social/profile/avatar_profile.h"
#include "game/tutorial/hangar/hangar_guider.h"
#include "game/tutorial/story/story_dialog_view.h"
#include "game/tutorial/story/story_drama_cfg_data.h"
#include "game/tutorial/tutorial_mgr.h"
#include "game/tutorial/tutorial_utils.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/ui/widgets/layout/canvas_padding_helper.h"
#include "game/world/map/anim/view_collection_res_anim_mgr.h"
#include "game/world/map/camera/view_map_controller.h"
#include "game/world/map/map_building_profile.h"
#include "game/world/map/views/view_map_building_resource.h"

#include <algorithm>
#include <array>

namespace ZarnGUI {

namespace {

using Zarn::SGData;
using Zarn::ViewMapController;

// These names identify the repeating timers: starting, testing and cancelling one must use the
// same name, or it goes on running after the page is dismissed.
constexpr const char* kUnlockingChest = "UnlockingChest";
constexpr const char* kKeyBonusTime = "KeyBonusTime";
constexpr const char* kRefreshAvatar = "RefreshAvatar";
// How long the map settles before the star chest counts up to its new stars.
constexpr float kStarAnimDelay = 2.0f;

// The pop pages during which the map must not take touches.
constexpr std::array<const char*, 11> kBlockFingerPopPages = {
    "PopPage_CPA",     "PopPage_CLGSC",        "PopPage_LtGenVictor",      "PopPage_ColSato",
    "PopPage_DrGhost", "PopPage_OA",           "PopPage_Profile",          "PopPage_DailyTask",
    "PopPage_Chest",   "PopPage_PilotAcademy", "PopPage_FristPurchasePage"};

// What this page's top bar and right-hand column cover of the map, from their own layout: the
// map's camera lets every building be brought out from under them, and the buildings' name plates
// keep clear of them. The column covers what its shown buttons do, not the whole of its box: the
// map shows between and above them.
ViewMapController::EdgeCover CoverOf(const engine::Transform& page) {
    // A part the page doesn't have leaves its fields of the cover as they were constructed.
    ViewMapController::EdgeCover cover;
    if (const engine::Transform* top = page.Find("Top"))
        if (const auto* rect = top->GetGameObject().GetComponent<engine::RectTransform>())
            cover.top = rect->GetSizeDelta().y - rect->GetAnchoredPosition().y;
    const engine::Transform* right = page.Find("Right");
    const auto* rect = right != nullptr ? right->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr)
        return cover;
    // The column's box, from its middle, and its middle from the screen's right edge.
    const engine::Vector2 size = rect->GetSizeDelta();
    // The anchored position places the pivot, so the distance from pivot to middle is added. With
    // a width of 200, pivot x of 1 and anchored x of -10, the middle lies at -10 - 100 = -110.
    const engine::Vector2 middle{rect->GetAnchoredPosition().x + (0.5f - rect->GetPivot().x) * size.x,
                                 rect->GetAnchoredPosition().y + (0.5f - rect->GetPivot().y) * size.y};
    // The edges are measured from the column's middle and start as its whole box, which remains
    // the answer when no child qualifies. The first button found replaces them, and each later one
    // can only widen them.
    float left = -0.5f * size.x, bottom = -0.5f * size.y, topEdge = 0.5f * size.y;
    bool any = false;
    for (std::size_t i = 0; i < right->ChildCount(); ++i) {
        const engine::Transform& child = right->GetChild(i);
        const auto* button = child.GetGameObject().GetComponent<engine::RectTransform>();
        // Hidden buttons cover nothing. A child whose two anchors differ stretches with its
        // parent, so its size delta isn't its real size and the sums below would be wrong for it.
        if (button == nullptr || !child.GetGameObject().IsActiveSelf() ||
            button->GetAnchorMin() != button->GetAnchorMax())
            continue;
        const engine::Vector2 s = button->GetSizeDelta();
        // The button's middle, measured from the column's middle, is the sum of its anchor's
        // place, its anchored offset and its pivot's shift. In a column 200 wide, an anchor x of
        // 1, an offset of -50 and a centred pivot give 100 - 50 + 0 = 50.
        const engine::Vector2 c{(button->GetAnchorMin().x - 0.5f) * size.x + button->GetAnchoredPosition().x +
                                    (0.5f - button->GetPivot().x) * s.x,
                                (button->GetAnchorMin().y - 0.5f) * size.y + button->GetAnchoredPosition().y +
                                    (0.5f - button->GetPivot().y) * s.y};
        left = any ? std::min(left, c.x - 0.5f * s.x) : c.x - 0.5f * s.x;
        bottom = any ? std::min(bottom, c.y - 0.5f * s.y) : c.y - 0.5f * s.y;
        topEdge = any ? std::max(topEdge, c.y + 0.5f * s.y) : c.y + 0.5f * s.y;
        any = true;
    }
    // Positions left of the screen's edge are negative, so the sign is turned to get a width: a
    // middle at -110 and a leftmost button edge at -60 from it give a cover of 170.
    cover.right = -(middle.x + left);
    cover.rightBottom = middle.y + bottom;
    cover.rightTop = middle.y + topEdge;
    return cover;
}

} // namespace

void MapUIPage::OnCreate() {
    FollowProfiles(FollowedProfiles::User);
    // The models are added just once, so a repeated create doesn't list the currencies twice.
    // RefreshProfile updates their amounts later.
    if (_privateEconomyList.Count() == 0) {
        for (const char* id : {"gold", "diamond"}) {
            auto model = std::make_shared<EconomyModel>();
            model->Init(id);
            _privateEconomyList.Add(model);
        }
    }
}

void MapUIPage::OnProfileUpdated() {
    RefreshProfile();
}

void MapUIPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(0.0f);
    // Stays false until DelayPopMsg has run to its very end; the routine's early exits leave it
    // false.
    DelayOpenCPAPage = false;
    openFromInvite = Param.TryGet<bool>("openFromInvite", false);
    if (PageMgr::MapCanvas)
        PageMgr::MapCanvas->SetActive(true);
    if (ViewMapController::Exist()) {
        // Lifts the block that DelayPopMsg may have set for a lesson during an earlier visit.
        ViewMapController::Inst()->SetForbiddenCtrl(false);
        ViewMapController::Inst()->SetEdgeCover(CoverOf(GetTransform()));
    }
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    CheckPlayStarAnim();
    RefreshProfile();
    Zarn::TutorialUtils::BanChestKey_MapDialog = true;
    // A page brought in while its canvas is out of sight (a dialog's button tapped as the map
    // goes) has no messages to pop up.
    if (GetGameObject().IsActiveInHierarchy())
        delayPopMsgRoutine = StartRoutine(DelayPopMsg());
    ViewMapController::IgnoreFinger(false);
    InvokeRepeating(kUnlockingChest, 0.0f, 1.0f, [this] { UnlockingChest(); });
    // The timer is started just for users holding avatars with a time limit, and it cancels itself
    // once TryRefreshAvatar returns true.
    if (Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->GetTimeLimitAvatarCnt() > 0) {
        InvokeRepeating(kRefreshAvatar, 1.0f, 1.0f, [this] {
            if (Zarn::ProfileMgr::Get<Zarn::AvatarProfile>()->TryRefreshAvatar())
                CancelInvoke(kRefreshAvatar);
        });
    }
    // The empty filter replaces the one that tests for touches on the GUI while the map is up.
    // OnDismiss puts that filter back.
    engine::GestureHub::Main().SetGlobalTouchFilter({});
}

void MapUIPage::OnTapTask() {
    PageMgr::ShowPopPage("PopPage_DailyTask");
}

void MapUIPage::OnTapChampions() {
    PageMgr::ShowBasePage("ChampionsLeaguePage");
}

// Runs on entry and again after each profile update, so everything in it must bear repeating,
// including the start of the countdown timer.
void MapUIPage::RefreshProfile() {
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    _privateAvatarProperty.SetValue(Zarn::UIDataUtils::GetAvatarSprite(user.UserAvatar()));
    _privateUserAliasProperty.SetValue(user.UserAlias());
    _privateLevelProperty.SetValue(user.Level());
    _privateExpProgressProperty.SetValue(user.ExpProgress());
    for (const auto& entry : _privateEconomyList.Items())
        entry->RefreshVal();
    auto season = Zarn::ProfileMgr::Get<Zarn::SeasonManualProfile>();
    _privateAliasTypeProperty.SetValue(
        PageHepler::GetAliasType(Zarn::ProfileMgr::Get<Zarn::VipProfile>()->IsVip(), season && season->HasPrivilege()));
    _privateTaskVisibleProperty.SetValue(Zarn::GameFuncMgr::IsDailyTaskOpend());
    _privatePilotVisibleProperty.SetValue(Zarn::ProfileMgr::Get<Zarn::PilotAcademyProfile>()->ShowPilotAcademy());
    const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    _privateIsAllReceivedProperty.SetValue(stars->IsRecievedAllRwd());
    if (IsAllReceived()) {
        // Without this test, each profile update would start the countdown again while it is
        // already running.
        if (!IsInvoking(kKeyBonusTime))
            InvokeRepeating(kKeyBonusTime, 0.0f, 1.0f, [this] { KeyBonusTime(); });
        _privateIsShowKeyBonusTipProperty.SetValue(false);
    } else {
        _privateIsShowKeyBonusTipProperty.SetValue(stars->HasRewardCanReceive());
        // A new chest starts from no stars: the first star it earns is greeted again.
        if (stars->Current() == 0)
            CheckPlayStarAnim();
    }
    // Has to come after the tip property is set above, because the count is read through it.
    ShowKeyBonusCount();
    _privateChanmpiosVisableProperty.SetValue(
        Zarn::CfgDataCollection::Get<Zarn::ChampionsLeagueCfgData>()->CheckChampionsEntryBtnVisable());
}

// The cached number goes on show first. When RefreshCacheStar returns true, that number stays
// until PlayStarAnim replaces it, and an animation already running is stopped so that two don't
// write the same properties. Otherwise the current number shows at once, and -1 in the animation
// property stands for no count to play.
void MapUIPage::CheckPlayStarAnim() {
    const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    _privateCurNumProperty.SetValue(stars->CacheStarNum());
    if (stars->RefreshCacheStar()) {
        StopRoutine(_starAnim);
        _starAnim = StartRoutine(PlayStarAnim());
        return;
    }
    _privateCurNumProperty.SetValue(stars->Current());
    _privateAnimNumProperty.SetValue(-1);
}

engine::Routine MapUIPage::PlayStarAnim() {
    co_await engine::WaitForSeconds{kStarAnimDelay};
    // Read after the delay, so stars that arrive during those two seconds are included. The
    // animation number is set a frame before the plain number, so the view gets the target while
    // the old count is still shown.
    const std::int32_t current = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>()->Current();
    _privateAnimNumProperty.SetValue(current);
    co_await engine::NextFrame{};
    _privateCurNumProperty.SetValue(current);
}

void MapUIPage::KeyBonusTime() {
    const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
    const double left = stars->ResetInTime();
    // Exactly zero is still shown as time left. Once the value is negative, the timer requests a
    // new record and cancels itself, so one run of the timer sends one request. RefreshProfile can
    // start it again while everything is still received.
    if (left >= 0.0) {
        _privateTimeStrProperty.SetValue(Zarn::TimeFormatter::FormatTime(left, Zarn::TimeFormatter::TimeUnitType::t1));
        return;
    }
    // The chest has run out: ask for the next one, which starts from no stars.
    _privateTimeStrProperty.SetValue(std::string());
    Zarn::KeyBonusPkgProfile::RefreshRecord();
    _privateCurNumProperty.SetValue(0);
    CancelInvoke(kKeyBonusTime);
}

// Gives the number of stages ready to collect, as text: two collectable stages out of three give
// "2". It is empty when none is ready and also while the tip is hidden, even if rewards are
// waiting.
void MapUIPage::ShowKeyBonusCount() {
    std::int32_t waiting = 0;
    if (IsShowKeyBonusTip()) {
        const auto stars = Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>();
        for (std::int32_t stage = 0; stage < static_cast<std::int32_t>(stars->GetBonusInfo().size()); ++stage)
            waiting += stars->GetBonusState(stage) == Zarn::KeyBonusPkgProfile::Collectable ? 1 : 0;
    }
    _privateKeyBonusCountProperty.SetValue(waiting > 0 ? std::to_string(waiting) : std::string());
}

void MapUIPage::OnTapKeyChest() {
    // The tip goes away while the bubble is open, and the bubble's onHide callback sets it again
    // from the profile.
    _privateIsShowKeyBonusTipProperty.SetValue(false);
    ShowKeyBonusCount();
    const engine::Ref<MapUIPage> self(this);
    const engine::Vector2 offset =
        Zarn::CanvasPaddingHelper::IsFringeScreen() ? engine::Vector2{190.0f, 0.0f} : engine::Vector2{0.0f, 0.0f};
    auto param =
        PageParam::Hash("isAllReceived", IsAllReceived(), "onHide", engine::ToValue(engine::Delegate<void()>([self] {
                            // The bubble can close after this page has gone, so the callback goes
                            // through the reference and does nothing when the page no longer
                            // exists.
                            if (MapUIPage* page = self.Get())
                                page->_privateIsShowKeyBonusTipProperty.SetValue(
                                    Zarn::ProfileMgr::Get<Zarn::KeyBonusPkgProfile>()->HasRewardCanReceive());
                        })),
                        "extraOffset", offset);
    BubbleManager::Inst()->Show("KeyBonusBubble", BubbleDirection::Top, param.get());
}

void MapUIPage::UnlockingChest() {
    auto chests = Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>();
    _privateUnlockingProperty.SetValue(chests && chests->IsAnyOneCountingDown());
}

bool MapUIPage::HasBlockFingerPage() const {
    for (const char* page : kBlockFingerPopPages)
        if (PageMgr::IsPageActive(page))
            return true;
    return false;
}

// The entry sequence, in an order that matters: put up the mask, wait for the map's own animations
// or the extra chest, release touches, then give way to a lesson if one is working. Otherwise the
// activity page comes first and the story dialog follows when it closes. OnDismiss can stop the
// routine at any of its waits, which is why that method also clears the chest key block and the
// beaten boss.
engine::Routine MapUIPage::DelayPopMsg() {
    co_await engine::NextFrame{};
    const double t0 = engine::Time::RealTimeSinceStartup();
    // Read without removing it: here the key just decides which wait applies. It is popped further
    // down, or in OnDismiss when the routine leaves earlier.
    const std::string defeatedBoss = SGData::GetString("DefeateBoss", {}, SGData::DataScope::Game);
    auto mask = PageParam::Hash("alpha", 0.0f, "autoHide", 3.0f);
    PageMgr::ShowPopPage("MapMaskPage", mask.get());
    auto map = Zarn::ProfileMgr::Get<Zarn::MapBuildingProfile>();
    if (defeatedBoss.empty()) {
        if (map)
            map->TryReceiveExtraBox();
        // A missing profile ends this wait at once. Otherwise it lasts until the profile's
        // receiving flag drops.
        co_await engine::WaitWhile{[map] { return map && map->IsReceivingExtraBox; }};
    } else {
        co_await engine::WaitForSeconds{1.0f};
        // After a beaten boss, extra chests are not asked for on this visit. The story must not
        // cover the capture, so the routine waits for the mission animation and then for the
        // building's appearance to finish.
        co_await engine::WaitUntil{[] { return Zarn::ViewCollectionResAnimMgr::isMissionCompleteAnimFinished; }};
        co_await engine::WaitWhile{[] { return Zarn::ViewMapBuilding_Resource::DoingAppearTween(); }};
        co_await engine::WaitForSeconds{2.0f};
    }
    // Touches are shut off before the mask is hidden, so there is no moment between the two when
    // the map could react.
    ViewMapController::IgnoreFinger(true);
    // Both waits count from `t0`, not from each other. If 0.05 seconds have gone, this one waits
    // 0.15 and the next about 0.3, so the mask goes at 0.2 and touches return at 0.5. When the
    // animations took longer than that, neither waits.
    if (const double left = 0.2 - (engine::Time::RealTimeSinceStartup() - t0); left > 0.0)
        co_await engine::WaitForSecondsRealtime{static_cast<float>(left)};
    PageMgr::Hide("MapMaskPage");
    if (const double left = 0.5 - (engine::Time::RealTimeSinceStartup() - t0); left > 0.0)
        co_await engine::WaitForSecondsRealtime{static_cast<float>(left)};
    // With one of the listed pop pages open, touches on the map stay ignored past this point.
    if (!HasBlockFingerPage())
        ViewMapController::IgnoreFinger(false);
    // A lesson that may start now has the map to itself: no activity page, no story dialog.
    if (Zarn::TutorialMgr::IsWork()) {
        // Map control is forbidden just for the step that waits for a tap on a building; in other
        // steps the map can still be moved.
        if (Zarn::HangarGuider::Exist() &&
            Zarn::HangarGuider::Inst()->CurStateIs(Zarn::TutorialStep::KQ3_A02_WaitTapBuilding) &&
            ViewMapController::Exist())
            ViewMapController::Inst()->SetForbiddenCtrl(true);
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
        co_return;
    }
    // The activity page of the last battle, or of a reward waiting, with the camera on its building.
    Zarn::LastBattleInfo last;
    // Popping the record makes a battle open its activity page once. MapCanReceiveCnt reads the
    // same key, so from here on its mark no longer counts that battle.
    if (SGData::HasKey(Zarn::LastBattleInfo::kStoreKey, SGData::DataScope::Game))
        last = Zarn::LastBattleInfo::Parse(
            SGData::PopString(Zarn::LastBattleInfo::kStoreKey, {}, SGData::DataScope::Game));
    if (const auto choice = ActivityPageAfterBattle(last)) {
        PageMgr::ShowPopPage(choice->page, choice->param.get());
        if (ViewMapController::Exist())
            ViewMapController::Inst()->FocusBuildingImmediate(choice->building, 10.0f);
        const std::string page = choice->page;
        // The story checks below start after the player has closed the activity page, so the two
        // never lie over each other.
        co_await engine::WaitWhile{[page] { return PageMgr::IsPageActive(page); }};
    }
    // A chest being opened keeps the stage: the story dialogs wait for the next visit. The beaten
    // boss is forgotten all the same, or the next layout would play its capture again.
    if (Zarn::ChestWorkflows::IsInOpenChestPageProcess()) {
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
        SGData::Pop("DefeateBoss", SGData::DataScope::Game);
        co_return;
    }
    bool shown = false;
    // The chain stops at the first story shown, so one visit plays at most one. A mark that wasn't
    // reached stays stored: with a new boss and a beaten officer both waiting, the boss speaks now
    // and the officer on a later visit. A map opened from an invitation skips all of them.
    if (!openFromInvite) {
        shown = CheckNewBossOpened() || CheckOfficerDefeated("Mark_DefeateColSato", false) ||
                CheckOfficerDefeated("Mark_DefeateLtGenVictor", true) || CheckDrGhostOpened();
    }
    // When a story is shown, the block on the chest key stays set, since the dialog has only just
    // opened.
    if (!shown)
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
    // Cleared in the page's parameters as well, so bringing the same page in again isn't taken for
    // an invitation.
    Param.Set("openFromInvite", engine::Value(false));
    SGData::Pop("DefeateBoss", SGData::DataScope::Game);
    DelayOpenCPAPage = true;
}

// The order of the tests is the priority, and the first match wins: a reward waiting from ColSato
// comes before a last battle against DrGhost. The conditions match those of MapCanReceiveCnt and
// should change together with them, or the mark would announce something the map doesn't open. The
// last member of the choice is the building the camera moves to.
std::optional<MapUIPage::ActivityPageChoice> MapUIPage::ActivityPageAfterBattle(const Zarn::LastBattleInfo& last) {
    using Zarn::GameMode;
    const GameMode mode = last.GameMode;
    if (mode == GameMode::ColSato || Zarn::ProfileMgr::Get<Zarn::GM_ColSatoProfile>()->NeedRemindReceive())
        return ActivityPageChoice{"PopPage_ColSato", nullptr, "v4"};
    if (mode == GameMode::LtGenVictor || Zarn::ProfileMgr::Get<Zarn::GM_LtGenVictorProfile>()->NeedRemindReceive())
        return ActivityPageChoice{"PopPage_LtGenVictor", nullptr, "v5"};
    if (mode == GameMode::DrGhost || Zarn::ProfileMgr::Get<Zarn::GM_DrGhostProfile>()->NeedRemindReceive())
        return ActivityPageChoice{"PopPage_DrGhost", nullptr, "v3"};
    const GameMode waiting = Zarn::ProfileMgr::Get<Zarn::LimitedTimeActivityProfile>()->NeedRemindReceive();
    if (waiting != GameMode::Null || Zarn::LimitedTimeActivityProfile::IsRelativeMode(mode)) {
        // A waiting reward goes before the mode just played, so the page opens where there is
        // something to collect.
        const GameMode shown = waiting != GameMode::Null ? waiting : mode;
        return ActivityPageChoice{"PopPage_CLGSC", PageParam::Hash("gameMode", static_cast<std::int32_t>(shown)), "v7"};
    }
    const Zarn::ActMode due = Zarn::ProfileMgr::Get<Zarn::CommonPayActivityProfile>()->GetNeedReceiveActMode();
    if (due != Zarn::ActMode::None || Zarn::CommonPayActivityProfile::IsRelativeMode(last.ActMode)) {
        const Zarn::ActMode shown = Zarn::CommonPayActivityProfile::IsRelativeMode(due) ? due : last.ActMode;
        return ActivityPageChoice{"PopPage_CPA", PageParam::Hash("actMode", static_cast<std::int32_t>(shown)), "v6"};
    }
    return std::nullopt;
}

bool MapUIPage::CheckNewBossOpened() {
    auto map = Zarn::ProfileMgr::Get<Zarn::MapBuildingProfile>();
    if (!map || map->NewOpenedBoss.empty())
        return false;
    // Copied and cleared before the checks, so a reply's boss is tried once, even when no boss
    // building stands there or it has no lines. The copy also serves the callback, which runs
    // after the profile's field is empty.
    const std::string posId = map->NewOpenedBoss;
    map->NewOpenedBoss.clear();
    const auto boss = std::dynamic_pointer_cast<Zarn::MapBuilding_Boss>(map->GetMapBuilding(posId));
    if (!boss)
        return false;
    const auto lines =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::StoryDramaCfgData>()->GetOpenBossDialogText(boss->MatchLevel);
    if (lines.empty()) {
        engine::Log::Error("剧情未配置");
        return false;
    }
    // Set once the lines are known to exist, so the scene isn't told of a new boss when no dialog
    // follows.
    SGData::Put("newBossOpen", engine::Value(true), SGData::DataScope::Scene);
    ShowMapStory(lines, Zarn::UIDataUtils::GetBossFigure(posId), [posId] {
        if (ViewMapController::Exist())
            ViewMapController::Inst()->FocusMissionBuilding(posId, 10.0f);
    });
    return true;
}

bool MapUIPage::CheckOfficerDefeated(const char* markKey, bool ltGenVictor) {
    if (!SGData::HasKey(markKey, SGData::DataScope::Game))
        return false;
    // The stage won, as the battle's result left it; any integer kind reads.
    const engine::Value mark = SGData::Pop(markKey, SGData::DataScope::Game);
    const std::int32_t stage = mark.IsNumber() ? mark.ToInt32() : -1;
    if (stage <= 0)
        return false;
    const auto drama = Zarn::CfgDataCollection::GetTextCfg<Zarn::StoryDramaCfgData>();
    const auto lines = ltGenVictor ? drama->GetDrama_KillLtGenVictor(stage) : drama->GetDrama_KillColSato(stage);
    return ShowMapStory(lines, ltGenVictor ? Zarn::FigureTextureEnum::LtGenVictor : Zarn::FigureTextureEnum::ColSato,
                        {});
}

bool MapUIPage::CheckDrGhostOpened() {
    const auto local = Zarn::ProfileMgr::LocalUserProfile();
    // Reaching the unlock level exactly is enough: with an unlock level of 10, level 9 is refused
    // and level 10 passes.
    if (!local || local->IsOpenDrGhost() ||
        Zarn::UserProfile::Inst().Level() < Zarn::CfgDataCollection::GetMiscCfgData()->UnlockDrGhost())
        return false;
    const auto lines =
        Zarn::CfgDataCollection::GetTextCfg<Zarn::StoryDramaCfgData>()->GetDialogTextList("Open_DrGhost");
    // The opened flag is written when the dialog finishes, not when it starts, so a dialog that
    // never reaches its end is offered again. The profile is fetched anew because time has passed
    // since the check above.
    return ShowMapStory(lines, Zarn::FigureTextureEnum::Infinite, [] {
        if (const auto profile = Zarn::ProfileMgr::LocalUserProfile())
            profile->SetIsOpenDrGhost(true);
        if (ViewMapController::Exist())
            ViewMapController::Inst()->FocusMissionBuilding("v3", 10.0f);
    });
}

// Returns whether a dialog was put up, which is what lets DelayPopMsg move on to its next check.
// With no lines, `finish` is never called, so whatever it would record stays undone.
bool MapUIPage::ShowMapStory(const std::vector<Zarn::DialogText>& lines, Zarn::FigureTextureEnum right,
                             std::function<void()> finish) {
    if (lines.empty())
        return false;
    auto param =
        PageParam::Hash("dialogText", StoryDialogLines{lines}, "leftFigure", Zarn::FigureTextureEnum::Teammate_Female,
                        "rightFigure", right, "block", true, "alpha", 0.8f);
    PageAdapter::ShowStoryDialog(*param, std::move(finish));
    return true;
}

void MapUIPage::OnTapExpTip() {
    auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("Level"), "msg",
                                 Zarn::LanguageManager::GetValue("TapTipLevel"));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void MapUIPage::OnTapTipExp() {
    auto param = PageParam::Hash("title", Zarn::LanguageManager::GetValue("Level"), "msg",
                                 Zarn::LanguageManager::GetValue("TapTipExp"));
    BubbleManager::Inst()->Show("GeneralBubble", BubbleDirection::Bottom, param.get());
}

void MapUIPage::ClickChest() {
    PageMgr::ShowPopPage("PopPage_Chest");
}

void MapUIPage::ClickBack() {
    Zarn::Messenger<bool>::Broadcast("CloseMapDialogMsg", false);
    if (Zarn::BGMController::Exist())
        Zarn::BGMController::Inst()->RecoverMainMenuVolume();
    // Pop pages and the bubble are closed before the base page changes, so none is left lying over
    // the hangar.
    PageMgr::HideAllPopPage(false);
    if (BubbleManager::Exist())
        BubbleManager::Inst()->HideCurrentBubble();
    PageMgr::ShowBasePage("MainPage");
}

void MapUIPage::OnDismiss(bool destroyed) {
    // The entry routine clears the guide's block when it ends; stopped early, it is cleared here.
    if (delayPopMsgRoutine.IsRunning())
        Zarn::TutorialUtils::BanChestKey_MapDialog = false;
    // Comes after the running test above, which would find nothing running once the routines are
    // stopped.
    StopAllRoutines();
    AbstractPage::OnDismiss(destroyed);
    // Covers the exits of DelayPopMsg that leave the beaten boss stored; after a full run the key
    // is already gone.
    SGData::Pop("DefeateBoss", SGData::DataScope::Game);
    CancelInvoke(kUnlockingChest);
    CancelInvoke(kKeyBonusTime);
    CancelInvoke(kRefreshAvatar);
    engine::GestureHub::Main().SetGlobalTouchFilter(&Zarn::ExtGestures::IsTouchedGUI);
    DelayOpenCPAPage = false;
}

void MapUIPage::OnFinishDismiss(bool destroyed) {
    AbstractPage::OnFinishDismiss(destroyed);
    // The canvas goes off here and not in OnDismiss, so the map stays in view until the page has
    // finished leaving.
    if (PageMgr::MapCanvas)
        PageMgr::MapCanvas->SetActive(false);
    // Back in the hangar its stage is drawn again; a page that took the map's place (the store
    // from its diamonds) covers the hangar, and its stage stays off under it.
    if (Zarn::Han::Exist() && PageMgr::IsPageActive("MainPage"))
        Zarn::Han::Inst()->Active3DCamera(true);
}

} // namespace ZarnGUI
